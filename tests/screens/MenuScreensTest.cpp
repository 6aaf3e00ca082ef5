// Edge cases of the menu and story screens that the road through the sample game does not reach:
// grid wrap-around, the picture intro's real-time skip, the rewarded video's answers, option
// widgets outside their showing, and typing an address.
#include <gtest/gtest.h>

#include <optional>

#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/net/Ads.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "screens/GridCursor.h"
#include "screens/PlimDefaultContinueScreen.h"
#include "screens/PlimDefaultOptionsScreen.h"
#include "screens/PlimJoinGameScreen.h"
#include "screens/PlimTextureIntroScreen.h"
#include "support/Fixtures.h"
#include "support/game/MenuRoad.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

// Covers two levels: GridCursor as plain arithmetic on position, width and row count, and single
// screens built by hand on the canvas of a booted game. The screen tests act through scripted
// keys, pushed input or direct calls, run frames so that the effects arrive, then read the current
// screen, the volume or the log. They share the static state of PlimArvex, so whether a screen is
// current or shown decides what its calls may change. A key script is local to its test and is
// detached before it goes out of scope.
TEST(GridCursor, SixCharactersFourARowWrapWithinRowsAndBetweenEndRows) {
    struct Case {
        int from;
        std::optional<int> (GridCursor::*move)() const;
        int to;
    };
    // Positions count along rows of four: 0 to 3, then 4 to 7. Right from 3 wraps to 0 in its own
    // row, and Up from 0 lands on 4, the same column of the last row. Wrapping follows the grid
    // and not the number of characters: Right from 5 and Down from 2 both give 6, a cell beyond
    // the sixth character, which has index 5.
    const Case cases[] = {{3, &GridCursor::Right, 0}, {5, &GridCursor::Left, 4}, {5, &GridCursor::Right, 6},
                          {1, &GridCursor::Down, 5},  {2, &GridCursor::Down, 6}, {0, &GridCursor::Up, 4}};
    // Six entries at four a row round up to two rows, the second only partly filled.
    const int rows = GridCursor::RowsFor(6, 4);
    EXPECT_EQ(rows, 2);
    for (const Case& row : cases) {
        SCOPED_TRACE(row.from);
        EXPECT_EQ((GridCursor{row.from, 4, rows}.*row.move)(), row.to);
    }
    // A width of zero gives zero rows and must not reach a division.
    EXPECT_EQ(GridCursor::RowsFor(6, 0), 0);
    EXPECT_EQ(GridCursor({1, 0, 0}).Right(), std::nullopt) << "no width: no move, nothing modulo 0";
    EXPECT_EQ(GridCursor({1, 4, 0}).Down(), std::nullopt);
}

class MenuScreens : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot("screens/global.json");
        PlimArvex::SetCPU(1, false);
    }

    // The screen becomes current before OnShow runs. If OnShow switches to another screen, a later
    // assignment would wrongly put this one back.
    template <class Screen>
    Screen* Show() {
        auto* screen = platform::Scene::CreateObject("Screen", PlimArvex::canvas->transform())->AddComponent<Screen>();
        PlimArvex::currentScreen = screen;
        screen->OnShow();
        return screen;
    }

    // Declared before road, whose initializer uses it; members are constructed in declaration
    // order.
    GameHarness game;
    MenuRoad road{game};
};

TEST_F(MenuScreens, ThePictureIntroIgnoresAKeyBeforeItsMinimumAndTakesOneAfter) {
    for (const int keyFrame : {3, 12}) {  // 0.05 s and 0.2 s after the intro is shown
        SCOPED_TRACE(keyFrame);
        platform::ScriptedInput keys;
        platform::Input::SetScript(&keys);
        // Script entries carry absolute frame numbers, and the second pass starts at a later count
        // than the first, so each pass measures from its own start.
        const auto shownAt = platform::Time::frameCount();
        keys.Press(shownAt + keyFrame, "Space");
        keys.Release(shownAt + keyFrame + 1, "Space");
        Show<PlimTextureIntroScreen>();
        game.RunFrames(20);
        // One check serves both passes: the main menu must be reached with the key at frame 12 and
        // must not be with the key at frame 3. The null test comes first because it guards the
        // dereference after it.
        EXPECT_EQ(road.WaitFor<PlimArvexScreen>(0) != nullptr && PlimArvex::currentScreen->gameObject()->name == "Main Menu",
                  keyFrame == 12);
        // Input was given the address of a script that dies with this loop pass, so it is detached
        // first.
        platform::Input::SetScript(nullptr);
        // Hides whichever screen the pass ended on, the intro or the main menu, before the next
        // pass shows a new intro.
        ScreenSwitching::HideScreen(PlimArvex::currentScreen.get());
        game.RunFrames(1);
    }
}

TEST_F(MenuScreens, ARewardedVideoCountsOnceAndOnlyWhileItsContinueScreenIsOnShow) {
    auto* screen = Show<PlimDefaultContinueScreen>();
    platform::Ads::SetRewardedOutcome(false, "Net");
    screen->WatchRewardedVideoToContinue();
    game.RunFrames(1);
    EXPECT_TRUE(game.log().Contains(LogLevel::Info, "Closed rewarded from: Net -> Completed False"));
    EXPECT_EQ(PlimArvex::currentScreen.get(), screen) << "closed early: the screen stays";

    platform::Ads::SetRewardedOutcome(true, "Net");
    screen->WatchRewardedVideoToContinue();
    // Cleared between the request and the frame that delivers the answer. The completed video then
    // finds its screen no longer current, and the success line must not be logged.
    PlimArvex::currentScreen = nullptr;  // the player moved on before the network answered
    game.RunFrames(1);
    EXPECT_FALSE(game.log().Contains(LogLevel::Info, "Completed True"));
}

TEST_F(MenuScreens, OptionWidgetsChangeNothingOutsideTheirShowingAndSlidersStopAtTheirEnds) {
    // Built without Show, because the first half needs a screen that exists but has not been
    // shown.
    auto* screen = platform::Scene::CreateObject("Options", PlimArvex::canvas->transform())
                       ->AddComponent<PlimDefaultOptionsScreen>();
    auto* slider = platform::Scene::CreateObject("Slider", screen->transform())->AddComponent<platform::Slider>();
    // Links the slider back to the screen, so a change of its value goes through the
    // SetMusicVolume overload that takes the slider.
    slider->onValueChanged = platform::BoundCall<void(float)>(screen, [screen, slider](float) { screen->SetMusicVolume(slider); });
    screen->musicSlider = slider;
    const float before = PlimArvex::GetMusicVolume();
    // Neither call may take effect before OnShow: the volume keeps its earlier value instead of
    // 0.3, and the music stays on.
    screen->SetMusicVolume(0.3f);
    screen->ToggleMusic();
    EXPECT_EQ(PlimArvex::GetMusicVolume(), before);
    EXPECT_TRUE(PlimArvex::GetMusic());

    PlimArvex::currentScreen = screen;
    screen->OnShow();
    game.RunFrames(1);
    screen->SetMusicVolume(0.95f);
    PlimArvex::eventSystem->SetSelectedGameObject(screen->musicSlider->gameObject());
    // The first push has only 0.05 left, from 0.95 to 1.0; the second starts at the end and must
    // leave both volume and slider at 1.0.
    for (int press = 0; press < 2; ++press) {
        road.Push(1, InputType::HorizontalAxis, 1);
        EXPECT_FLOAT_EQ(PlimArvex::GetMusicVolume(), 1.0f);
        EXPECT_FLOAT_EQ(screen->musicSlider->value(), 1.0f);
    }
    screen->OnHide();
    // Once hidden, the screen ignores changes again, so the volume stays at 1.0 and does not drop
    // to 0.2.
    screen->SetMusicVolume(0.2f);
    EXPECT_FLOAT_EQ(PlimArvex::GetMusicVolume(), 1.0f);
}

TEST_F(MenuScreens, TheJoinScreenTakesTheTypedAddressAndJoiningWithoutTheAddOnOpensNothing) {
    auto* screen = Show<PlimJoinGameScreen>();
    auto* field = platform::Scene::CreateObject("Address", screen->transform())->AddComponent<platform::InputField>();
    // The field is selected before the frames run, so that the typed characters go to it.
    PlimArvex::eventSystem->SetSelectedGameObject(field->gameObject());
    platform::ScriptedInput keys;
    platform::Input::SetScript(&keys);
    const auto now = platform::Time::frameCount();
    keys.Type(now, "10.0.0.7");
    // One frame later an x is typed and erased by the backspace, so the address must come out
    // unchanged.
    keys.Type(now + 1, "x\b");
    game.RunFrames(3);
    platform::Input::SetScript(nullptr);
    EXPECT_EQ(field->text(), "10.0.0.7");
    // Emptied so that the count at the end covers only the join and the frames after it.
    game.log().Clear();
    screen->JoinGame(field);
    game.RunFrames(120);  // past the fade of any screen switch
    EXPECT_EQ(PlimArvex::currentScreen.get(), screen);
    EXPECT_EQ(game.log().Count(LogLevel::Warning) + game.log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace arvex::test
