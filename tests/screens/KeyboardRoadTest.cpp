// The sample game played from one keyboard, headless, on the real assets and the real input asset:
// keys tapped as a player taps them (down and up within one frame), both players at one keyboard,
// and no press acting on more than the screen it was meant for.
#include <gtest/gtest.h>

#include <string>

#include "fighter/PlimControlsScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "screens/PlimDefaultCharacterSelectionScreen.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimDefaultMainMenuScreen.h"
#include "screens/PlimDefaultOptionsScreen.h"
#include "screens/PlimDefaultStageSelectionScreen.h"
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"
#include "screens/PlimDefaultVersusModeScreen.h"
#include "support/Fixtures.h"
#include "support/game/MenuRoad.h"

namespace arvex::test {
namespace {

class KeyboardRoad : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = LoadFirstSceneConfig("config/global.json");
        ASSERT_TRUE(config);
        config->p1CPUControl = false;
        config->p2CPUControl = false;
        config->roundOptions->totalRounds = 1;
        game.Boot(config);
        platform::Input::SetScript(&keys);
        ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(200), nullptr);
        game.RunFrames(30);
    }
    void TearDown() override { platform::Input::SetScript(nullptr); }

    // Down and up within one rendered frame, then time for whatever it starts.
    void Tap(const std::string& key, int frames = 40) {
        const std::int64_t now = platform::Time::frameCount();
        keys.Press(now, key);
        keys.Release(now, key);
        game.RunFrames(frames);
    }

    static std::string Shown() {
        PlimArvexScreen* screen = MenuRoad::Current();
        return screen ? screen->gameObject()->name : "";
    }

    GameHarness game{SourceDir() / "assets"};
    MenuRoad road{game};
    platform::ScriptedInput keys;
};

// Return pauses, Down picks "Main Menu", J opens the question and J on "Leave" leaves: the main
// menu opens and that last J confirms nothing on it.
TEST_F(KeyboardRoad, LeavingFromThePauseMenuLandsOnTheMainMenuAndStaysThere) {
    Tap("S");  // Story -> Versus
    Tap("J");
    ASSERT_NE(road.WaitFor<PlimDefaultVersusModeScreen>(), nullptr);
    Tap("Return");  // Player vs Player
    ASSERT_NE(road.WaitFor<PlimDefaultCharacterSelectionScreen>(), nullptr);
    Tap("J");
    Tap("Comma");
    ASSERT_NE(road.WaitFor<PlimDefaultStageSelectionScreen>(), nullptr);
    Tap("Space");
    ASSERT_TRUE(game.RunUntilBattle(600));
    game.RunFrames(300);
    ASSERT_TRUE(PlimArvex::gameRunning);

    Tap("Return");
    ASSERT_TRUE(PlimArvex::isPaused());
    Tap("S");
    Tap("J");
    Tap("J");
    EXPECT_FALSE(PlimArvex::isPaused());
    game.RunFrames(120);
    EXPECT_NE(dynamic_cast<PlimDefaultMainMenuScreen*>(MenuRoad::Current()), nullptr) << Shown();
}

// A battle's last blows: a player still mashing K (back, on every menu) up to the frame the
// after-battle screen opens sends nobody anywhere; a K after it opened does.
TEST_F(KeyboardRoad, TheAfterBattleScreenTakesNoPressFromTheBattle) {
    Tap("S");
    Tap("J");
    ASSERT_NE(road.WaitFor<PlimDefaultVersusModeScreen>(), nullptr);
    Tap("J");
    ASSERT_NE(road.WaitFor<PlimDefaultCharacterSelectionScreen>(), nullptr);
    Tap("J");
    Tap("Comma");
    ASSERT_NE(road.WaitFor<PlimDefaultStageSelectionScreen>(), nullptr);
    Tap("J");
    ASSERT_TRUE(game.RunUntilBattle(600));
    game.RunFrames(300);
    ASSERT_TRUE(PlimArvex::gameRunning);
    PlimArvex::GetPlayer2ControlsScript()->myInfo->currentLifePoints = 1.0f;
    PlimArvex::timer = 0;

    PlimArvexScreen* after = nullptr;
    for (int frame = 0; frame < 1200 && after == nullptr; ++frame) {
        const std::int64_t now = platform::Time::frameCount();
        if (frame % 2 == 0) keys.Press(now, "K");
        else keys.Release(now, "K");
        game.RunFrames(1);
        after = dynamic_cast<PlimDefaultVersusModeAfterBattleScreen*>(MenuRoad::Current());
    }
    ASSERT_NE(after, nullptr);
    keys.Release(platform::Time::frameCount(), "K");
    game.RunFrames(120);
    EXPECT_EQ(MenuRoad::Current(), after) << Shown();
    Tap("K", 120);
    EXPECT_NE(dynamic_cast<PlimDefaultMainMenuScreen*>(MenuRoad::Current()), nullptr) << Shown();
}

}  // namespace
}  // namespace arvex::test
