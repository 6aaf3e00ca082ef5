/*
 * Ties the window, 3D scene, ImGui overlay, input and frame capture into one backend built around
 * a single OpenGL context. The window and its context open first, because the scene and the GUI
 * need them, and only a failure there makes opening fail. Each turn, pumped SDL events go to the
 * GUI, the window and the input state. A frame is then cleared and drawn as scene, then canvases,
 * and presenting it adds the overlay, copies the result and swaps.
 */
#include "platform/desktop/DesktopBackend.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include "platform/Log.h"
#include "platform/desktop/DesktopGui.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FrameCapture.h"
#include "platform/desktop/MixerAudioDevice.h"
#include "platform/desktop/SceneRenderer.h"
#include "platform/input/Input.h"

namespace arvex::platform::desktop {

namespace {

// A dark blue-grey: the stage and UI stand out against it, and an empty frame is plainly not black.
constexpr float kClearColour[4] = {0.07f, 0.08f, 0.11f, 1.0f};

class DesktopBackend final : public Backend {
public:
    ~DesktopBackend() override { Close(); }

    const char* Name() const override { return "desktop"; }

    bool Open(const BackendOptions& options, std::string* error) override {
        Close();
        if (!window_.Open(options, error)) return false;
        std::string rendererError;
        // Not fatal: the reason is logged and the window still opens, with the GUI and input
        // working.
        if (!scene_.Open(&rendererError)) Log::Error("The 3D scene cannot be drawn: " + rendererError);
        gui_.Open(window_.Handle(), window_.Context());
        input_.Open();
        // Without a mixer device the current AudioDevice stays in place and opening still
        // succeeds.
        if (auto sound = MixerAudioDevice::Open()) AudioDevice::Install(std::move(sound));
        return true;
    }

    DisplayInfo Display() const override { return window_.Display(); }

    void PumpEvents() override {
        SDL_Event event;
        while (SDL_PollEvent(&event) != 0) {
            gui_.HandleEvent(event);
            window_.HandleEvent(event);
            // Read after the window has seen the event, so a resize already counts when this event
            // and later ones are turned into positions.
            const DisplayInfo display = window_.Display();
            input_.HandleEvent(event, Input::devices(), display.width, display.height);
        }
        DesktopInput::NoteTouchScreen(Input::devices());
    }

    bool QuitRequested() const override { return window_.CloseRequested(); }

    void BeginFrame() override {
        const DisplayInfo display = window_.Display();
        glViewport(0, 0, display.width, display.height);
        glClearColor(kClearColour[0], kClearColour[1], kClearColour[2], kClearColour[3]);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene_.Draw(display.width, display.height);
        gui_.DrawCanvases(display.height);
    }

    void Present() override {
        // The overlay goes in before the capture so that screenshots include it, and the capture
        // comes before the swap, after which the back buffer's contents are undefined.
        gui_.Render();
        const DisplayInfo display = window_.Display();
        capture_.Capture(display.width, display.height);
        window_.Swap();
    }

    bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override {
        return capture_.Save(file, error);
    }

    // SDL hands the address to the desktop's own opener; no shell sees it.
    bool OpenUrl(const std::string& address, std::string* error) override {
        if (SDL_OpenURL(address.c_str()) == 0) return true;
        if (error) *error = SDL_GetError();
        return false;
    }

private:
    // Also runs on a backend that never opened, from Open() and the destructor, so each step must
    // cope with nothing to close.
    void Close() {
        // GPU objects go before the context that owns them.
        if (window_.Handle() != nullptr) {
            capture_.Release();
            scene_.Close();
        }
        // Uninstalls only a mixer device; an AudioDevice of another type stays installed.
        if (dynamic_cast<MixerAudioDevice*>(&AudioDevice::Current())) AudioDevice::Install(nullptr);
        input_.Close();
        gui_.Close();
        window_.Close();
    }

    DesktopWindow window_;
    DesktopGui gui_;
    DesktopInput input_;
    SceneRenderer scene_;
    FrameCapture capture_;
};

}  // namespace

std::unique_ptr<Backend> CreateDesktopBackend() { return std::make_unique<DesktopBackend>(); }

}  // namespace arvex::platform::desktop
