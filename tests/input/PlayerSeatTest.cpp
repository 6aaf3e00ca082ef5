// A player seat answering, per reference and step, with the source in charge.
#include <gtest/gtest.h>

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

class PlayerSeatTest : public ::testing::Test {
protected:
    void SetUp() override {
        references.resize(2);
        references[0].inputType = InputType::Button;
        references[0].engineRelatedButton = CommandInput::Button1;
        references[1].inputType = InputType::Button;
        references[1].engineRelatedButton = CommandInput::Start;
        platform::SceneObject* object = platform::Scene::CreateObject("Seats");
        seat = object->AddComponent<PlimArvexController>();
        human = object->AddComponent<ScriptedInput>();
        cpu = object->AddComponent<ScriptedInput>();
        seat->humanController(human);
        seat->cpuController(cpu);
        seat->isCPU = true;
        seat->player(2);
        seat->Initialize(references);
        // The human presses everything, the CPU nothing but its own attack.
        human->Hold(attack(), InputSample(true));
        human->Hold(start(), InputSample(true));
        cpu->Hold(attack(), InputSample(0.0f, 0.0f, false));
    }
    void Step() {
        seat->DoUpdate();
        seat->DoFixedUpdate();
    }
    InputReferences& attack() { return references[0]; }
    InputReferences& start() { return references[1]; }

    GameHarness harness;
    std::vector<InputReferences> references;
    PlimArvexController* seat = nullptr;
    ScriptedInput* human = nullptr;
    ScriptedInput* cpu = nullptr;
};

TEST_F(PlayerSeatTest, SourcesTakeTheSeatsNumberAndReferences) {
    EXPECT_EQ(human->player(), 2);
    EXPECT_EQ(cpu->player(), 2);
    EXPECT_EQ(human->inputReferences().data(), references.data());
    EXPECT_EQ(seat->ReadInput(&attack()), InputSample::empty);

    // A source set once the seat knows its references is initialised by the setter itself.
    auto* later = seat->gameObject()->AddComponent<ScriptedInput>();
    seat->humanController(later);
    EXPECT_TRUE(later->initialized());
    EXPECT_EQ(later->inputReferences().size(), 2u);
}

TEST_F(PlayerSeatTest, WhoAnswersDependsOnTheBattleThePauseAndTheStartButton) {
    struct Case {
        const char* name;
        bool gameRunning;
        bool paused;
        bool attackPressed;  // the human's press comes through
    };
    for (const Case& c : {Case{"menus", false, false, true}, Case{"battle", true, false, false},
                          Case{"paused battle", true, true, true}}) {
        SCOPED_TRACE(c.name);
        PlimArvex::gameRunning = c.gameRunning;
        platform::Time::SetTimeScale(c.paused ? 0 : 1);
        Step();
        EXPECT_EQ(seat->GetButton(CommandInput::Button1), c.attackPressed);
        // Start always comes from the device, so anyone at it can pause two CPU seats.
        EXPECT_TRUE(seat->GetButton(CommandInput::Start));
    }
}

TEST_F(PlayerSeatTest, AnInactiveCpuSourceIsNeitherReadNorCommitted) {
    PlimArvex::gameRunning = true;
    platform::Time::SetTimeScale(0);
    cpu->Hold(attack(), InputSample(true));
    Step();
    EXPECT_FALSE(cpu->GetButton(&attack()));
    // The human source commits in every step, so its edges are right when it takes over again.
    EXPECT_TRUE(human->GetButtonDown(&attack()));
}

TEST_F(PlayerSeatTest, WithoutACpuSourceABattleSeatHearsOnlyStart) {
    auto* bare = seat->gameObject()->AddComponent<PlimArvexController>();
    bare->humanController(human);
    bare->isCPU = true;
    bare->Initialize(references);
    PlimArvex::gameRunning = false;
    bare->DoUpdate();
    bare->DoFixedUpdate();
    ASSERT_TRUE(bare->GetButton(&attack()));

    PlimArvex::gameRunning = true;
    bare->DoUpdate();
    bare->DoFixedUpdate();
    EXPECT_EQ(bare->GetCurrentInput(&attack()), InputSample::empty);
    EXPECT_TRUE(bare->GetPreviousInput(&attack())->button);  // the last sample moved back
    EXPECT_TRUE(bare->GetButton(CommandInput::Start));
}

}  // namespace
}  // namespace arvex::test
