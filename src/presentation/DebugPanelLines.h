#pragma once
// The lines of an animation player's debug panel, one under the other inside its group, with
// numbers in their shortest exact form.
#include <charconv>
#include <string>

#include "platform/Gui.h"

namespace arvex {

inline std::string DebugNumber(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

class DebugPanelLines {
public:
    void Add(const std::string& text) {
        platform::Gui::Label({0.0f, y_, 400.0f, kLineHeight}, text);
        y_ += kLineHeight;
    }

private:
    static constexpr float kLineHeight = 18.0f;
    float y_ = 0.0f;
};

}  // namespace arvex
