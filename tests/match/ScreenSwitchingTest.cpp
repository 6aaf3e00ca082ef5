// Screen switches through the real manager: the missing-template fall-backs with their exact lines,
// fade timing, building and leaving a battle.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fighter/PlimControlsScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"
#include "platform/net/Ads.h"
#include "platform/render/Shader.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "presentation/PlimCameraFade.h"
#include "presentation/PlimCameraScript.h"
#include "screens/PlimArvexScreen.h"
#include "screens/PlimBattleGUI.h"
#include "screens/PlimStoryModeScreen.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

// Lines compares whole texts, so this suffix, leading space included, has to match the logged line
// to the letter.
const std::string kHint = " Make sure you have set the prefab correctly in the Global Editor";

// Adds nothing to its base. It gives the type registry a story screen under a name of its own, and
// the tests reach it through PlimStoryModeScreen and its GoToNextScreen.
class TestStoryScreen : public PlimStoryModeScreen {};

class ScreenSwitchingTest : public ::testing::Test {
protected:
    // The screen type is registered before Boot, so it is known by the time any template is
    // loaded. The config pointer can only be taken afterwards, once the booted game holds its
    // configuration.
    void SetUp() override {
        platform::TypeRegistry::Register<TestStoryScreen>("TestStoryScreen");
        game.Boot("screens/global.json");
        config = PlimArvex::config.get();
    }

    // A reference into the live configuration: a template replaced through it is what the next
    // switch finds.
    GameGUI& gui() { return *config->gameGUI; }

    // The name of the shown screen's object, or an empty string when there is none. A screen
    // already marked for destruction counts as gone, so the result is right straight after a
    // switch, before a frame has run.
    static std::string ShownScreen() {
        PlimArvexScreen* screen = PlimArvex::currentScreen.get();
        if (screen == nullptr || screen->gameObject()->pendingDestroy()) return "";
        return screen->gameObject()->name;
    }

    // Counts entries whose level and whole text both match. Expecting exactly 1 therefore catches
    // a line that is missing, reworded, logged at another level or logged twice.
    int Lines(LogLevel level, const std::string& text) const {
        int count = 0;
        for (const auto& entry : game.log().Entries())
            if (entry.level == level && entry.text == text) ++count;
        return count;
    }

    // Makes the choices the selection screens would otherwise make: the first character for both
    // players and the first stage. Tests that need a gap in the selection call this first and then
    // clear one part.
    void SelectBattle() {
        config->player1Character.Select(config->characters[0].get());
        config->player2Character.Select(config->characters[0].get());
        config->selectedStage.Select(&config->stages[0]);
    }

    // Mutable so that the const Lines can still reach the log.
    mutable GameHarness game;
    // Borrowed from PlimArvex::config and null until SetUp has booted the game.
    PlimGlobalInfo* config = nullptr;
};

// One row of the table below: which template to take out, which switch to start, and the log line
// and screen expected from it.
struct MissingCase {
    const char* name;
    // A member pointer names the field without tying the row to one GameGUI; the loop applies it
    // to the live one. The ending is reported missing even with the authored templates, so what
    // its row takes out does not decide its result.
    ScreenTemplate GameGUI::*removed;  // the switch's own template, taken out
    std::function<void()> start;
    LogLevel level;
    std::string line;       // empty: the fall-back is silent
    std::string shownAfter; // the screen of the fall-back; empty: nothing is shown
};

// The switches run without a fade, so each one, with its whole fall-back, is finished when the
// call returns and can be checked before another frame.
TEST_F(ScreenSwitchingTest, AMissingTemplateSaysSoAtItsLevelAndFallsBack) {
    const MissingCase cases[] = {
        {"intro", &GameGUI::introScreen, [] { ScreenSwitching::StartIntroScreen(0); }, LogLevel::Info, "", "Main Menu"},
        {"main menu", &GameGUI::mainMenuScreen, [] { ScreenSwitching::StartMainMenuScreen(0); }, LogLevel::Error,
         "Main Menu Screen not found!", ""},
        {"options", &GameGUI::optionsScreen, [] { ScreenSwitching::StartOptionsScreen(0); }, LogLevel::Error,
         "Options Screen not found!", "Main Menu"},
        {"credits", &GameGUI::creditsScreen, [] { ScreenSwitching::StartCreditsScreen(0); }, LogLevel::Info,
         "Credits screen not found!", "Main Menu"},
        {"versus mode", &GameGUI::versusModeScreen, [] { ScreenSwitching::StartVersusModeScreen(0); }, LogLevel::Info,
         "Versus Mode Screen not found!", "Character Selection"},
        {"character selection", &GameGUI::characterSelectionScreen, [] { ScreenSwitching::StartCharacterSelectionScreen(0); },
         LogLevel::Error, "Character Selection Screen not found!", ""},
        {"stage selection", &GameGUI::stageSelectionScreen, [] { ScreenSwitching::StartStageSelectionScreen(0); },
         LogLevel::Error, "Stage Selection Screen not found!", ""},
        {"after battle", &GameGUI::versusModeAfterBattleScreen, [] { ScreenSwitching::StartVersusModeAfterBattleScreen(); },
         LogLevel::Info, "Versus Mode \"After Battle\" Screen not found!", "Main Menu"},
        {"continue", &GameGUI::storyModeContinueScreen, [] { ScreenSwitching::StartStoryModeContinueScreen(0); },
         LogLevel::Info, "Continue Screen not found!", "Main Menu"},
        {"game over", &GameGUI::storyModeGameOverScreen, [] { ScreenSwitching::StartStoryModeGameOverScreen(0); },
         LogLevel::Info, "Game Over Screen not found!", "Main Menu"},
        {"ending", &GameGUI::introScreen, [] { ScreenSwitching::StartStoryModeEndingScreen(0); }, LogLevel::Info,
         "Ending Screen not found!", "Credits"},
        {"network game", &GameGUI::networkGameScreen, [] { ScreenSwitching::StartNetworkGameScreen(0); }, LogLevel::Error,
         "Network Game Screen not found!", "Main Menu"},
        {"host game", &GameGUI::hostGameScreen, [] { ScreenSwitching::StartHostGameScreen(0); }, LogLevel::Error,
         "Host Game Screen not found!", "Main Menu"},
        {"join game", &GameGUI::joinGameScreen, [] { ScreenSwitching::StartJoinGameScreen(0); }, LogLevel::Error,
         "Join To Game Screen not found!", "Main Menu"},
        {"connection lost", &GameGUI::connectionLostScreen, [] { ScreenSwitching::StartConnectionLostScreen(0); },
         LogLevel::Error, "Connection Lost Screen not found!", "Main Menu"},
    };
    // A copy by value, put back at the start of each row, so that templates taken out by earlier
    // rows do not add up.
    const GameGUI authored = gui();
    for (const MissingCase& row : cases) {
        SCOPED_TRACE(row.name);
        gui() = authored;
        gui().*row.removed = ScreenTemplate();
        // Puts a known screen up first, so that a row expecting no screen shows that the old one
        // really went. The credits row has just lost its own template and starts from the main
        // menu instead.
        ScreenSwitching::ShowScreen(gui().creditsScreen.name().empty() ? gui().mainMenuScreen : gui().creditsScreen);
        game.RunFrames(1);
        // Drops whatever the set-up switch logged; the checks below count only lines of the switch
        // under test.
        game.log().Clear();

        row.start();
        // A silent fall-back must leave the log empty at every level, not just lack the one line.
        if (row.line.empty()) {
            EXPECT_TRUE(game.log().Entries().empty());
        } else {
            EXPECT_EQ(Lines(row.level, row.line + kHint), 1);
        }
        EXPECT_EQ(ShownScreen(), row.shownAfter);
        game.RunFrames(1);
    }
}

// The template is set here, so the refusal comes from the absent add-on: a warning of its own
// without the prefab hint, and then the same fall-back as for a missing template.
TEST_F(ScreenSwitchingTest, WithoutTheNetworkAddOnANetworkScreenIsRefusedForTheMainMenu) {
    gui().hostGameScreen = ScreenTemplate("screens/network.json");
    ScreenSwitching::StartHostGameScreen(0);
    EXPECT_EQ(Lines(LogLevel::Warning, "Network Addon not found!"), 1);
    EXPECT_EQ(ShownScreen(), "Main Menu");
}

// Two errors are expected: one that names the file, and the usual missing-screen line. The
// fall-back is the same as for an empty template.
TEST_F(ScreenSwitchingTest, ATemplateWithoutAScreenCountsAsMissing) {
    gui().optionsScreen = ScreenTemplate("screens/no-screen.json");
    ScreenSwitching::StartOptionsScreen(0);
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, "screens/no-screen.json"));
    EXPECT_EQ(Lines(LogLevel::Error, "Options Screen not found!" + kHint), 1);
    EXPECT_EQ(ShownScreen(), "Main Menu");
}

// Two fall-backs in a row inside one call: congratulations to ending, ending to credits. Each step
// logs its own line once, and only the last screen is left showing.
TEST_F(ScreenSwitchingTest, MissingCongratulationsGoOnToTheEndingAndThenTheCredits) {
    ScreenSwitching::StartStoryModeCongratulationsScreen(0);
    EXPECT_EQ(Lines(LogLevel::Info, "Congratulations Screen not found!" + kHint), 1);
    EXPECT_EQ(Lines(LogLevel::Info, "Ending Screen not found!" + kHint), 1);
    EXPECT_EQ(ShownScreen(), "Credits");
}

// Frames until the shown screen changes, then until the overlay is clear again.
struct FadeFrames {
    int untilSwitched = 0;
    int untilClear = 0;
};

// Both loops stop at 400 frames, so a switch that never comes fails the frame checks instead of
// hanging the test. The current screen is noted before start runs; a switch made inside the call
// gives an untilSwitched of 0.
FadeFrames MeasureSwitch(GameHarness& game, const std::function<void()>& start) {
    const PlimArvexScreen* before = PlimArvex::currentScreen.get();
    FadeFrames frames;
    start();
    while (PlimArvex::currentScreen.get() == before && frames.untilSwitched < 400) {
        game.RunFrames(1);
        ++frames.untilSwitched;
    }
    // This wait has to come second: at the very start of the fade-out the overlay can still be
    // clear, and the loop would end at once.
    while (PlimCameraFade::instance->currentColor().a > 0 && frames.untilClear < 400) {
        game.RunFrames(1);
        ++frames.untilClear;
    }
    return frames;
}

TEST_F(ScreenSwitchingTest, ASwitchFadesOutAndBackInOverHalfItsTimeEach) {
    // One GUI pass a frame moves the overlay by two steps' worth: a 1 s fade takes about 30 frames.
    const FadeFrames byDefault = MeasureSwitch(game, [] { ScreenSwitching::StartCreditsScreen(); });
    EXPECT_EQ(ShownScreen(), "Credits");
    EXPECT_NEAR(byDefault.untilSwitched, 30, 1);
    EXPECT_NEAR(byDefault.untilClear, 30, 1);

    // A switch of 1 s has 0.5 s for each half: 30 steps, at two steps a frame about 15 frames. By
    // the same sum the default's 30 frames a half come to 2 s in all.
    const FadeFrames quick = MeasureSwitch(game, [] { ScreenSwitching::StartMainMenuScreen(1); });
    EXPECT_NEAR(quick.untilSwitched, 15, 1);
    EXPECT_NEAR(quick.untilClear, 15, 1);

    ScreenSwitching::StartCreditsScreen(0);
    EXPECT_EQ(ShownScreen(), "Credits") << "a switch without a fade happens inside the call";
}

// The screen is opened with a time of 2, so its follow-up should take 1 in all, which is about 15
// frames each way. Passing the full time on would give about 30.
TEST_F(ScreenSwitchingTest, AStoryScreensFollowUpSwitchesWithHalfTheTime) {
    gui().storyModeGameOverScreen = ScreenTemplate("screens/story-screen.json");
    MeasureSwitch(game, [] { ScreenSwitching::StartStoryModeGameOverScreen(2); });
    auto* story = dynamic_cast<PlimStoryModeScreen*>(PlimArvex::currentScreen.get());
    ASSERT_NE(story, nullptr);

    const FadeFrames followUp = MeasureSwitch(game, [story] { story->GoToNextScreen(); });
    EXPECT_EQ(ShownScreen(), "Main Menu");
    EXPECT_NEAR(followUp.untilSwitched, 15, 1);
    EXPECT_NEAR(followUp.untilClear, 15, 1);
}

// Checked in two stages: what stands as soon as StartGame returns, with the canvas still
// transparent, the inputs locked and the timer paused, and what two frames of play then set going.
TEST_F(ScreenSwitchingTest, TheBattleIsBuiltUnderGameAndItsFightersStartIt) {
    SelectBattle();
    std::size_t warmed = 0;
    // The hook counts into a local variable, so it is taken out again right after the battle is
    // built, before that variable can go out of scope.
    platform::Shader::SetWarmup([&warmed](const platform::Shader&) { ++warmed; });
    ScreenSwitching::StartGame(0);
    platform::Shader::SetWarmup({});
    EXPECT_EQ(warmed, platform::Shader::All().size());

    auto* hud = dynamic_cast<PlimBattleGUI*>(PlimArvex::battleGUI.get());
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->transform()->parent(), PlimArvex::canvas->transform());
    EXPECT_EQ(PlimArvex::canvasGroup->alpha, 0);
    platform::SceneObject* battle = PlimArvex::gameEngine.get();
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->name, "Game");
    EXPECT_NE(battle->GetComponent<PlimCameraScript>(), nullptr);
    EXPECT_EQ(PlimArvex::cameraScript.get(), battle->GetComponent<PlimCameraScript>());
    std::vector<std::string> children;
    for (platform::Transform* child : battle->transform().children()) children.push_back(child->gameObject()->name);
    // Comparing the whole list fixes the order as well, and rules out any further child under the
    // battle.
    EXPECT_EQ(children, (std::vector<std::string>{"Stage", "Player1", "Player2"}));
    EXPECT_EQ(PlimArvex::p1ControlsScript->gameObject()->name, "Player1");
    EXPECT_EQ(config->currentRound, 1);
    EXPECT_TRUE(config->lockInputs);
    EXPECT_TRUE(PlimArvex::timerPaused);

    game.RunFrames(2);
    EXPECT_EQ(PlimArvex::canvasGroup->alpha, 1);
    EXPECT_TRUE(hud->isRunning);
    EXPECT_EQ(hud->player1.character, config->player1Character.get());
    bool began = false;
    for (const std::string& line : game.events()) began |= line.find("\"OnGameBegin\"") != std::string::npos;
    EXPECT_TRUE(began);
    // Every missing-prefab line ends in this hint, so one search rules them all out.
    EXPECT_FALSE(game.log().Contains(LogLevel::Error, kHint));
}

// With no stage selected the battle object and its camera exist but have no children: neither a
// stage nor the fighters were built.
TEST_F(ScreenSwitchingTest, AMissingStageStopsTheConstructionAfterTheCamera) {
    SelectBattle();
    config->selectedStage.Clear();
    game.log().Clear();
    ScreenSwitching::StartGame(0);
    EXPECT_EQ(Lines(LogLevel::Error, "No stage selected."), 1);
    ASSERT_TRUE(PlimArvex::gameEngine);
    EXPECT_NE(PlimArvex::cameraScript.get(), nullptr);
    EXPECT_TRUE(PlimArvex::gameEngine->transform().children().empty());
}

// A battle with such a fighter would stand for good and never begin.
TEST_F(ScreenSwitchingTest, AFighterThatCannotPlayIsNamedAndTheGameGoesBackToTheMainMenuInstead) {
    // Keeps the roster's own entry, which is put back once the rows are done.
    const DataRef<PlimCharacterInfo> kai = config->characters[1];
    // The broken characters are copies, so the loaded data of kai stays whole.
    PlimCharacterInfo withoutModel = *kai;
    withoutModel.characterPrefab = platform::AssetHandle<platform::Template>();
    PlimCharacterInfo lostModel = *kai;
    // Unlike the empty handle above, this one names a model that cannot be loaded, which has an
    // error text of its own.
    lostModel.characterPrefab = platform::AssetHandle<platform::Template>("models/no-such-model.json");
    struct Case {
        int player;
        const PlimCharacterInfo* character;  // in kai's place in the roster; none: no selection
        std::string error;
    };
    const Case cases[] = {
        {1, nullptr, "No character selected for player 1."},
        {2, nullptr, "No character selected for player 2."},
        {1, &withoutModel, "Player 1 character 'characters/kai.json' cannot be played: it names no model (characterPrefab)"},
        {2, &lostModel, "Player 2 character 'characters/kai.json' cannot be played: its model 'models/no-such-model.json' "
                        "cannot be loaded"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.error);
        SelectBattle();
        // The replacement keeps kai's name, because the expected errors quote the character's
        // file.
        config->characters[1] = DataRef<PlimCharacterInfo>(kai.name(), row.character);
        (row.player == 1 ? config->player1Character : config->player2Character).Select(row.character);
        game.log().Clear();
        ScreenSwitching::StartGame(0);
        // A refused battle must leave nothing half built: no battle object, no HUD, the main menu
        // showing and the game still running.
        EXPECT_EQ(Lines(LogLevel::Error, row.error), 1);
        EXPECT_FALSE(PlimArvex::gameEngine);
        EXPECT_FALSE(PlimArvex::battleGUI);
        EXPECT_EQ(ShownScreen(), "Main Menu");
        EXPECT_FALSE(platform::Engine::quitRequested());
        game.RunFrames(1);
    }
    config->characters[1] = kai;

    // Without a main menu to go back to, the game ends as failed.
    SelectBattle();
    config->player2Character.Clear();
    gui().mainMenuScreen = ScreenTemplate();
    ScreenSwitching::StartGame(0);
    EXPECT_FALSE(PlimArvex::gameEngine);
    EXPECT_TRUE(platform::Engine::quitRequested());
    EXPECT_EQ(platform::Engine::exitStatus(), 1);
}

// A selected stage without a prefab is milder than no selected stage: it is reported and the
// fighters are still built. The missing HUD is replaced by an object named BattleGUI, so battleGUI
// is not null.
TEST_F(ScreenSwitchingTest, AMissingStageOrHudIsReportedAndTheBattleGoesOnWithoutIt) {
    SelectBattle();
    config->stages[0].prefab = platform::AssetHandle<platform::Template>();
    gui().battleGUI = ScreenTemplate();
    ScreenSwitching::StartGame(0);

    EXPECT_EQ(Lines(LogLevel::Error, "Stage prefab not found!" + kHint), 1);
    EXPECT_EQ(Lines(LogLevel::Error, "Battle GUI not found!" + kHint), 1);
    ASSERT_TRUE(PlimArvex::battleGUI);
    EXPECT_EQ(PlimArvex::battleGUI->gameObject()->name, "BattleGUI");
    std::vector<std::string> children;
    for (platform::Transform* child : PlimArvex::gameEngine->transform().children())
        children.push_back(child->gameObject()->name);
    EXPECT_EQ(children, (std::vector<std::string>{"Player1", "Player2"}));
}

TEST_F(ScreenSwitchingTest, AFallBackChainLeavesTheBattleOnceWithOneAdvertisement) {
    SelectBattle();
    ScreenSwitching::StartGame(0);
    game.RunFrames(2);
    // The request count runs on across battles, so only the difference from here says anything
    // about this one.
    const int before = platform::Ads::interstitialRequests();

    // The missing credits fall back to the main menu, whose worker ends the game a second time.
    gui().creditsScreen = ScreenTemplate();
    ScreenSwitching::StartCreditsScreen(0);
    EXPECT_EQ(platform::Ads::interstitialRequests(), before + 1);
    EXPECT_EQ(Lines(LogLevel::Info, "Interstitial advertisement requested"), 1);
    EXPECT_TRUE(PlimArvex::OnGameBegin.empty()) << "the hidden HUD no longer listens";
    // The battle's objects are looked for only after a frame has passed since the switch.
    game.RunFrames(1);
    EXPECT_FALSE(PlimArvex::battleGUI);
    EXPECT_FALSE(platform::Scene::Find("Game"));
}

// The advertisement belongs to leaving the battle, not to its end: none is requested while the
// after-battle screen keeps the battle, and one is once the main menu replaces it.
TEST_F(ScreenSwitchingTest, TheAfterBattleScreenKeepsTheBattleUntilTheNextSwitch) {
    SelectBattle();
    ScreenSwitching::StartGame(0);
    game.RunFrames(2);
    const int before = platform::Ads::interstitialRequests();

    ScreenSwitching::StartVersusModeAfterBattleScreen();
    EXPECT_EQ(ShownScreen(), "After Battle");
    game.RunFrames(1);
    EXPECT_TRUE(PlimArvex::battleGUI);
    EXPECT_TRUE(PlimArvex::gameEngine);
    EXPECT_EQ(platform::Ads::interstitialRequests(), before);

    ScreenSwitching::StartMainMenuScreen(0);
    game.RunFrames(1);
    EXPECT_FALSE(PlimArvex::battleGUI);
    EXPECT_FALSE(PlimArvex::gameEngine);
    EXPECT_EQ(platform::Ads::interstitialRequests(), before + 1);
}

// The handler gets the address of the configuration's own template, not of a copy, so a listener
// can tell screens apart by comparing pointers.
TEST_F(ScreenSwitchingTest, ShowingAScreenAnnouncesThePreviousScreenAndTheTemplate) {
    PlimArvexScreen* previous = PlimArvex::currentScreen.get();
    std::vector<std::pair<PlimArvexScreen*, const ScreenTemplate*>> changes;
    PlimArvex::OnScreenChanged.Subscribe(
        ScreenChangedHandler([&changes](PlimArvexScreen* before, const ScreenTemplate* next) { changes.emplace_back(before, next); }));
    ScreenSwitching::StartCreditsScreen(0);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].first, previous);
    EXPECT_EQ(changes[0].second, &gui().creditsScreen);
}

// Half of a time of 0 is still 0, so the follow-up also switches inside the call and the battle
// can be checked without running a frame.
TEST_F(ScreenSwitchingTest, AConversationBeforeABattleLeadsToTheLoadingScreenAndTheBattle) {
    SelectBattle();
    const ScreenTemplate conversation("screens/story-screen.json");
    ScreenSwitching::StartStoryModeConversationBeforeBattleScreen(conversation, 0);
    EXPECT_EQ(ShownScreen(), "Story Screen");
    EXPECT_FALSE(PlimArvex::gameEngine);

    dynamic_cast<PlimStoryModeScreen*>(PlimArvex::currentScreen.get())->GoToNextScreen();
    EXPECT_EQ(Lines(LogLevel::Info, "Loading Battle Screen not found!" + kHint), 1);
    EXPECT_TRUE(PlimArvex::gameEngine) << "with no loading screen the battle is built at once";
}

// Stands outside the fixture because the configuration has to be changed before Boot. Nothing is
// selected by hand: the quick start must choose the mode, the stage and both characters itself.
TEST(QuickStartTest, StartingStraightIntoABattleFightsOnTheFirstStage) {
    GameHarness game;
    auto config = LoadFirstSceneConfig("screens/global.json");
    config->debugOptions.startGameImmediately = true;
    config->p1CPUControl = config->p2CPUControl = true;
    game.Boot(config);
    EXPECT_EQ(PlimArvex::gameMode, GameMode::VersusMode);
    EXPECT_EQ(PlimArvex::GetStage(), &PlimArvex::config->stages[0]);
    ASSERT_TRUE(PlimArvex::gameEngine);
    game.RunFrames(2);
    bool began = false;
    for (const std::string& line : game.events()) began |= line.find("\"OnGameBegin\"") != std::string::npos;
    EXPECT_TRUE(began);
    // The word is common to the errors for a missing stage and a missing character, so one search
    // covers both.
    EXPECT_FALSE(game.log().Contains(LogLevel::Error, "selected"));
}

}  // namespace
}  // namespace arvex::test
