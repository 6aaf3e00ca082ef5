#pragma once
// Plain value types of the records that glm does not give us.

namespace arvex {

struct Color {
    float r = 0;
    float g = 0;
    float b = 0;
    float a = 0;

    template <class V>
    void VisitFields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
    friend bool operator==(const Color&, const Color&) = default;
};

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
