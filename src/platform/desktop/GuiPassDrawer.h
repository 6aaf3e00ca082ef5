#pragma once
// Draws the frame's immediate-mode GUI record with ImGui, over everything else.
#include "platform/desktop/GuiTextureCache.h"

namespace arvex::platform::desktop {

class GuiPassDrawer {
public:
    // Inside an ImGui frame, with the GL context current.
    void Draw();
    void Release() { textures_.Release(); }

private:
    void DrawTexture(const Texture* texture, float x0, float y0, float x1, float y1);

    GuiTextureCache textures_;
};

}  // namespace arvex::platform::desktop
