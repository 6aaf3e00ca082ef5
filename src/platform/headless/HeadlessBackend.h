#pragma once
// The backend with no window and no devices: frames run as fast as the machine allows, GUI
// passes still run (the game's fades complete in them), and nothing is drawn.
#include "platform/Backend.h"

namespace arvex::platform::headless {

class HeadlessBackend final : public Backend {
public:
    const char* Name() const override { return "headless"; }
    bool Open(const BackendOptions& options, std::string* error) override;
    DisplayInfo Display() const override { return display_; }
    void PumpEvents() override {}
    bool QuitRequested() const override { return false; }
    void BeginFrame() override {}
    void Present() override { ++framesPresented_; }
    bool SaveScreenshot(const std::filesystem::path& file, std::string* error) override;
    // No browser here: the address is only recorded (Browser::opened).
    bool OpenUrl(const std::string&, std::string*) override { return true; }

    int framesPresented() const { return framesPresented_; }

private:
    DisplayInfo display_;
    int framesPresented_ = 0;
};

}  // namespace arvex::platform::headless
