#pragma once
// Plain value types of the records that glm does not give us.
#include "platform/Color.h"

namespace arvex {

// Colours are the engine's, so a tint authored in content goes to a material unchanged.
using Color = platform::Color;

struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    template <class V>
    void VisitFields(V& v) {
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace arvex
