// The sample game played from the devices, headless, on the real assets and the real input asset:
// keys, clicks and touches as quick as a player makes them (down and up within one frame), both
// players at one keyboard, and no press acting on more than the screen it was meant for.
#include <gtest/gtest.h>

#include <string>

#include "fighter/PlimControlsScript.h"
#include "match/PlimArvex.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "screens/PlimDefaultCharacterSelectionScreen.h"
#include "screens/PlimDefaultCreditsScreen.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimDefaultMainMenuScreen.h"
#include "screens/PlimDefaultOptionsScreen.h"
#include "screens/PlimDefaultStageSelectionScreen.h"
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"
#include "screens/PlimDefaultVersusModeScreen.h"
#include "screens/PlimTextureIntroScreen.h"
#include "support/Fixtures.h"
#include "support/game/MenuRoad.h"
#include "support/game/SampleRoadConfig.h"

namespace arvex::test {
namespace {

class DeviceRoad : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = SampleRoadConfig();
        ASSERT_TRUE(config);
        game.Boot(config);
        platform::Input::SetScript(&keys);
        ASSERT_NE(road.WaitFor<PlimTextureIntroScreen>(0), nullptr) << "the game opens on its intro";
        game.RunFrames(30);
        if (!onIntro) {
            ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(200), nullptr);
            game.RunFrames(30);
        }
    }
    void TearDown() override { platform::Input::SetScript(nullptr); }

    // Down and up within one rendered frame, then time for whatever it starts.
    void Tap(const std::string& key, int frames = 40) {
        const std::int64_t now = platform::Time::frameCount();
        keys.Press(now, key);
        keys.Release(now, key);
        game.RunFrames(frames);
    }

    // From the main menu, `down` places down the list, into a fight between two humans: player 1
    // confirms with `confirm1`, player 2 with `confirm2` in both selections.
    void IntoFight(int down, const std::string& confirm1, const std::string& confirm2) {
        for (int i = 0; i < down; ++i) Tap("S");
        Tap(confirm1);
        if (down == 1) {
            ASSERT_NE(road.WaitFor<PlimDefaultVersusModeScreen>(), nullptr);
            Tap(confirm1);  // Player vs Player
        }
        ASSERT_NE(road.WaitFor<PlimDefaultCharacterSelectionScreen>(), nullptr);
        Tap(confirm1);
        ASSERT_EQ(PlimArvex::GetPlayer2(), nullptr) << "player 1's confirm chose player 1's character alone";
        Tap(confirm2);
        ASSERT_NE(PlimArvex::GetPlayer2(), nullptr) << "player 2 confirms from the keyboard";
        ASSERT_NE(road.WaitFor<PlimDefaultStageSelectionScreen>(), nullptr);
        Tap(confirm2);
        ASSERT_TRUE(game.RunUntilBattle(600));
        for (int frame = 0; frame < 1200 && (!PlimArvex::gameRunning || PlimArvex::config->lockInputs); ++frame)
            game.RunFrames(1);
        ASSERT_TRUE(PlimArvex::gameRunning && !PlimArvex::config->lockInputs) << "the fight starts";
    }

    // The centre of a widget of the current screen, in screen pixels.
    static glm::vec2 On(const std::string& widget) {
        platform::Transform* found = MenuRoad::Current()->transform()->Find(widget);
        EXPECT_NE(found, nullptr) << widget;
        if (found == nullptr) return {0, 0};
        const platform::UiRect rect = found->gameObject()->GetComponent<platform::RectTransform>()->worldRect();
        return rect.center() * platform::Canvas::Of(*found->gameObject())->scaleFactor();
    }
    void Click(glm::vec2 point, int frames = 40) {
        platform::Input::devices().mousePosition = point;
        Tap("Mouse0", frames);
    }
    void Touch(glm::vec2 point, int frames = 40) {
        const std::int64_t now = platform::Time::frameCount();
        keys.TouchDown(now, 1, point);
        keys.TouchUp(now, 1);
        game.RunFrames(frames);
    }

    static std::string Shown() {
        PlimArvexScreen* screen = MenuRoad::Current();
        return screen ? screen->gameObject()->name : "";
    }

    GameHarness game{SourceDir() / "assets"};
    MenuRoad road{game};
    platform::ScriptedInput keys;
    bool onIntro = false;  // set by a fixture that starts on the intro
};

class DeviceRoadFromTheIntro : public DeviceRoad {
protected:
    void SetUp() override {
        onIntro = true;
        DeviceRoad::SetUp();
    }
};

// The intro, then every menu of the main menu there and back, by keyboard, by mouse and by touch:
// each press moves exactly one screen on.
TEST_F(DeviceRoadFromTheIntro, EveryMenuAnswersTheKeyboardTheMouseAndATouch) {
    enum class Device { Keyboard, Mouse, Touch };
    const auto press = [this](Device device, const std::string& widget, const std::vector<std::string>& keyTaps) {
        if (device == Device::Keyboard) {
            for (const std::string& key : keyTaps) Tap(key);
        } else if (device == Device::Mouse) {
            Click(On(widget));
        } else {
            Touch(On(widget));
        }
    };
    const auto expectShown = [this](const char* screen) {
        for (int frame = 0; frame < 120 && Shown() != screen; ++frame) game.RunFrames(1);
        EXPECT_EQ(Shown(), screen);
        game.RunFrames(20);
        EXPECT_EQ(Shown(), screen) << "and stays";
    };
    for (Device device : {Device::Keyboard, Device::Mouse, Device::Touch}) {
        SCOPED_TRACE(device == Device::Keyboard ? "keyboard" : device == Device::Mouse ? "mouse" : "touch");
        if (MenuRoad::Current() && Shown() == "IntroScreen") {
            if (device == Device::Keyboard) Tap("Space");
            else if (device == Device::Mouse) Click({640, 360});
            else Touch({640, 360});
        }
        expectShown("MainMenuScreen");
        press(device, "Credits", {"S", "S", "S", "S", "Return"});  // past the disabled Network
        expectShown("CreditsScreen");
        press(device, "Back", {"Escape"});
        expectShown("MainMenuScreen");
        press(device, "Options", {"S", "S", "S", "Space"});
        expectShown("OptionsScreen");
        press(device, "Back", {"Backspace"});
        expectShown("MainMenuScreen");
        press(device, "Versus", {"S", "J"});
        expectShown("VersusModeScreen");
        press(device, "Back", {"K"});
        expectShown("MainMenuScreen");
        press(device, "Story", {"J"});
        expectShown("CharacterSelectionScreen");
        EXPECT_EQ(PlimArvex::gameMode, GameMode::StoryMode);
        press(device, "Back", {"K"});
        expectShown("MainMenuScreen");
    }
}

// Return pauses, Down picks "Main Menu", J opens the question, Down and J on "Leave" leave: the
// main menu opens and that last J confirms nothing on it.
TEST_F(DeviceRoad, LeavingFromThePauseMenuLandsOnTheMainMenuAndStaysThere) {
    ASSERT_NO_FATAL_FAILURE(IntoFight(1, "Return", "Comma"));

    Tap("Return");
    ASSERT_TRUE(PlimArvex::isPaused());
    Tap("S");
    Tap("J");
    Tap("S");  // the question opens on Stay
    Tap("J");
    EXPECT_FALSE(PlimArvex::isPaused());
    game.RunFrames(120);
    EXPECT_NE(dynamic_cast<PlimDefaultMainMenuScreen*>(MenuRoad::Current()), nullptr) << Shown();
}

// A battle's last blows: a player still mashing K (back, on every menu) up to the frame the
// after-battle screen opens sends nobody anywhere; a K after it opened does.
TEST_F(DeviceRoad, TheAfterBattleScreenTakesNoPressFromTheBattle) {
    ASSERT_NO_FATAL_FAILURE(IntoFight(1, "J", "Comma"));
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

// Resumed with J, the Return that paused is over: the input events stop naming it.
TEST_F(DeviceRoad, TheStartButtonIsLetGoOnceTheBattleResumes) {
    ASSERT_NO_FATAL_FAILURE(IntoFight(1, "J", "Comma"));
    Tap("Return");
    ASSERT_TRUE(PlimArvex::isPaused());
    game.ClearEvents();
    Tap("J", 0);  // Resume
    for (int frame = 0; frame < 60; ++frame) {
        game.RunFrames(1);
        EXPECT_EQ(PlimArvex::GetPlayer1ControlsScript()->currentMove, nullptr) << "the J that resumed punches no one";
    }
    ASSERT_FALSE(PlimArvex::isPaused());
    int namingStart = 0;
    for (const std::string& line : game.events())
        if (line.find("P1KeyboardStart") != std::string::npos) ++namingStart;
    EXPECT_EQ(namingStart, 0);
}

// Two players at one keyboard, and player 2's pad beside it: both choose, and both fight, in
// Player vs Player and in Training.
TEST_F(DeviceRoad, TwoPlayersPlayVersusAndTrainingFromOneKeyboard) {
    struct Case {
        const char* mode;
        int down;  // from Story
        std::string confirm2;
    };
    for (const Case& row : {Case{"Player vs Player", 1, "Comma"}, Case{"Training", 2, "Pad1A"}}) {
        SCOPED_TRACE(row.mode);
        ASSERT_NO_FATAL_FAILURE(IntoFight(row.down, "J", row.confirm2));
        PlimControlsScript* fighter1 = PlimArvex::GetPlayer1ControlsScript();
        PlimControlsScript* fighter2 = PlimArvex::GetPlayer2ControlsScript();
        const float start2 = fighter2->transform()->position().x;
        const std::int64_t now = platform::Time::frameCount();
        keys.Press(now, "J");
        keys.Release(now, "J");
        keys.Press(now, "Comma");
        keys.Release(now, "Comma");
        game.RunFrames(4);
        EXPECT_NE(fighter1->currentMove, nullptr) << "player 1 punches with J";
        EXPECT_NE(fighter2->currentMove, nullptr) << "player 2 punches with the comma";
        game.RunFrames(60);
        keys.Press(platform::Time::frameCount(), "RightArrow");
        game.RunFrames(30);
        keys.Release(platform::Time::frameCount(), "RightArrow");
        EXPECT_GT(fighter2->transform()->position().x, start2 + 0.1f) << "player 2 walks with the arrows";

        // Back to the main menu through the pause menu for the next mode.
        Tap("Return");
        Tap("S");
        Tap("J");
        Tap("S");
        Tap("J");
        ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(), nullptr);
        game.RunFrames(30);
    }
}

}  // namespace
}  // namespace arvex::test
