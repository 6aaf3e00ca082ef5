// The screens around a versus match: the loading screen's fill and timing, the after-battle
// screen's first press and cancel, the versus choices, and the sample game's templates.
#include <gtest/gtest.h>

#include <string>

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetAnimator.h"
#include "screens/PlimDefaultArvexScreen.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimVersusModeScreen.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::LogLevel;
using Kind = platform::RecordingAudioDevice::Kind;

platform::RecordingAudioDevice& Device() {
    return dynamic_cast<platform::RecordingAudioDevice&>(platform::AudioDevice::Current());
}

ScreenSound Sound(const std::string& name) {
    ScreenSound sound(name);
    sound.Fill(std::make_shared<platform::AudioClip>(name));
    return sound;
}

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
        config->stages[0].screenshot = platform::AssetHandle<platform::Texture>("platform/ui/pictures/icon.png");
        config->selectedStage.Select(&config->stages[0]);
        PlimArvex::SetCPU(2, false);
    }

    static std::string Shown() {
        PlimArvexScreen* screen = PlimArvex::currentScreen.get();
        return screen && !screen->gameObject()->pendingDestroy() ? screen->gameObject()->name : "";
    }

    GameHarness game;
    PlimGlobalInfo* config = nullptr;
};

TEST_F(VersusScreensTest, TheLoadingScreenShowsWhoIsChosenAndStartsTheBattleAfterThreeSeconds) {
    config->player1Character.Select(config->characters[1].get());  // nobody for player 2
    PlimArvex::gameMode = GameMode::VersusMode;
    ScreenSwitching::StartLoadingBattleScreen(0);
    auto* screen = dynamic_cast<PlimDefaultLoadingBattleScreen*>(PlimArvex::currentScreen.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->namePlayer1->text, "Kai");
    EXPECT_EQ(screen->namePlayer2->text, "");
    EXPECT_EQ(screen->portraitPlayer2->sprite, nullptr);
    EXPECT_EQ(screen->nameStage->text, "Yard");
    EXPECT_NE(screen->screenshotStage->sprite, nullptr);
    EXPECT_TRUE(screen->screenshotStage->GetComponent<platform::WidgetAnimator>()->enabled);

    game.RunFrames(179);
    EXPECT_FALSE(PlimArvex::gameEngine);
    game.RunFrames(1);
    EXPECT_TRUE(PlimArvex::gameEngine);
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "No character selected for player 2."));
}

TEST_F(VersusScreensTest, InStoryModeTheStageScreenshotStandsStill) {
    PlimArvex::gameMode = GameMode::StoryMode;
    ScreenSwitching::StartLoadingBattleScreen(0);
    auto* screen = dynamic_cast<PlimDefaultLoadingBattleScreen*>(PlimArvex::currentScreen.get());
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(screen->screenshotStage->GetComponent<platform::WidgetAnimator>()->enabled);
}

// The music and load sound hold only their clip: a screen left at once still has them start.
TEST_F(VersusScreensTest, AScreensDelayedMusicPlaysEvenWhenTheScreenIsHiddenFirst) {
    const ScreenSound music = Sound("menu/theme.wav");
    for (bool hideEarly : {false, true}) {
        SCOPED_TRACE(hideEarly ? "hidden early" : "kept");
        Device().calls.clear();
        auto* screen = platform::Scene::CreateObject("Menu")->AddComponent<PlimDefaultArvexScreen>();
        screen->sounds.music = music;
        screen->OnShow();
        if (hideEarly) ScreenSwitching::HideScreen(screen);
        game.RunFrames(5);
        EXPECT_EQ(Plays(Kind::Play, "menu/theme.wav"), 0) << "0.1 s is six steps";
        game.RunFrames(1);
        EXPECT_EQ(Plays(Kind::Play, "menu/theme.wav"), 1);
        PlimArvex::StopMusic();
    }
}

TEST_F(VersusScreensTest, TheAfterBattleScreenSelectsOnTheFirstConfirmAndCancelsToTheMainMenu) {
    ScreenSwitching::StartVersusModeAfterBattleScreen();
    ASSERT_EQ(Shown(), "After Battle");
    game.RunFrames(1);
    auto* rematch = platform::Scene::CreateObject("Rematch", PlimArvex::currentScreen->transform());
    rematch->AddComponent<platform::RectTransform>();
    int clicks = 0;
    rematch->AddComponent<platform::Button>()->onClick = platform::BoundAction([&clicks] { ++clicks; });
    EXPECT_EQ(PlimArvex::eventSystem->currentSelectedGameObject(), nullptr);

    auto& script = game.Script(1);
    const auto press = [&](CommandInput button) {
        for (InputReferences& reference : config->player1_Inputs)
            if (reference.inputType == InputType::Button && reference.engineRelatedButton == button)
                script.Hold(reference, InputSample(true));
        game.RunFrames(3);
        for (InputReferences& reference : config->player1_Inputs) script.Release(reference);
        game.RunFrames(2);
    };
    press(CommandInput::Button1);
    EXPECT_EQ(PlimArvex::eventSystem->currentSelectedGameObject(), rematch);
    EXPECT_EQ(clicks, 0);

    press(CommandInput::Button2);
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
    config->gameGUI->defaultFadeDuration = 0;
    for (const Case& row : cases) {
        SCOPED_TRACE(row.operation);
        auto* screen = platform::Scene::CreateObject("Versus")->AddComponent<PlimVersusModeScreen>();
        screen->FindOperation(row.operation)->invoke({});
        EXPECT_EQ(PlimArvex::gameMode, GameMode::VersusMode);
        EXPECT_EQ(PlimArvex::GetCPU(1), row.cpu1);
        EXPECT_EQ(PlimArvex::GetCPU(2), row.cpu2);
        EXPECT_EQ(Shown(), "Character Selection");
        game.RunFrames(1);
    }
}

TEST(SampleScreensTest, TheSampleTemplatesLoadWithEveryButtonBound) {
    GameHarness game(SourceDir() / "assets");
    auto config = std::make_shared<PlimGlobalInfo>();
    config->gameGUI = GameGUI{};
    game.Boot(config);
    game.log().Clear();
    for (const char* name : {"screens/versus-mode.json", "screens/loading-battle.json", "screens/after-battle.json",
                             "screens/battle-hud.json"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(ScreenSwitching::ShowScreen(ScreenTemplate(name)));
        for (platform::Button* button : PlimArvex::currentScreen->gameObject()->GetComponentsInChildren<platform::Button>())
            EXPECT_TRUE(static_cast<bool>(button->onClick)) << button->gameObject()->name;
        ScreenSwitching::HideScreen(PlimArvex::currentScreen.get());
        game.RunFrames(1);
    }
    EXPECT_EQ(game.log().Count(LogLevel::Warning), 0);
    EXPECT_EQ(game.log().Count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace arvex::test
