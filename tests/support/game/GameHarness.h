#pragma once
// The headless game for tests: a fresh engine, the first scene with a configuration, a fixed-step
// clock (one step a frame at time scale 1), scripted seats, a captured log and the event bus as the
// launcher's --events lines.
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/GlobalInfo.h"
#include "input/PlimAbstractInputController.h"
#include "match/EventTrace.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"

namespace arvex::test {

// A human source whose device is a script: what is held now is what the next reading sees.
class ScriptedInput : public PlimAbstractInputController {
public:
    void Hold(const InputReferences& reference, InputSample sample) { held_[&reference] = sample; }
    void Release(const InputReferences& reference) { held_.erase(&reference); }
    InputSample ReadInput(const InputReferences* reference) override;

private:
    std::map<const InputReferences*, InputSample> held_;
};

class GameHarness {
public:
    // Resets the engine and the manager, points settings at a scratch file and assets at `assetRoot`
    // (the test fixtures by default).
    GameHarness();
    explicit GameHarness(const std::filesystem::path& assetRoot);
    ~GameHarness();
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    // Builds the first scene and runs one frame of no time, in which start-up runs and no step does.
    PlimArvex* Boot(std::shared_ptr<PlimGlobalInfo> config);
    // The same with a configuration file under the asset root.
    PlimArvex* Boot(const std::string& configName);

    // Rendered frames of one fixed step each at time scale 1 (none while paused).
    void RunFrames(int frames);
    // Frames until a battle stands (both fighters made), past any loading-battle screen; false
    // when none does within `maxFrames`.
    bool RunUntilBattle(int maxFrames = 600);

    // Gives the seat a scripted human source (made on first use).
    ScriptedInput& Script(int player);

    const std::filesystem::path& settingsFile() const { return settingsFile_; }
    platform::Log::Capture& log() { return log_; }
    // The event lines written since boot (or since the last ClearEvents).
    std::vector<std::string> events() const;
    void ClearEvents();
    // A text field of one event line ("event", "character", "move" ...); empty when it has none.
    static std::string EventField(const std::string& line, const std::string& key);

private:
    platform::Log::Capture log_;
    std::filesystem::path settingsFile_;
    std::ostringstream eventText_;
    std::unique_ptr<EventTrace> trace_;
    std::map<int, ScriptedInput*> scripts_;
};

}  // namespace arvex::test
