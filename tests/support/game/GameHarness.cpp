/*
 * Drives the game headless over process-wide engine state: construction resets the engine and sets
 * the asset root and settings file, Boot builds the scene, and RunFrames advances it. That state
 * is shared, so two harnesses alive at once would disturb each other. Event lines gather in a
 * string stream, which events() splits on demand.
 */
#include "support/game/GameHarness.h"

#include "input/PlimArvexController.h"
#include "match/FirstScene.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Settings.h"
#include "platform/Time.h"
#include "support/Fixtures.h"

namespace arvex::test {

InputSample ScriptedInput::ReadInput(const InputReferences* reference) {
    // Held inputs are keyed by address, so Hold must be given the very reference object the
    // controller reads; an equal copy would not match.
    const auto found = held_.find(reference);
    return found == held_.end() ? InputSample::empty : found->second;
}

GameHarness::GameHarness() : GameHarness(FixturesDir()) {}

GameHarness::GameHarness(const std::filesystem::path& assetRoot) {
    platform::Engine::Reset();
    platform::AssetPaths::SetRoot(assetRoot);
    settingsFile_ = ScratchDir() / "settings.json";
    platform::Settings::SetFile(settingsFile_);
    trace_ = std::make_unique<EventTrace>(eventText_);
}

GameHarness::~GameHarness() {
    // Members are destroyed only after this body, so the trace is dropped by hand to go before the
    // engine is reset.
    trace_.reset();
    platform::Engine::Reset();
}

PlimArvex* GameHarness::Boot(std::shared_ptr<PlimGlobalInfo> config) {
    PlimArvex* manager = BuildFirstScene(std::move(config));
    platform::Engine::RunFrame(0);
    return manager;
}

PlimArvex* GameHarness::Boot(const std::string& configName) { return Boot(LoadFirstSceneConfig(configName)); }

void GameHarness::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i) platform::Engine::RunFrame(platform::Time::fixedDeltaTime());
}

bool GameHarness::RunUntilBattle(int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        if (PlimArvex::GetPlayer1ControlsScript() && PlimArvex::GetPlayer2ControlsScript()) return true;
        RunFrames(1);
    }
    // The loop looks before each frame, so a battle made by the last frame is seen only here.
    return PlimArvex::GetPlayer1ControlsScript() && PlimArvex::GetPlayer2ControlsScript();
}

ScriptedInput& GameHarness::Script(int player) {
    if (auto found = scripts_.find(player); found != scripts_.end()) return *found->second;
    // The seat's controller must exist by now, as the source is added to its game object. The map
    // keeps a plain pointer to that component and does not own it.
    PlimArvexController* seat = PlimArvex::GetController(player);
    auto* source = seat->gameObject()->AddComponent<ScriptedInput>();
    seat->humanController(source);
    source->player(player);
    scripts_[player] = source;
    return *source;
}

std::string GameHarness::EventField(const std::string& line, const std::string& key) {
    // For key "move" in {"move":"jab"} the search text is 8 characters long and found at 1, so the
    // value runs from 9 to the next quote: jab. A number has no opening quote, so it gives an
    // empty result.
    const std::string quoted = "\"" + key + "\":\"";
    const auto from = line.find(quoted);
    if (from == std::string::npos) return {};
    const auto begin = from + quoted.size();
    return line.substr(begin, line.find('"', begin) - begin);
}

std::vector<std::string> GameHarness::events() const {
    std::vector<std::string> lines;
    std::istringstream text(eventText_.str());
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}

void GameHarness::ClearEvents() { eventText_.str({}); }

}  // namespace arvex::test
