#pragma once
// A line of text pinned to a corner of the screen and drawn over everything (the debug texts).
// The pixel offset counts from the bottom left, y up (570 of 720 lies 150 px below the top).
#include <string>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/ui/TextAnchor.h"

namespace arvex::platform {

class ScreenText : public Component {
public:
    std::string text;
    Color color{1, 1, 1, 1};
    Color outline{0, 0, 0, 0};  // drawn a pixel around every glyph first, so text reads on any backdrop
    bool richText = false;  // markup tags are read; unknown ones are stripped when drawn
    glm::vec2 pixelOffset{0, 0};
    TextAnchor anchor = TextAnchor::UpperLeft;
    TextAlignment alignment = TextAlignment::Left;
};

}  // namespace arvex::platform
