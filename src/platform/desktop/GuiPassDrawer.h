#pragma once
// Draws the frame's immediate-mode GUI record with ImGui, over everything else.
#include "platform/desktop/GuiTextureCache.h"
#include "platform/desktop/UiFonts.h"

namespace arvex::platform::desktop {

class GuiPassDrawer {
public:
    // Inside an ImGui frame, with the GL context current. Labels of a set size use the UI's face;
    // the rest keep ImGui's pixel font, sharp at its own size.
    void Draw(const UiFonts& fonts);
    void Release() { textures_.Release(); }

private:
    void DrawTexture(const Texture* texture, float x0, float y0, float x1, float y1);

    GuiTextureCache textures_;
};

}  // namespace arvex::platform::desktop
