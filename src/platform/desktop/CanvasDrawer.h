#pragma once
// Draws the retained UI over the 3D scene through ImGui's draw lists: every active canvas back to
// front with its images (fills and sprites), raw images and texts, then the screen-anchored texts.
// The GUI pass goes on top of all of it.
#include <string_view>

#include "platform/desktop/GuiTextureCache.h"
#include "platform/desktop/UiFonts.h"

struct ImDrawList;

namespace arvex::platform {
struct UiDrawItem;
struct UiDrawList;
class ScreenText;
}  // namespace arvex::platform

namespace arvex::platform::desktop {

class CanvasDrawer {
public:
    // After the ImGui context exists, before its first frame.
    void LoadFonts() { fonts_.Load(); }
    // Inside an ImGui frame, with the GL context current; `height` in framebuffer pixels.
    void Draw(int height);
    void Release() { textures_.Release(); }
    const UiFonts& fonts() const { return fonts_; }

private:
    void DrawItem(ImDrawList& draw, const UiDrawList& list, const UiDrawItem& item);
    void DrawImage(ImDrawList& draw, const UiDrawItem& item, float x0, float y0, float x1, float y1);
    void DrawScreenText(ImDrawList& draw, const ScreenText& text);

    UiFonts fonts_;
    GuiTextureCache textures_;
    int height_ = 0;
    float toPointsX_ = 1;
    float toPointsY_ = 1;
};

}  // namespace arvex::platform::desktop
