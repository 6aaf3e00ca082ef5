#include "BenchGame.h"

#include <sys/resource.h>

#include <filesystem>

#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "platform/headless/HeadlessBackend.h"

namespace arvex::bench {

BenchGame::BenchGame(std::unique_ptr<platform::Backend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<platform::headless::HeadlessBackend>();
    platform::Engine::Reset();
    opened_ = backend_->Open(platform::BackendOptions{}, &error_);
    if (!opened_) return;
    platform::AssetPaths::SetRoot(ARVEX_ASSETS_DIR);
    // A settings file of its own, so a benchmark never changes a player's saved settings.
    platform::Settings::SetFile(std::filesystem::temp_directory_path() / "arvex-bench-settings.json");
    platform::Random::Seed(1);
    platform::Engine::SetBackend(backend_.get());
    platform::Engine::SetClock(&clock_);
}

BenchGame::~BenchGame() {
    // Nothing may outlive the backend that draws it.
    platform::Engine::Reset();
}

void BenchGame::Load(const std::string& configName) { Load(LoadFirstSceneConfig(configName)); }

void BenchGame::Load(std::shared_ptr<PlimGlobalInfo> config) {
    // A battle runs only while a HUD listens, and the figures count the HUD's work: every measured
    // battle carries the sample HUD, whether or not the configuration names it.
    if (config->gameGUI && config->gameGUI->battleGUI.name().empty())
        config->gameGUI->battleGUI = ScreenTemplate("screens/battle-hud.json");
    BuildFirstScene(std::move(config));
    platform::Engine::RunFrame(0);
}

bool BenchGame::RunUntilBattle(int maxFrames) {
    for (int frame = 0; frame < maxFrames && !PlimArvex::gameRunning; ++frame) Frame();
    return PlimArvex::gameRunning;
}

bool BenchGame::StartSampleCpuBattle(AIEngine engine) {
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    config->aiOptions.engine = engine;
    Load(config);
    return RunUntilBattle(1200);
}

void BenchGame::Frame() { platform::Engine::RunFrame(platform::Time::fixedDeltaTime()); }

double PeakMemoryMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

}  // namespace arvex::bench
