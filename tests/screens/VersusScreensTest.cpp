// The screens around a versus match: the loading screen's fill and timing, the after-battle
// screen's first press and cancel, the versus choices, and the sample menus' margins.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetAnimator.h"
#include "platform/ui/WidgetEvent.h"
#include "screens/PlimDefaultArvexScreen.h"
#include "screens/PlimDefaultCharacterSelectionScreen.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimVersusModeScreen.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::LogLevel;
using Kind = platform::RecordingAudioDevice::Kind;

// Throws std::bad_cast when the current device is not a recording one. The reference is to the
// live device, so clearing its calls affects later counts too.
platform::RecordingAudioDevice& Device() {
    return dynamic_cast<platform::RecordingAudioDevice&>(platform::AudioDevice::Current());
}

ScreenSound Sound(const std::string& name) {
    ScreenSound sound(name);
    sound.Fill(std::make_shared<platform::AudioClip>(name));
    return sound;
}

// The kind matters because music is recorded as Play and not as PlayOnce, so the same clip name
// can be counted separately for each.
int Plays(Kind kind, const std::string& clip) {
    int count = 0;
    for (const auto& call : Device().calls) count += call.kind == kind && call.clip == clip;
    return count;
}

class VersusScreensTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot("screens/global.json");
        config = PlimArvex::config.get();
        config->gameGUI->loadingBattleScreen = ScreenTemplate("screens/loading-battle.json");
        // The stage gets a picture so that the loading screen has something to show, and it is
        // selected before each test because the loading screen takes its name and screenshot from
        // the chosen stage.
        config->stages[0].screenshot = platform::AssetHandle<platform::Texture>("platform/ui/pictures/icon.png");
        config->selectedStage.Select(&config->stages[0]);
        PlimArvex::SetCPU(2, false);
    }

    static std::string Shown() {
        PlimArvexScreen* screen = PlimArvex::currentScreen.get();
        // The current screen may already be marked for destruction. It counts as none here, so a
        // test does not mistake a screen on its way out for the one shown.
        return screen && !screen->gameObject()->pendingDestroy() ? screen->gameObject()->name : "";
    }

    GameHarness game;
    PlimGlobalInfo* config = nullptr;
};

TEST_F(VersusScreensTest, TheLoadingScreenShowsWhoIsChosenAndStartsTheBattleAfterThreeSeconds) {
    config->player1Character.Select(config->characters[1].get());  // nobody for player 2
    PlimArvex::gameMode = GameMode::VersusMode;
    // The screen is fetched straight after this call without running a frame, so it must be
    // current, with its texts and pictures filled in, as soon as the call returns.
    ScreenSwitching::StartLoadingBattleScreen(0);
    auto* screen = dynamic_cast<PlimDefaultLoadingBattleScreen*>(PlimArvex::currentScreen.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->namePlayer1->text, "Kai");
    EXPECT_EQ(screen->namePlayer2->text, "");
    EXPECT_EQ(screen->portraitPlayer2->sprite, nullptr);
    EXPECT_EQ(screen->nameStage->text, "Yard");
    EXPECT_NE(screen->screenshotStage->sprite, nullptr);
    EXPECT_TRUE(screen->screenshotStage->GetComponent<platform::WidgetAnimator>()->enabled);

    // At 60 steps a second, three seconds are 180 frames. After 179 the start has not been tried,
    // and frame 180 tries it, so the two checks pin the delay to a single frame.
    game.RunFrames(179);
    EXPECT_FALSE(game.log().Contains(LogLevel::Error, "No character selected for player 2."));
    game.RunFrames(1);
    // Nobody for player 2 cannot play: no battle is built, the main menu comes back instead.
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "No character selected for player 2."));
    EXPECT_FALSE(PlimArvex::gameEngine);
    EXPECT_EQ(Shown(), "Main Menu");
}

TEST_F(VersusScreensTest, InStoryModeTheStageScreenshotStandsStill) {
    PlimArvex::gameMode = GameMode::StoryMode;
    ScreenSwitching::StartLoadingBattleScreen(0);
    auto* screen = dynamic_cast<PlimDefaultLoadingBattleScreen*>(PlimArvex::currentScreen.get());
    ASSERT_NE(screen, nullptr);
    // Same widget as in the versus test above, where its animator is on; the game mode is what
    // makes the difference.
    EXPECT_FALSE(screen->screenshotStage->GetComponent<platform::WidgetAnimator>()->enabled);
}

// The music and load sound hold only their clip: a screen left at once still has them start.
TEST_F(VersusScreensTest, AScreensDelayedMusicPlaysEvenWhenTheScreenIsHiddenFirst) {
    const ScreenSound music = Sound("menu/theme.wav");
    for (bool hideEarly : {false, true}) {
        SCOPED_TRACE(hideEarly ? "hidden early" : "kept");
        // Each pass counts from an empty record; otherwise the music of the first pass would make
        // the check for 0 plays fail in the second.
        Device().calls.clear();
        auto* screen = platform::Scene::CreateObject("Menu")->AddComponent<PlimDefaultArvexScreen>();
        screen->sounds.music = music;
        screen->OnShow();
        // Hidden right after opening, before any frame has run, so the delayed start is still
        // pending when the screen goes.
        if (hideEarly) ScreenSwitching::HideScreen(screen);
        game.RunFrames(5);
        EXPECT_EQ(Plays(Kind::Play, "menu/theme.wav"), 0) << "0.1 s is six steps";
        game.RunFrames(1);
        EXPECT_EQ(Plays(Kind::Play, "menu/theme.wav"), 1);
        // Ends the music of this pass so that the next one does not begin with it playing.
        PlimArvex::StopMusic();
    }
}

TEST_F(VersusScreensTest, TheAfterBattleScreenSelectsOnTheFirstConfirmAndCancelsToTheMainMenu) {
    ScreenSwitching::StartVersusModeAfterBattleScreen();
    ASSERT_EQ(Shown(), "After Battle");
    game.RunFrames(1);
    // The button is added after the screen has opened and run a frame, so it was not there to be
    // selected on opening. That leaves the selection empty for the first confirm.
    auto* rematch = platform::Scene::CreateObject("Rematch", PlimArvex::currentScreen->transform());
    rematch->AddComponent<platform::RectTransform>();
    int clicks = 0;
    rematch->AddComponent<platform::Button>()->onClick = platform::BoundAction([&clicks] { ++clicks; });
    EXPECT_EQ(PlimArvex::eventSystem->currentSelectedGameObject(), nullptr);

    auto& script = game.Script(1);
    // Three frames let the press be seen. Everything is then released for two more, so that a
    // following press counts as a new one.
    const auto press = [&](CommandInput button) {
        for (InputReferences& reference : config->player1_Inputs)
            if (reference.inputType == InputType::Button && reference.engineRelatedButton == button)
                script.Hold(reference, InputSample(true));
        game.RunFrames(3);
        for (InputReferences& reference : config->player1_Inputs) script.Release(reference);
        game.RunFrames(2);
    };
    // With nothing selected, the confirm is used up by selecting "Rematch", which is why the click
    // count stays at 0.
    press(CommandInput::Button1);
    EXPECT_EQ(PlimArvex::eventSystem->currentSelectedGameObject(), rematch);
    EXPECT_EQ(clicks, 0);

    press(CommandInput::Button2);
    // One second of frames gives the change to the main menu time to finish before the screen is
    // checked.
    game.RunFrames(60);
    EXPECT_EQ(Shown(), "Main Menu");
}

TEST_F(VersusScreensTest, EachVersusChoiceSetsTheSeatsAndOpensCharacterSelection) {
    struct Case {
        const char* operation;
        bool cpu1;
        bool cpu2;
    };
    const Case cases[] = {{"SelectPlayerVersusPlayer", false, false},
                          {"SelectPlayerVersusCpu", false, true},
                          {"SelectCpuVersusCpu", true, true}};
    // Without a fade the next screen is up as soon as the operation returns, so the check below
    // needs no frames in between.
    config->gameGUI->defaultFadeDuration = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.operation);
        auto* screen = platform::Scene::CreateObject("Versus")->AddComponent<PlimVersusModeScreen>();
        // Looked up by name, the way a widget template reaches it, so the test also fails if the
        // operation is renamed or no longer registered.
        screen->FindOperation(row.operation)->invoke({});
        EXPECT_EQ(PlimArvex::gameMode, GameMode::VersusMode);
        EXPECT_EQ(PlimArvex::GetCPU(1), row.cpu1);
        EXPECT_EQ(PlimArvex::GetCPU(2), row.cpu2);
        EXPECT_EQ(Shown(), "Character Selection");
        game.RunFrames(1);
    }
}

// A template reaches every signature of the selection operations: a touch "select hovered", one
// player's back button, a slot for a given player.
TEST_F(VersusScreensTest, CharacterSelectionWidgetsBindEachSignatureOfItsOperations) {
    PlimArvex::gameMode = GameMode::VersusMode;
    // The test uses slots 0 and 1, so it stops here if the fixture has fewer characters instead of
    // reading past the end.
    ASSERT_GE(config->characters.size(), 2u);
    auto* screen = platform::Scene::CreateObject("Character Selection")->AddComponent<PlimDefaultCharacterSelectionScreen>();
    screen->OnShow();
    auto* button = platform::Scene::CreateObject("Button", screen->transform())->AddComponent<platform::Button>();
    const auto click = [&](const char* call, std::vector<int> args) {
        platform::WidgetEvent event;
        event.call = call;
        event.args = std::move(args);
        auto bound = platform::BindWidgetEvent(*button, "onClick", event, platform::OperationTarget::Parameter::None);
        // ASSERT_TRUE leaves the lambda and not the test, so a call that does not bind is reported
        // and skipped, and the remaining clicks still run.
        ASSERT_TRUE(bound) << call;
        bound(platform::OperationArgument{});
    };
    click("TrySelectCharacter", {});  // player 1 takes the slot its cursor is on, the first
    EXPECT_EQ(PlimArvex::GetPlayer1(), config->characters[0].get());
    click("TryDeselectCharacter", {1});
    EXPECT_EQ(PlimArvex::GetPlayer1(), nullptr);
    // The arguments are the slot and then the player: slot 1 for player 2 gives characters[1]. A
    // single argument to TryDeselectCharacter is the player.
    click("TrySelectCharacter", {1, 2});
    EXPECT_EQ(PlimArvex::GetPlayer2(), config->characters[1].get());
    // A slot of -1 means no character, so this takes back player 2's choice.
    click("SelectOption", {-1, 2});
    EXPECT_EQ(PlimArvex::GetPlayer2(), nullptr);
}

// Every control of the sample menus keeps a margin from the screen's edges and leaves the strip
// along the bottom free for the key legend.
TEST(SampleScreensTest, MenuControlsKeepOffTheEdgesAndTheBottomStrip) {
    constexpr float kMargin = 16;
    constexpr float kBottomStrip = 40;
    GameHarness game(SourceDir() / "assets");
    game.Boot("config/global.json");
    const glm::vec2 size = PlimArvex::canvas->size();
    // The limits depend on this size: a control must lie between 16 and 1264 across and between 40
    // and 704 up, with y counted from the bottom edge.
    ASSERT_EQ(size, glm::vec2(1280, 720));
    for (const char* name : {"screens/main-menu.json", "screens/options.json", "screens/credits.json",
                             "screens/versus-mode.json", "screens/character-selection.json",
                             "screens/stage-selection.json", "screens/after-battle.json", "screens/pause.json",
                             "screens/continue.json", "screens/network-game.json", "screens/host-game.json",
                             "screens/join-game.json", "screens/connection-lost.json"}) {
        platform::SceneObject* screen = platform::Scene::Instantiate(name, PlimArvex::canvas->transform());
        ASSERT_NE(screen, nullptr) << name;
        // The layout has to be worked out before worldRect() is read, because the screen was
        // created a moment ago and no frame has run since.
        PlimArvex::canvas->UpdateLayout();
        for (platform::Selectable* control : screen->GetComponentsInChildren<platform::Selectable>(true)) {
            const platform::UiRect r = control->GetComponent<platform::RectTransform>()->worldRect();
            const bool clear = r.x >= kMargin && r.x + r.width <= size.x - kMargin && r.y >= kBottomStrip &&
                               r.y + r.height <= size.y - kMargin;
            EXPECT_TRUE(clear) << name << ": " << control->gameObject()->name << " at (" << r.x << ", " << r.y << ") "
                               << r.width << " x " << r.height;
        }
        platform::Scene::Destroy(screen);
        // Lets the destroyed screen go before the next one is placed on the same canvas.
        game.RunFrames(1);
    }
}

}  // namespace
}  // namespace arvex::test
