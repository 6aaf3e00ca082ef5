// The sources start-up gives the seats, and what reaches a seat from the devices.
#include <gtest/gtest.h>

#include <cctype>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "input/PlimArvexController.h"
#include "input/PlimInputController.h"
#include "input/PlimInputTouchController.h"
#include "input/PlimRandomAI.h"
#include "input/ai/RuleBasedAI.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "content/MoveRecords.h"
#include "match/ScreenSwitching.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/TouchKitController.h"
#include "screens/PlimArvexScreen.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::Input;

// The touch reader is also a PlimInputController, so a cast to that type cannot tell the two
// apart. This asks for the derived type.
bool IsTouchReader(const PlimArvexController* seat) {
    return dynamic_cast<PlimInputTouchController*>(seat->humanController()) != nullptr;
}

TEST(SeatSourcesTest, PlayerOneReadsTouchOnlyOnAMultiTouchDevice) {
    for (bool multiTouch : {false, true}) {
        SCOPED_TRACE(multiTouch ? "multi-touch" : "no touch");
        GameHarness harness;
        // Set before Boot, because the sources are chosen during start-up.
        Input::devices().multiTouchSupported = multiTouch;
        harness.Boot("config/global.json");
        for (int player : {1, 2}) {
            const PlimArvexController* seat = PlimArvex::GetController(player);
            EXPECT_NE(dynamic_cast<PlimInputController*>(seat->humanController()), nullptr);
            // True in one of the four combinations only: player 1 on the multi-touch device.
            // Player 2 gets the plain device reader in both passes.
            EXPECT_EQ(IsTouchReader(seat), multiTouch && player == 1);
            // The rule-based CPU ships with the game, so every seat gets it rather than the random one.
            EXPECT_NE(dynamic_cast<RuleBasedAI*>(seat->cpuController()), nullptr);
            EXPECT_EQ(seat->cpuController()->player(), player);
            EXPECT_TRUE(seat->humanController()->initialized());
        }
    }
}

TEST(SeatSourcesTest, AKeyHeldOnTheDeviceReachesSeatOneAtTheNextStep) {
    GameHarness harness;
    harness.Boot("config/global.json");
    platform::ScriptedInput devices;
    Input::SetScript(&devices);
    // Between frames, frameCount() is the number of the frame about to run.
    const auto next = platform::Time::frameCount();
    // Neither key is released in the script, so both stay down for the rest of the test and the
    // second frame still sees them.
    devices.Press(next, "RightArrow");
    devices.Press(next, "J");
    const PlimArvexController* seat = PlimArvex::GetPlayer1Controller();
    const InputReferences* horizontal = seat->horizontalAxis;
    // The seat finds its horizontal axis among the references it was initialised with. The checks
    // below read through this pointer, so the test stops here if it is missing.
    ASSERT_NE(horizontal, nullptr);

    // Read in that frame, committed by the step of the frame after.
    harness.RunFrames(1);
    EXPECT_EQ(seat->GetAxisRaw(horizontal), 0);
    harness.RunFrames(1);
    EXPECT_EQ(seat->GetAxisRaw(horizontal), 1);
    // Only the sign is checked, since the smoothed axis need not have reached 1 after a single
    // step.
    EXPECT_GT(seat->GetAxis(horizontal), 0);
    EXPECT_TRUE(seat->GetButtonDown(CommandInput::Button1));
    EXPECT_EQ(harness.log().Count(platform::LogLevel::Warning), 0);
}

TEST(SeatSourcesTest, TheCpuDecidesOnlyWhileABattleRunsUnpaused) {
    GameHarness harness;
    harness.Boot("config/global.json");
    ASSERT_TRUE(PlimArvex::GetCPU(2));
    // The rule-based CPU is itself a PlimRandomAI, so this cast succeeds on it and gives access to
    // the decision clock it inherits.
    const auto* cpu = dynamic_cast<PlimRandomAI*>(PlimArvex::GetPlayer2Controller()->cpuController());
    ASSERT_NE(cpu, nullptr);

    harness.RunFrames(30);
    // Infinite is the value Initialize leaves in the clock, so it is still there if the source was
    // never updated.
    EXPECT_TRUE(std::isinf(cpu->lastInputTime));  // menus: never stepped

    // Set by hand instead of starting a match: the flag alone is enough for the seat to hand over
    // to its CPU source.
    PlimArvex::gameRunning = true;
    harness.RunFrames(30);
    const float lastDecision = cpu->lastInputTime;
    EXPECT_GT(lastDecision, 0);

    platform::Time::SetTimeScale(0);
    // Sixty frames of 1/60 are a full second, longer than the gap between decisions. The clock
    // would have moved on if the paused seat still updated its CPU source.
    for (int frame = 0; frame < 60; ++frame) platform::Engine::RunFrame(1.0 / 60);
    EXPECT_EQ(cpu->lastInputTime, lastDecision);
}

// Checks that the kit and player 1's inputs fit in both directions: each name on the kit belongs
// to an input, and the number of names equals the number of inputs that are not for menus only.
// Nothing is booted; the configuration and the kit are loaded directly.
TEST(SeatSourcesTest, TheSampleTouchLayoutAnswersForPlayerOnesInputs) {
    GameHarness harness(SourceDir() / "assets");
    const auto config = LoadFirstSceneConfig("config/global.json");
    // Comes before the template is instantiated, so that the input components named in it are
    // known when its object is built.
    platform::RegisterInputTypes();
    platform::SceneObject* kitObject = platform::Scene::Instantiate("input/touch-kit.json");
    ASSERT_NE(kitObject, nullptr);
    const auto* kit = kitObject->GetComponent<platform::TouchKitController>();
    ASSERT_NE(kit, nullptr);
    // Loading must be silent, so a problem in the kit's file that is only logged still fails the
    // test.
    EXPECT_EQ(harness.log().Count(platform::LogLevel::Warning) + harness.log().Count(platform::LogLevel::Error), 0);

    // The stick supplies two names, one for each axis, and every button and zone supplies one
    // more.
    std::vector<std::string> names = {kit->stick.horizontalAxis, kit->stick.verticalAxis};
    for (const auto& button : kit->buttons) names.push_back(button.name);
    for (const auto& zone : kit->zones) names.push_back(zone.name);
    for (const std::string& name : names) {
        const bool known = std::any_of(config->player1_Inputs.begin(), config->player1_Inputs.end(),
                                       [&](const InputReferences& r) { return r.inputButtonName == name; });
        EXPECT_TRUE(known) << name;
    }
    // A touch presses menu buttons themselves: the menu-only inputs have no place on the kit.
    const InputOptions& options = config->inputOptions;
    const auto menuOnly = [&](const InputReferences& r) {
        return r.engineRelatedButton == options.menuConfirmButton || r.engineRelatedButton == options.menuCancelButton;
    };
    // Inputs bound to the menu's confirm or cancel button are taken off the total before
    // comparing.
    EXPECT_EQ(names.size(), config->player1_Inputs.size() - static_cast<std::size_t>(std::count_if(
                                                                 config->player1_Inputs.begin(),
                                                                 config->player1_Inputs.end(), menuOnly)));

    // Each attack button is labelled with the move it casts, for every sample character.
    for (const auto& button : kit->buttons) {
        // Finds the input behind the kit's button by name, which leads to the engine button a move
        // must be cast with.
        const auto input = std::find_if(config->player1_Inputs.begin(), config->player1_Inputs.end(),
                                        [&](const InputReferences& r) { return r.inputButtonName == button.name; });
        ASSERT_NE(input, config->player1_Inputs.end()) << button.name;
        std::string moveName;  // "Short Kick" names the move "shortKick"
        // Drops the spaces and lowers only the first letter, so the capital of each later word
        // survives.
        for (const char c : button.label)
            if (c != ' ') moveName += moveName.empty() ? static_cast<char>(std::tolower(c)) : c;
        for (const auto& character : config->characters) {
            ASSERT_TRUE(character);
            const auto& attacks = character->moves.at(0).attackMoves;
            // The move must carry the label's name and be executed by exactly this one button. A
            // move that needs a further button does not count, and null entries are skipped.
            const bool casts = std::any_of(attacks.begin(), attacks.end(), [&](const auto& move) {
                return move && move->moveName == moveName && move->buttonExecution == std::vector{input->engineRelatedButton};
            });
            EXPECT_TRUE(casts) << character->characterName << " has no \"" << moveName << "\" on " << button.name;
        }
    }
}

// An empty screen that does nothing but fill PlimArvex::battleGUI, so that a battle counts as
// shown without building a real one.
class StandInHud : public PlimArvexScreen {};

TEST(SeatSourcesTest, OnATouchScreenPlayerOnePlaysThroughTheKitWhileABattleIsShown) {
    GameHarness harness;
    // Must precede Boot, as must the kit's settings below: start-up picks the touch reader,
    // creates the kit and binds the two.
    Input::devices().multiTouchSupported = true;
    auto config = LoadFirstSceneConfig("config/global.json");
    config->inputOptions.inputManagerType = InputManagerType::TouchKit;
    config->inputOptions.touchKitPrefab = platform::AssetHandle<platform::Template>("input/touch-kit.json");
    PlimArvex* manager = harness.Boot(config);
    auto* reader = dynamic_cast<PlimInputTouchController*>(PlimArvex::GetPlayer1Controller()->humanController());
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(reader->touchKitBound);
    EXPECT_EQ(reader->deadZone, config->inputOptions.touchKitDeadZone);
    ASSERT_TRUE(PlimArvex::touchKitInstance);

    platform::ScriptedInput devices;
    Input::SetScript(&devices);
    // A point at 80 percent of the width and 20 percent of the height, where the sample kit has
    // its Button1. On a screen of 1000 by 500 that is (800, 100). Scaling by the screen keeps the
    // test independent of its size.
    const glm::vec2 onButton{0.8f * static_cast<float>(platform::Screen::width()),
                             0.2f * static_cast<float>(platform::Screen::height())};
    // The touch is never lifted. It begins while the kit is hidden and is still down when the kit
    // appears, so the later press comes from this same touch.
    devices.TouchDown(platform::Time::frameCount(), 1, onButton);
    const PlimArvexController* seat = PlimArvex::GetPlayer1Controller();
    harness.RunFrames(3);
    EXPECT_FALSE(PlimArvex::touchKitInstance->activeSelf());  // no battle: the kit is hidden
    EXPECT_FALSE(seat->GetButton(CommandInput::Button1));

    // Two things bring the kit up: a battle screen being set, and no menu screen being shown.
    PlimArvex::battleGUI = manager->gameObject()->AddComponent<StandInHud>();
    ScreenSwitching::HideScreen(PlimArvex::currentScreen.get());  // a battle runs with no menu over it
    // Shown in that frame's step and read after it; the next step commits the press.
    harness.RunFrames(1);
    EXPECT_TRUE(PlimArvex::touchKitInstance->activeSelf());
    EXPECT_FALSE(seat->GetButton(CommandInput::Button1));
    harness.RunFrames(1);
    EXPECT_TRUE(seat->GetButton(CommandInput::Button1));
}

}  // namespace
}  // namespace arvex::test
