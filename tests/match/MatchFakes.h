#pragma once
// Stand-ins for the parts the fixed step drives, each writing what it was asked to do into one
// shared call list, so a test reads the order of a whole step.
#include <string>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimProjectileMoveScript.h"
#include "presentation/PlimCameraFade.h"
#include "presentation/PlimCameraScript.h"
#include "screens/PlimArvexScreen.h"
#include "support/game/GameHarness.h"

namespace arvex::test {

inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
inline void Record(const std::string& call) { Calls().push_back(call); }

class RecordingCamera : public PlimCameraScript {
public:
    void DoFixedUpdate() override { Record("camera"); }
};

class RecordingFade : public PlimCameraFade {
public:
    void DoFixedUpdate() override { Record("fade"); }
};

class RecordingScreen : public PlimArvexScreen {
public:
    std::string label = "screen";
    void DoFixedUpdate() override { Record(label); }
};

class RecordingProjectile : public PlimProjectileMoveScript {
public:
    std::string label;
    bool destroyMe = false;
    bool IsDestroyed() override { return destroyMe; }
    void DoFixedUpdate() override { Record(label); }

protected:
    // Stands in for a projectile's place in the step only: no flight, no timed self-destruction.
    void Start() override {}
};

class RecordingFighter : public PlimControlsScript {
public:
    std::string label;
    void DoFixedUpdate() override { Record(label); }
    void EndRound() override { Record(label + ".EndRound"); }
    void NewRound() override { Record(label + ".NewRound"); }
    void startFight() override { Record(label + ".startFight"); }

protected:
    void Start() override {}  // a stand-in sets nothing up
};

class RecordingInput : public ScriptedInput {
public:
    std::string label;
    void DoFixedUpdate() override {
        Record(label);
        ScriptedInput::DoFixedUpdate();
    }
};

// A fighter on "Game" with its own record; `life` of `maxLife` left.
RecordingFighter* AddFighter(const std::string& label, PlimCharacterInfo& info, float life, int maxLife);

}  // namespace arvex::test
