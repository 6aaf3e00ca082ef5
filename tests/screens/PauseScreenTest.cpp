// The pause menu: opened and closed with Start over the sample battle, resumed and left from its
// buttons while paused, the leave dialog over a frozen page; and the menu's switching of sub-screens
// with recording screens, down to a dialog closed with no sub-screen to bring back; and the touch
// kit, which stands only over the running fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "input/PlimArvexController.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Gui.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "screens/PlimDefaultBattleGUI.h"
#include "screens/PlimDefaultPauseScreen.h"
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"
#include "support/game/MenuRoad.h"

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
    void TapStart() { Tap(*start); }
    void Tap(const InputReferences& button) {
        game.Script(1).Hold(button, InputSample(true));
        game.RunFrames(1);
        game.Script(1).Release(button);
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

// The question opens on the answer that keeps the battle, over the page dimmed behind it.
TEST_F(PauseOverTheSampleBattleTest, TheLeaveQuestionOpensOnStayOverTheDimmedPage) {
    TapStart();
    PlimDefaultPauseScreen* menu = Menu();
    ASSERT_NE(menu, nullptr);
    Press(*menu, "ShowBackToMenuConfirmationDialog");
    const platform::SceneObject* selected = PlimArvex::eventSystem->currentSelectedGameObject();
    ASSERT_NE(selected, nullptr);
    EXPECT_EQ(selected->name, "Stay");

    // Drawn after every widget of the page, the dialog's first item is a dark veil over the canvas.
    const platform::UiDrawList list = PlimArvex::canvas->BuildDrawList();
    const auto* veil = menu->backToMenuConfirmationDialog->GetComponent<platform::Image>();
    ASSERT_NE(veil, nullptr);
    EXPECT_EQ(veil->rectTransform()->worldRect(), (platform::UiRect{0, 0, list.size.x, list.size.y}));
    EXPECT_GT(veil->color.a, 0.4f);
    EXPECT_LT(veil->color.r + veil->color.g + veil->color.b, 0.3f);
    const platform::UiRect resume =
        menu->screens[0]->transform()->Find("Resume")->gameObject()->GetComponent<platform::RectTransform>()->worldRect();
    int lastPageItem = -1, veilItem = -1;
    for (int i = 0; i < static_cast<int>(list.items.size()); ++i) {
        if (list.items[i].rect == resume) lastPageItem = i;
        if (list.items[i].rect == veil->rectTransform()->worldRect() && list.items[i].color.a == veil->color.a) veilItem = i;
    }
    EXPECT_GT(veilItem, lastPageItem) << "the veil lies over the page";

    // Confirm answers the question with Stay: the page is back and the battle still paused.
    game.RunFrames(1);  // the question reads no press from the frame it opened in
    Tap(*PlimArvex::GetPlayer1Controller()->GetInputReference(PlimArvex::config->inputOptions.confirmButton));
    EXPECT_FALSE(menu->confirmationVisible);
    EXPECT_TRUE(PlimArvex::isPaused());
    EXPECT_NE(PlimArvex::gameEngine.get(), nullptr);
}

// The kit over the same battle on a touch screen: drawn while the fight runs, with each button's
// attack named at a size read at 720 lines; gone under the pause menu and back on resuming.
class TouchKitOverTheSampleBattleTest : public PauseOverTheSampleBattleTest {
protected:
    void SetUp() override {
        platform::Input::devices().multiTouchSupported = true;
        auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
        config->gameGUI->battleGUI = ScreenTemplate("screens/battle-hud.json");
        config->inputOptions.inputManagerType = InputManagerType::TouchKit;
        config->inputOptions.touchKitPrefab = platform::AssetHandle<platform::Template>("input/touch-kit.json");
        config->roundOptions->totalRounds = 1;
        game.Boot(config);
        PlimArvex::SetCPU(1, false);
        for (int frame = 0; frame < 900 && !PlimArvex::gameRunning; ++frame) game.RunFrames(1);
        ASSERT_TRUE(PlimArvex::gameRunning) << "the sample battle never began";
        hud = dynamic_cast<PlimDefaultBattleGUI*>(PlimArvex::battleGUI.get());
        start = PlimArvex::GetPlayer1Controller()->GetInputReference(CommandInput::Start);
        ASSERT_NE(start, nullptr);
        ASSERT_TRUE(PlimArvex::touchKitInstance);
    }

    // The labels the kit drew in the last frame, with their text size.
    static std::vector<std::pair<std::string, int>> KitLabels() {
        std::vector<std::pair<std::string, int>> labels;
        for (const platform::GuiCommand& command : platform::Gui::Commands())
            if (command.kind == platform::GuiCommand::Kind::Label) labels.emplace_back(command.text, command.style.fontSize);
        return labels;
    }
};

TEST_F(TouchKitOverTheSampleBattleTest, TheKitStandsOnlyOverTheRunningFight) {
    game.RunFrames(1);
    EXPECT_TRUE(PlimArvex::touchKitInstance->activeSelf());
    const auto labels = KitLabels();
    for (const char* attack : {"Jab", "Straight", "Hook", "Short Kick", "Mid Kick", "Roundhouse", "Pause"}) {
        const auto found = std::find_if(labels.begin(), labels.end(), [&](const auto& label) { return label.first == attack; });
        ASSERT_NE(found, labels.end()) << attack;
        EXPECT_GE(found->second, 16) << attack << ": text pixels at 720 lines";
    }

    TapStart();
    ASSERT_TRUE(PlimArvex::isPaused());
    EXPECT_FALSE(PlimArvex::touchKitInstance->activeSelf()) << "not over the pause menu";
    EXPECT_TRUE(KitLabels().empty());
    TapStart();
    ASSERT_FALSE(PlimArvex::isPaused());
    EXPECT_TRUE(PlimArvex::touchKitInstance->activeSelf());

    MenuRoad road(game);
    ASSERT_TRUE(road.DecideBattle(true));
    ASSERT_NE(road.WaitFor<PlimDefaultVersusModeAfterBattleScreen>(), nullptr);
    game.RunFrames(1);
    EXPECT_FALSE(PlimArvex::touchKitInstance->activeSelf()) << "not over the after-battle menu";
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
