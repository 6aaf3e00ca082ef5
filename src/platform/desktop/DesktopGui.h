#pragma once
// Dear ImGui on the desktop window: the overlay the GUI pass draws into, rendered last each frame.
#include "platform/desktop/CanvasDrawer.h"
#include "platform/desktop/GuiPassDrawer.h"

struct SDL_Window;
union SDL_Event;

namespace arvex::platform::desktop {

class DesktopGui {
public:
    DesktopGui() = default;
    ~DesktopGui();
    DesktopGui(const DesktopGui&) = delete;
    DesktopGui& operator=(const DesktopGui&) = delete;

    // Needs the window's GL context current.
    void Open(SDL_Window* window, void* glContext);
    void Close();

    void HandleEvent(const SDL_Event& event);
    void BeginFrame();
    // The retained UI, over what is already in the framebuffer; `height` in framebuffer pixels.
    void DrawCanvases(int height);
    // Draws the overlay and the frame's GUI record into the current framebuffer.
    void Render();

private:
    CanvasDrawer canvases_;
    GuiPassDrawer guiPass_;
    bool open_ = false;
    bool frameBegun_ = false;
};

}  // namespace arvex::platform::desktop
