// The pause menu: opened and closed with Start over the sample battle, resumed and left from its
// buttons while paused, the leave dialog over a frozen page; and the menu's switching of sub-screens
// with recording screens, down to a dialog closed with no sub-screen to bring back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/PlimArvexController.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "screens/PlimDefaultBattleGUI.h"
#include "screens/PlimDefaultPauseScreen.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

// Calls to the menu's operations as its buttons make them.
void Press(platform::OperationTarget& screen, const std::string& operation) {
    const auto* found = screen.FindOperation(operation);
    ASSERT_NE(found, nullptr) << operation;
    found->invoke({});
}

class PauseOverTheSampleBattleTest : public ::testing::Test {
protected:
    PauseOverTheSampleBattleTest() : game(SourceDir() / "assets") {}

    void SetUp() override {
        // The sample battle with the sample HUD and menu named here, whatever the configuration lists.
        auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
        config->gameGUI->battleGUI = ScreenTemplate("screens/battle-hud.json");
        game.Boot(config);
        PlimArvex::SetCPU(1, false);
        for (int frame = 0; frame < 900 && !PlimArvex::gameRunning; ++frame) game.RunFrames(1);
        ASSERT_TRUE(PlimArvex::gameRunning) << "the sample battle never began";
        hud = dynamic_cast<PlimDefaultBattleGUI*>(PlimArvex::battleGUI.get());
        ASSERT_NE(hud, nullptr);
        start = PlimArvex::GetPlayer1Controller()->GetInputReference(CommandInput::Start);
        ASSERT_NE(start, nullptr);
    }

    // One rendered frame with Start held, then two released: a reading of a frame is committed by
    // the next step, which the HUD reads one step later.
    void TapStart() {
        game.Script(1).Hold(*start, InputSample(true));
        game.RunFrames(1);
        game.Script(1).Release(*start);
        game.RunFrames(2);
    }

    PlimDefaultPauseScreen* Menu() const { return dynamic_cast<PlimDefaultPauseScreen*>(hud->pauseScreenInstance.get()); }

    GameHarness game;
    PlimDefaultBattleGUI* hud = nullptr;
    const InputReferences* start = nullptr;
};

TEST_F(PauseOverTheSampleBattleTest, StartOpensAndClosesTheMenuAndItsButtonsResumeOrLeave) {
    TapStart();
    ASSERT_TRUE(PlimArvex::isPaused());
    PlimDefaultPauseScreen* menu = Menu();
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->screens.size(), 1u);
    EXPECT_TRUE(menu->screens[0]->IsVisible());
    EXPECT_FALSE(menu->backToMenuConfirmationDialog->IsVisible());

    // Paused frames still step the HUD, so the same key closes the menu, and the stage music comes
    // back (here after the menu silenced it).
    PlimArvex::StopMusic();
    TapStart();
    EXPECT_FALSE(PlimArvex::isPaused());
    EXPECT_EQ(hud->pauseScreenInstance.get(), nullptr);
    EXPECT_TRUE(PlimArvex::IsPlayingMusic());
    EXPECT_EQ(PlimArvex::GetMusicClip()->name, PlimArvex::config->selectedStage->music.name());

    TapStart();
    Press(*Menu(), "ResumeGame");
    game.RunFrames(1);
    EXPECT_FALSE(PlimArvex::isPaused());
    EXPECT_EQ(hud->pauseScreenInstance.get(), nullptr);

    // The leave dialog freezes the page behind it; closing it brings the page back.
    TapStart();
    menu = Menu();
    PlimArvexScreen* page = menu->screens[0].get();
    Press(*menu, "ShowBackToMenuConfirmationDialog");
    EXPECT_TRUE(menu->confirmationVisible);
    EXPECT_TRUE(menu->backToMenuConfirmationDialog->IsVisible());
    EXPECT_TRUE(page->IsVisible());
    EXPECT_FALSE(page->GetComponent<platform::CanvasGroup>()->interactable);
    Press(*menu, "HideBackToMenuConfirmationDialog");
    EXPECT_FALSE(menu->confirmationVisible);
    EXPECT_FALSE(menu->backToMenuConfirmationDialog->IsVisible());
    EXPECT_TRUE(page->GetComponent<platform::CanvasGroup>()->interactable);

    // Start with the dialog open closes the whole menu.
    Press(*menu, "ShowBackToMenuConfirmationDialog");
    TapStart();
    EXPECT_FALSE(PlimArvex::isPaused());
    EXPECT_EQ(hud->pauseScreenInstance.get(), nullptr);

    // Leaving from the dialog ends the battle at once and lets the clock run again.
    TapStart();
    Press(*Menu(), "ShowBackToMenuConfirmationDialog");
    Press(*Menu(), "GoToMainMenu");
    game.RunFrames(1);
    EXPECT_EQ(PlimArvex::battleGUI.get(), nullptr);
    EXPECT_EQ(PlimArvex::gameEngine.get(), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), PlimArvex::config->gameSpeed);
}

TEST_F(PauseOverTheSampleBattleTest, TheSampleMenuBuildsWithEveryButtonBound) {
    game.log().Clear();
    TapStart();
    ASSERT_NE(Menu(), nullptr);
    for (platform::Button* button : Menu()->gameObject()->GetComponentsInChildren<platform::Button>(true))
        EXPECT_TRUE(static_cast<bool>(button->onClick)) << button->gameObject()->name;
    EXPECT_EQ(game.log().Count(platform::LogLevel::Warning), 0);
    EXPECT_EQ(game.log().Count(platform::LogLevel::Error), 0);
}

// A sub-screen that notes what the menu asks of it.
class RecordingScreen : public PlimArvexScreen {
public:
    std::vector<std::string>* calls = nullptr;
    std::string name;

    void OnShow() override { calls->push_back(name + " show"); }
    void OnHide() override { calls->push_back(name + " hide"); }
    void DoFixedUpdate() override { calls->push_back(name + " step"); }
    void SelectOption(int option, int) override { calls->push_back(name + " select " + std::to_string(option)); }
};

class PauseMenuSwitchingTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot("screens/global.json");
        menu = platform::Scene::CreateObject("Pause")->AddComponent<PlimDefaultPauseScreen>();
        dialog = MakeScreen("dialog", false);
    }

    RecordingScreen* MakeScreen(const std::string& name, bool withGroup) {
        platform::SceneObject* object = platform::Scene::CreateObject(name, &menu->gameObject()->transform());
        if (withGroup) object->AddComponent<platform::CanvasGroup>();
        auto* screen = object->AddComponent<RecordingScreen>();
        screen->calls = &calls;
        screen->name = name;
        return screen;
    }

    GameHarness game;
    std::vector<std::string> calls;
    PlimDefaultPauseScreen* menu = nullptr;
    RecordingScreen* dialog = nullptr;
};

TEST_F(PauseMenuSwitchingTest, OpeningStartsOnTheFirstPageAndAnIndexOutsideTheArrayReachesNoPage) {
    RecordingScreen* main = MakeScreen("main", false);
    RecordingScreen* options = MakeScreen("options", false);
    menu->screens = {main, options};
    menu->backToMenuConfirmationDialog = dialog;
    menu->currentScreenIndex = 1;
    menu->OnShow();
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog hide", "main show", "options hide"}));
    EXPECT_EQ(menu->currentScreenIndex, 0);

    calls.clear();
    menu->GoToScreen(5);
    menu->DoFixedUpdate();
    menu->SelectOption(2, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"main hide", "options hide"}));
    EXPECT_EQ(menu->currentScreenIndex, 5);
    EXPECT_FALSE(main->gameObject()->activeSelf());

    // A page without a canvas group cannot be frozen, so the dialog hides it; the dialog gets the steps.
    menu->GoToScreen(1);
    calls.clear();
    menu->ShowBackToMenuConfirmationDialog();
    menu->DoFixedUpdate();
    EXPECT_EQ(calls, (std::vector<std::string>{"main hide", "options hide", "dialog show", "dialog step"}));
    calls.clear();
    menu->OnHide();
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog hide", "options hide"}));
}

TEST_F(PauseMenuSwitchingTest, ClosingTheDialogWithNoPagesShowsNothingAgain) {
    menu->backToMenuConfirmationDialog = dialog;
    menu->OnShow();
    menu->ShowBackToMenuConfirmationDialog();
    calls.clear();
    menu->HideBackToMenuConfirmationDialog();
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog hide"}));
    EXPECT_FALSE(menu->confirmationVisible);

    // Without a dialog, asking for it changes nothing.
    menu->backToMenuConfirmationDialog = nullptr;
    menu->ShowBackToMenuConfirmationDialog();
    EXPECT_FALSE(menu->confirmationVisible);
}

}  // namespace
}  // namespace arvex::test
