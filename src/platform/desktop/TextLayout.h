#pragma once
// How a block of text sits in a rectangle, shared by the widget texts and the GUI pass's labels:
// lines broken at the text's own breaks and wrapped at a width, and the share of the free room that
// an anchor puts before the block.
#include <imgui.h>

#include <string_view>
#include <vector>

#include "platform/ui/TextAnchor.h"

namespace arvex::platform::desktop {

// The text's own breaks, then words wrapped to `wrapWidth` (none when <= 0).
std::vector<std::string_view> Lines(ImFont& font, float size, std::string_view text, float wrapWidth);
float Width(ImFont& font, float size, std::string_view line);

// 0 left or top, 0.5 centre, 1 right or bottom, for the nine anchors.
inline float HorizontalShare(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
inline float VerticalShare(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

}  // namespace arvex::platform::desktop
