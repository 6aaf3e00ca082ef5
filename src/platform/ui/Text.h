#pragma once
// A text widget: the words, the font face by name, its size in canvas pixels and where in the
// rectangle the lines sit.
#include <memory>
#include <string>

#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"
#include "platform/ui/UiAssets.h"

namespace arvex::platform {

class Text : public Graphic {
public:
    std::string text;
    std::shared_ptr<Font> font;
    int fontSize = 14;
    TextAnchor alignment = TextAnchor::UpperLeft;

    void VisitFields(FieldVisitor& v) override {
        Graphic::VisitFields(v);
        v("text", text);
        v("font", font);
        v("fontSize", fontSize);
        v("alignment", alignment);
    }
};

}  // namespace arvex::platform
