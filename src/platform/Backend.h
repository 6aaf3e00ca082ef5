#pragma once
// The door between the frame loop and the machine: window, devices and presentation.
// Headless and desktop each implement it; the loop calls it at fixed points of every frame.
#include <filesystem>
#include <string>

namespace arvex::platform {

struct BackendOptions {
    int width = 1280;
    int height = 720;
    std::string title = "Arvex";
};

struct DisplayInfo {
    int width = 1280;
    int height = 720;
    float dpi = 0;  // 0 when unknown
};

class Backend {
public:
    virtual ~Backend() = default;

    virtual const char* Name() const = 0;
    // Opens the window and devices; false with the reason in `error` when that is impossible.
    virtual bool Open(const BackendOptions& options, std::string* error) = 0;
    virtual DisplayInfo Display() const = 0;

    // Frame phase 1: refresh keys, pads, touches; notes a request to close the window.
    virtual void PumpEvents() = 0;
    virtual bool QuitRequested() const = 0;

    // Frame phase 9: the 3D scene and the UI canvas. GUI-pass calls of the frame are drawn by Present.
    virtual void BeginFrame() = 0;
    // After the GUI pass: draws what it recorded on top and shows the frame.
    virtual void Present() = 0;

    // The last presented frame as PNG; false with the reason when there is none or writing failed.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string* error) = 0;

    // Hands an already checked https address to the system browser or store (never a shell);
    // false with the reason when the system could not.
    virtual bool OpenUrl(const std::string& address, std::string* error) = 0;
};

}  // namespace arvex::platform
