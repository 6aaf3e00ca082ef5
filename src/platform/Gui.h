#pragma once
// The immediate-mode GUI of overlays and debug panels, called from OnGUI. Rectangles are in
// screen pixels from the top-left, y down. Calls are recorded in order each frame; the backend
// draws them at Present over everything else, higher depth first (lower depth on top), calls of
// one depth in the order made. Headless, the record is what tests read.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Color.h"
#include "platform/ui/TextAnchor.h"

namespace arvex::platform {

class Texture;

struct GuiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct GuiStyle {
    const Texture* normalBackground = nullptr;  // drawn stretched under a label
    Color textColor = Color::White();
    int fontSize = 0;  // 0: the default size
    TextAnchor alignment = TextAnchor::UpperLeft;  // where the (wrapped) lines sit in the rectangle
};

struct GuiCommand {
    enum class Kind { Label, TextureLabel, Box };
    Kind kind = Kind::Label;
    GuiRect rect;  // groups already applied
    std::string text;
    // Valid until the end of the frame: whoever drew it keeps it for at least that long.
    const Texture* texture = nullptr;
    GuiStyle style;
    int depth = 0;
};

class Gui {
public:
    static int depth();
    static void SetDepth(int depth);

    static void Label(const GuiRect& rect, std::string_view text, const GuiStyle& style = {});
    // A texture stretched over the rectangle; null draws the style's background, if any.
    static void Label(const GuiRect& rect, const Texture* texture, const GuiStyle& style = {});
    static void Box(const GuiRect& rect, std::string_view title);
    // Rectangles inside a group are relative to its corner.
    static void BeginGroup(const GuiRect& rect);
    static void EndGroup();

    // This frame's calls, in the order made.
    static const std::vector<GuiCommand>& Commands();
    // The same, in drawing order (back to front).
    static std::vector<GuiCommand> DrawOrder();
};

}  // namespace arvex::platform
