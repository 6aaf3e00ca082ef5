// Start-up from real configurations: what it builds, what it sets, and how it starts.
#include <gtest/gtest.h>

#include <fstream>

#include "input/PlimArvexController.h"
#include "match/FirstScene.h"
#include "match/ScreenSwitching.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/TouchInputModule.h"
#include "screens/PlimArvexScreen.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

// Boots the real sample configuration, so a warning or error from any content it loads at start-up
// fails the test as well.
TEST(StartUpTest, TheSampleGameBootsHeadlessOntoItsIntroWithSeat2ForTheCpu) {
    GameHarness harness(SourceDir() / "assets");
    harness.Boot("config/global.json");
    harness.RunFrames(120);

    EXPECT_EQ(harness.log().Count(LogLevel::Warning), 0);
    EXPECT_EQ(harness.log().Count(LogLevel::Error), 0);
    ASSERT_TRUE(PlimArvex::currentScreen);
    EXPECT_EQ(PlimArvex::currentScreen->gameObject()->name, "IntroScreen");
    EXPECT_EQ(platform::Scene::Find("Player1"), nullptr) << "no battle before the menus";
    EXPECT_FALSE(PlimArvex::GetCPU(1));
    EXPECT_TRUE(PlimArvex::GetCPU(2));
    // The counter advances once for each frame run and starts from zero, so 120 frames give
    // exactly 120.
    EXPECT_EQ(PlimArvex::currentNetworkFrame, 120);
    // The fixed step is the inverse of the frame rate, so an fps of 60 would give 1/60 of a second
    // for each step.
    EXPECT_EQ(platform::Time::fixedDeltaTime(), 1.0f / PlimArvex::config->fps);
    EXPECT_EQ(platform::Time::timeScale(), PlimArvex::config->gameSpeed);
    EXPECT_EQ(platform::Time::targetFrameRate(), PlimArvex::config->fps);
    EXPECT_EQ(PlimArvex::GetPlayer1Controller()->player(), 1);
    EXPECT_EQ(PlimArvex::GetPlayer2Controller()->player(), 2);
    // Each configured input of player 1 must have its own reference in the controller, with none
    // dropped or added.
    EXPECT_EQ(PlimArvex::GetPlayer1Controller()->inputReferences().size(), PlimArvex::config->player1_Inputs.size());
    EXPECT_NE(PlimArvex::config->selectedLanguage.get(), nullptr);
    EXPECT_TRUE(PlimArvex::isAiAddonInstalled) << "the rule-based CPU ships with the game";
    EXPECT_FALSE(PlimArvex::isKeyMapInstalled);
    EXPECT_FALSE(PlimArvex::isNetworkAddonInstalled);
}

TEST(StartUpTest, AQuickStartPassesThroughTheLoadingScreenIntoABattleAgainstTheCpu) {
    GameHarness harness(SourceDir() / "assets");
    harness.Boot("config/cpu-vs-cpu.json");

    ASSERT_NE(PlimArvex::currentScreen.get(), nullptr);
    EXPECT_EQ(PlimArvex::currentScreen->ClassName(), std::string("PlimDefaultLoadingBattleScreen"));
    // No frame has run yet: the loading screen is up and the fighters must not exist. They are
    // looked for again after 300 frames, which leaves the loading screen time to finish.
    EXPECT_EQ(platform::Scene::Find("Player1"), nullptr);
    harness.RunFrames(300);
    EXPECT_EQ(harness.log().Count(LogLevel::Error), 0);
    EXPECT_NE(platform::Scene::Find("Player1"), nullptr);
    EXPECT_NE(platform::Scene::Find("Player2"), nullptr);
}

// Builds the configuration by hand, so the values that must travel from the canvas settings to the
// scaler component are all visible here.
TEST(StartUpTest, TheUserInterfaceRootAndTheDebugTexts) {
    GameHarness harness;
    auto config = std::make_shared<PlimGlobalInfo>();
    config->gameGUI = GameGUI{};
    config->gameGUI->useCanvasScaler = true;
    config->gameGUI->canvasScaler.scaleMode = platform::CanvasScaleSettings::ScaleMode::ScaleWithScreenSize;
    config->gameGUI->canvasScaler.screenMatchMode = platform::CanvasScaleSettings::ScreenMatchMode::Shrink;
    config->gameGUI->canvasScaler.matchWidthOrHeight = 0.5f;
    config->gameGUI->canvasScaler.referenceResolution = {1280, 720};
    config->debugOptions.debugMode = true;
    harness.Boot(config);

    platform::SceneObject* group = platform::Scene::Find("CanvasGroup");
    platform::SceneObject* canvas = platform::Scene::Find("Canvas");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->transform().parent(), &group->transform());
    // The shared pointers must refer to the very components on the objects found by name, not to a
    // second set elsewhere in the scene.
    EXPECT_EQ(PlimArvex::canvasGroup.get(), group->GetComponent<platform::CanvasGroup>());
    EXPECT_EQ(PlimArvex::canvas.get(), canvas->GetComponent<platform::Canvas>());
    EXPECT_EQ(PlimArvex::eventSystem.get(), canvas->GetComponent<platform::EventSystem>());
    EXPECT_EQ(PlimArvex::graphicRaycaster.get(), canvas->GetComponent<platform::GraphicRaycaster>());
    EXPECT_TRUE(PlimArvex::touchInputModule->forceModuleActive);
    EXPECT_TRUE(PlimArvex::touchInputModule->isActive());
    const auto* scaler = canvas->GetComponent<platform::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->scaleMode, platform::CanvasScaler::ScaleMode::ScaleWithScreenSize);
    EXPECT_EQ(scaler->screenMatchMode, platform::CanvasScaler::ScreenMatchMode::Shrink);
    // The configuration above leaves the unit unset, so this checks a default, unlike the fields
    // around it.
    EXPECT_EQ(scaler->physicalUnit, platform::CanvasScaler::Unit::Points);
    EXPECT_EQ(scaler->matchWidthOrHeight, 0.5f);
    EXPECT_EQ(scaler->referenceResolution, glm::vec2(1280, 720));

    // The debug texts are laid out for 1280 by 720 and scaled to the real screen, so the expected
    // offsets are derived from its size rather than fixed.
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    for (const char* name : {"Debugger1", "Debugger2"}) {
        SCOPED_TRACE(name);
        platform::SceneObject* object = platform::Scene::Find(name);
        ASSERT_NE(object, nullptr);
        const auto* text = object->GetComponent<platform::ScreenText>();
        EXPECT_EQ(text->text, "Debug mode");
        EXPECT_TRUE(text->color == (platform::Color{1, 1, 0.85f, 1}));
        EXPECT_TRUE(text->outline == (platform::Color{0, 0, 0, 1}));
        EXPECT_TRUE(text->richText);
        EXPECT_TRUE(text->enabled);  // debug mode is on
        // At a height of 720 this is 570, and at 1080 it is 1.5 * 570 = 855. The comparison is
        // exact, so reordering the division and the multiplication here could change the rounding.
        EXPECT_EQ(text->pixelOffset.y, height / 720 * 570);
    }
    EXPECT_EQ(PlimArvex::debugger1->pixelOffset.x, width / 1280 * 55);
    EXPECT_EQ(PlimArvex::debugger1->anchor, platform::TextAnchor::UpperLeft);
    // The two texts mirror each other, as 1225 is 1280 - 55. On a screen 1920 wide they stand at
    // 82.5 and 1837.5, each 82.5 from its own edge.
    EXPECT_EQ(PlimArvex::debugger2->pixelOffset.x, width / 1280 * 1225);
    EXPECT_EQ(PlimArvex::debugger2->anchor, platform::TextAnchor::UpperRight);
    EXPECT_EQ(PlimArvex::debugger2->alignment, platform::TextAlignment::Right);

    // Switching debug mode off during play has to hide the texts that already exist.
    PlimArvex::SetDebugMode(false);
    EXPECT_FALSE(PlimArvex::debugger1->enabled);
    EXPECT_FALSE(PlimArvex::debugger2->enabled);
}

// An fps of 0 cannot give a step length, since that would be 1 / 0, so Boot has to leave the time
// scale, the target rate and the step as they were.
TEST(StartUpTest, AnFpsOfZeroLeavesTheEngineTimingAlone) {
    GameHarness harness;
    // Time is shared by the whole process, so the scale gets a known value first. It also differs
    // from the configured 0.5, otherwise the check after Boot could not tell whether the speed was
    // applied.
    platform::Time::SetTimeScale(1);
    const int targetBefore = platform::Time::targetFrameRate();
    const float stepBefore = platform::Time::fixedDeltaTime();
    auto config = std::make_shared<PlimGlobalInfo>();
    config->fps = 0;
    config->gameSpeed = 0.5f;
    harness.Boot(config);
    EXPECT_EQ(platform::Time::timeScale(), 1);
    EXPECT_EQ(platform::Time::targetFrameRate(), targetBefore);
    EXPECT_EQ(platform::Time::fixedDeltaTime(), stepBefore);

    // Leaving a paused game ends the pause all the same, or the next battle would stand frozen.
    PlimArvex::PauseGame(true);
    ScreenSwitching::StartMainMenuScreen(0);
    // The pause ends at the configured game speed, not at the 1 that stood before it.
    EXPECT_EQ(platform::Time::timeScale(), 0.5f);
}

TEST(StartUpTest, StartingAtOnceSkipsTheMenusWithTheStoredCharactersAndSeats) {
    struct Case {
        bool training;
        GameMode mode;
    };
    // The training flag alone decides the mode, so both settings run through the same start with
    // everything else equal.
    for (const Case& c : {Case{false, GameMode::VersusMode}, Case{true, GameMode::TrainingRoom}}) {
        GameHarness harness;
        // The configuration only refers to these two, so they have to stay alive for as long as
        // the game uses them.
        PlimCharacterInfo kaito, mira;
        for (PlimCharacterInfo* character : {&kaito, &mira}) character->characterPrefab = ScreenTemplate("fighter/rook-model.json");
        auto config = std::make_shared<PlimGlobalInfo>();
        config->debugOptions.startGameImmediately = true;
        config->debugOptions.trainingMode = c.training;
        config->p1CharStorage = DataRef<PlimCharacterInfo>("characters/kaito.json", &kaito);
        config->p2CharStorage = DataRef<PlimCharacterInfo>("characters/mira.json", &mira);
        // Only the second seat is given to the CPU. Seat 1 is checked below to be sure the setting
        // does not spill over.
        config->p2CPUControl = true;
        harness.Boot(config);

        EXPECT_EQ(PlimArvex::gameMode, c.mode);
        // Comparing addresses shows that the stored character itself is in the seat, not one that
        // merely looks like it.
        EXPECT_EQ(PlimArvex::GetPlayer1(), &kaito);
        EXPECT_EQ(PlimArvex::GetPlayer2(), &mira);
        EXPECT_FALSE(PlimArvex::GetCPU(1));
        EXPECT_TRUE(PlimArvex::GetCPU(2));
        // Past the intro and the menus to the loading-battle worker, which without its screen builds
        // the battle at once (and stops at the missing stage).
        EXPECT_FALSE(harness.log().Contains(LogLevel::Error, "Main Menu Screen not found!"));
        // A missing loading screen is logged as information, not as an error, because the start
        // goes on without it.
        EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "Loading Battle Screen not found!"));
        EXPECT_NE(PlimArvex::gameEngine, nullptr);
        EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "No stage selected."));
    }
}

// The launcher ends with an error then (tests/match/launcher-events.sh): there is no game to start.
TEST(StartUpTest, ABrokenConfigurationIsReportedAndGivesNoGame) {
    const auto root = ScratchDir();
    std::filesystem::create_directories(root / "config");
    std::ofstream(root / "config" / "broken.json") << "{\n  \"fps\": 60,\n  \"gameName\": \n}\n";
    // The harness takes the scratch directory as its root, which is how the relative path below
    // finds the file just written.
    GameHarness harness(root);
    EXPECT_EQ(LoadFirstSceneConfig("config/broken.json"), nullptr);
    EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "config/broken.json:4:1"));
}

}  // namespace
}  // namespace arvex::test
