#pragma once
// The SDL window and its OpenGL 3.3 core context. Everything else on the desktop draws into it.
#include <string>

#include "platform/Backend.h"

struct SDL_Window;
union SDL_Event;

namespace arvex::platform::desktop {

class DesktopWindow {
public:
    DesktopWindow() = default;
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Starts SDL video, opens the window and makes its context current; false with the reason.
    bool Open(const BackendOptions& options, std::string* error);
    void Close();

    // Notes a close request and keeps the drawable size current across resizes.
    void HandleEvent(const SDL_Event& event);
    bool CloseRequested() const { return closeRequested_; }

    DisplayInfo Display() const { return display_; }
    void Swap();

    SDL_Window* Handle() const { return window_; }
    void* Context() const { return context_; }
    int Samples() const { return samples_; }

private:
    bool CreateWithSamples(const BackendOptions& options, int samples, std::string* error);
    void RefreshDisplay();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    int samples_ = 0;
    bool closeRequested_ = false;
    DisplayInfo display_;
};

}  // namespace arvex::platform::desktop
