// Input timing through the real loop: the manager reads both seats every frame and commits them at
// the end of every step (every frame while paused).
#include <gtest/gtest.h>

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

std::shared_ptr<PlimGlobalInfo> ConfigWithOneButtonEach() {
    auto config = std::make_shared<PlimGlobalInfo>();
    for (auto* inputs : {&config->player1_Inputs, &config->player2_Inputs}) {
        inputs->resize(1);
        (*inputs)[0].inputType = InputType::Button;
        (*inputs)[0].engineRelatedButton = CommandInput::Button1;
    }
    return config;
}

// Running, a frame's step commits before the frame reads, so a press read in one frame reaches the
// step of the next; paused, the frame reads and then commits.
TEST(SeatTimingTest, AHeldPressIsButtonDownInExactlyOneStepWhetherRunningOrPaused) {
    struct Case {
        bool paused;
        std::vector<bool> down;
    };
    for (const Case& c : {Case{false, {false, true, false, false}}, Case{true, {true, false, false, false}}}) {
        const bool paused = c.paused;
        SCOPED_TRACE(paused ? "paused" : "running");
        GameHarness harness;
        harness.Boot(ConfigWithOneButtonEach());
        if (paused) PlimArvex::PauseGame(true);
        InputReferences& button = PlimArvex::config->player2_Inputs[0];
        harness.Script(2).Hold(button, InputSample(true));

        std::vector<bool> down;
        for (int frame = 0; frame < 4; ++frame) {
            harness.RunFrames(1);
            down.push_back(PlimArvex::GetPlayer2Controller()->GetButtonDown(CommandInput::Button1));
        }
        EXPECT_EQ(down, c.down);
        EXPECT_TRUE(PlimArvex::GetPlayer2Controller()->GetButton(&button));
        EXPECT_FALSE(PlimArvex::GetPlayer1Controller()->GetButton(CommandInput::Button1));
    }
}

}  // namespace
}  // namespace arvex::test
