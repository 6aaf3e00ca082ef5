#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include "platform/Log.h"

namespace arvex::platform::desktop {

namespace {

constexpr int kWantedSamples = 4;

// Video and the GL library start once and stay up until the process ends: closing the display or
// the last window would unload the GL driver, turning its own unfreed memory into leak reports,
// and a window opened again would pay for loading it anew.
bool StartVideo(std::string* error) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        *error = std::string("SDL could not start video: ") + SDL_GetError();
        return false;
    }
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        *error = std::string("no OpenGL library: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace

DesktopWindow::~DesktopWindow() { Close(); }

bool DesktopWindow::Open(const BackendOptions& options, std::string* error) {
    Close();
    if (!StartVideo(error)) return false;

    // Multisampling is a nicety: a driver or visual that refuses it still gets a window.
    std::string refusal;
    if (!CreateWithSamples(options, kWantedSamples, &refusal)) {
        Log::Warning("Window without multisampling: " + refusal);
        if (!CreateWithSamples(options, 0, error)) {
            Close();
            return false;
        }
    }

    // Vertical sync paces the desktop loop; where the driver has none the loop's own pacing applies.
    SDL_GL_SetSwapInterval(1);
    RefreshDisplay();
    return true;
}

bool DesktopWindow::CreateWithSamples(const BackendOptions& options, int samples, std::string* error) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (window_ == nullptr) {
        *error = std::string("SDL could not open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        *error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    samples_ = samples;
    return true;
}

void DesktopWindow::Close() {
    if (context_ != nullptr) {
        SDL_GL_DeleteContext(context_);
        context_ = nullptr;
    }
    if (window_ != nullptr) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
    }
    closeRequested_ = false;
}

void DesktopWindow::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closeRequested_ = true;
    } else if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_)) {
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) closeRequested_ = true;
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) RefreshDisplay();
    }
}

void DesktopWindow::Swap() { SDL_GL_SwapWindow(window_); }

void DesktopWindow::RefreshDisplay() {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window_, &width, &height);
    display_.width = width;
    display_.height = height;
    float dpi = 0;
    const int index = SDL_GetWindowDisplayIndex(window_);
    if (index < 0 || SDL_GetDisplayDPI(index, &dpi, nullptr, nullptr) != 0 || dpi <= 0) dpi = 0;
    display_.dpi = dpi;
}

}  // namespace arvex::platform::desktop
