// The sample game as a player goes through it, headless, on the real assets: from the intro through
// the menus into versus, story and training battles and back, and the options saved and read back.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "match/PlimArvex.h"
#include "platform/Ref.h"
#include "platform/Settings.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Text.h"
#include "platform/net/Ads.h"
#include "screens/PlimDefaultCharacterSelectionScreen.h"
#include "screens/PlimDefaultContinueScreen.h"
#include "screens/PlimDefaultCongratulationsScreen.h"
#include "screens/PlimDefaultCreditsScreen.h"
#include "screens/PlimDefaultGameOverScreen.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimDefaultMainMenuScreen.h"
#include "screens/PlimDefaultOptionsScreen.h"
#include "screens/PlimDefaultStageSelectionScreen.h"
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"
#include "screens/PlimDefaultVersusModeScreen.h"
#include "screens/PlimStoryModeTextureScreen.h"
#include "screens/PlimTextureIntroScreen.h"
#include "support/Fixtures.h"
#include "support/game/MenuRoad.h"
#include "support/game/SampleRoadConfig.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

class SampleGameRoad : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = SampleRoadConfig();
        ASSERT_TRUE(config);
        game.Boot(config);
        game.Script(1);
        game.Script(2);
        ASSERT_NE(road.WaitFor<PlimTextureIntroScreen>(0), nullptr) << "the game opens on its intro";
        ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(200), nullptr);
    }

    static CommandInput Confirm() { return PlimArvex::config->inputOptions.confirmButton; }
    static CommandInput Cancel() { return PlimArvex::config->inputOptions.cancelButton; }
    void Down(int times = 1) {
        for (int i = 0; i < times; ++i) road.Push(1, InputType::VerticalAxis, -1);
    }
    void Confirm(int player) { road.Press(player, Confirm()); }

    // From the after-battle screen, which opens on its top control: `down` moves, then confirm.
    void Choose(int down) {
        Down(down);
        Confirm(1);
    }

    // Character selection against the CPU through stage selection into a decided battle.
    PlimDefaultVersusModeAfterBattleScreen* FightFromCharacterSelection(bool player1Wins,
                                                                       const platform::Ref<PlimArvexScreen>& previousAfterBattle) {
        EXPECT_NE(road.WaitFor<PlimDefaultCharacterSelectionScreen>(), nullptr);
        Confirm(1);
        Confirm(1);
        return FightFromStageSelection(player1Wins, previousAfterBattle);
    }

    PlimDefaultVersusModeAfterBattleScreen* FightFromStageSelection(bool player1Wins,
                                                                   const platform::Ref<PlimArvexScreen>& previousAfterBattle) {
        EXPECT_NE(road.WaitFor<PlimDefaultStageSelectionScreen>(), nullptr);
        Confirm(1);
        EXPECT_NE(road.WaitFor<PlimDefaultLoadingBattleScreen>(), nullptr);
        EXPECT_TRUE(road.DecideBattle(player1Wins));
        return road.WaitFor<PlimDefaultVersusModeAfterBattleScreen>(900, previousAfterBattle);
    }

    // The after-battle screen opens with Rematch selected, and none of its buttons lies over the
    // battle's result.
    static void ExpectResultUncovered() {
        const platform::SceneObject* selected = PlimArvex::eventSystem->currentSelectedGameObject();
        EXPECT_EQ(selected ? selected->name : "(nothing)", "Rematch");
        const auto* result = PlimArvex::battleGUI->transform()->Find("Main Alert")->gameObject()->GetComponent<platform::Text>();
        EXPECT_NE(result->text.find("wins"), std::string::npos) << result->text;
        const platform::UiRect alert = result->rectTransform()->worldRect();
        for (platform::Button* button : PlimArvex::currentScreen->gameObject()->GetComponentsInChildren<platform::Button>()) {
            const platform::UiRect r = button->GetComponent<platform::RectTransform>()->worldRect();
            const bool overlaps = r.x < alert.x + alert.width && alert.x < r.x + r.width && r.y < alert.y + alert.height &&
                                  alert.y < r.y + r.height;
            EXPECT_FALSE(overlaps) << button->gameObject()->name << " covers \"" << result->text << "\"";
        }
    }

    GameHarness game{SourceDir() / "assets"};
    MenuRoad road{game};
};

TEST_F(SampleGameRoad, VersusAgainstTheCpuThenEveryAfterBattleChoice) {
    Down();  // Story -> Versus
    Confirm(1);
    ASSERT_NE(road.WaitFor<PlimDefaultVersusModeScreen>(), nullptr);
    Down();  // Player vs Player -> Player vs CPU
    Confirm(1);
    auto* selection = road.WaitFor<PlimDefaultCharacterSelectionScreen>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(PlimArvex::gameMode, GameMode::VersusMode);
    EXPECT_TRUE(PlimArvex::GetCPU(2));
    EXPECT_EQ(selection->namePlayer1->text, "Brann");
    EXPECT_EQ(selection->namePlayer2->text, "Vela");
    Confirm(1);  // player 1's Brann, then the CPU's character under the cursor now steered
    ASSERT_NE(PlimArvex::GetPlayer1(), nullptr);
    EXPECT_EQ(PlimArvex::GetPlayer1()->characterName, "Brann");
    Confirm(1);
    ASSERT_NE(PlimArvex::GetPlayer2(), nullptr);
    EXPECT_EQ(PlimArvex::GetPlayer2()->characterName, "Vela");

    auto* stages = road.WaitFor<PlimDefaultStageSelectionScreen>();
    ASSERT_NE(stages, nullptr);
    EXPECT_EQ(stages->nameStage->text, "Lantern Yard");
    EXPECT_NE(stages->screenshotStage->sprite, nullptr);
    EXPECT_EQ(stages->namePlayer2->text, "Vela");

    // Weak handles: each after-battle screen is destroyed before the next one opens.
    platform::Ref<PlimArvexScreen> after = FightFromStageSelection(true, nullptr);
    ASSERT_TRUE(after) << "a finished versus battle opens the after-battle screen";
    ExpectResultUncovered();

    Choose(0);  // Rematch: the same characters and stage
    ASSERT_NE(road.WaitFor<PlimDefaultLoadingBattleScreen>(), nullptr);
    EXPECT_TRUE(road.DecideBattle(false));
    after = road.WaitFor<PlimDefaultVersusModeAfterBattleScreen>(900, after);
    ASSERT_TRUE(after);

    Choose(2);  // Choose stage
    after = FightFromStageSelection(true, after);
    ASSERT_TRUE(after);

    Choose(1);  // Choose characters
    after = FightFromCharacterSelection(true, after);
    ASSERT_TRUE(after);

    Choose(3);  // Main menu
    ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(), nullptr);
    EXPECT_FALSE(PlimArvex::gameEngine) << "leaving for the menu ends the battle";
    EXPECT_FALSE(game.log().Contains(LogLevel::Error, "not found!"));
}

TEST_F(SampleGameRoad, CancelWalksBackFromCharacterSelectionToTheMainMenu) {
    Down();
    Confirm(1);
    ASSERT_NE(road.WaitFor<PlimDefaultVersusModeScreen>(), nullptr);
    Confirm(1);  // Player vs Player
    ASSERT_NE(road.WaitFor<PlimDefaultCharacterSelectionScreen>(), nullptr);
    Confirm(2);  // player 2 first, then player 1 takes back nothing of player 2's
    road.Press(1, Cancel());
    EXPECT_NE(PlimArvex::GetPlayer2(), nullptr);
    road.Press(2, Cancel());
    EXPECT_EQ(PlimArvex::GetPlayer2(), nullptr);
    road.Press(1, Cancel());  // nothing chosen: back to the versus screen
    ASSERT_NE(road.WaitFor<PlimDefaultVersusModeScreen>(), nullptr);
    road.Press(1, Cancel());
    ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(), nullptr);
}

// Brann's story: Vela with a conversation before and after, then his shadow, lost twice (continue,
// then a rewarded video) and won; congratulations, his ending and the credits.
TEST_F(SampleGameRoad, StoryThroughContinuesToTheEndingAndCredits) {
    Confirm(1);  // Story is the menu's first control
    auto* selection = road.WaitFor<PlimDefaultCharacterSelectionScreen>();
    ASSERT_NE(selection, nullptr);
    EXPECT_EQ(selection->namePlayer2->text, "???");
    Confirm(1);
    auto* opening = road.WaitFor<PlimStoryModeTextureScreen>();
    ASSERT_NE(opening, nullptr);
    EXPECT_EQ(opening->gameObject()->name, "BrannOpening");
    auto* before = road.WaitFor<PlimStoryModeTextureScreen>(900, opening);
    ASSERT_NE(before, nullptr);
    EXPECT_EQ(before->gameObject()->name, "BrannVsVelaBefore");
    ASSERT_NE(road.WaitFor<PlimDefaultLoadingBattleScreen>(), nullptr);
    EXPECT_EQ(PlimArvex::GetPlayer2()->characterName, "Vela");
    ASSERT_TRUE(road.DecideBattle(true));
    auto* after = road.WaitFor<PlimStoryModeTextureScreen>();
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->gameObject()->name, "BrannVsVelaAfter");

    ASSERT_NE(road.WaitFor<PlimDefaultLoadingBattleScreen>(), nullptr);
    EXPECT_EQ(PlimArvex::GetPlayer2()->characterName, "Brann") << "the second group: his shadow";
    ASSERT_TRUE(road.DecideBattle(false));
    platform::Ref<PlimArvexScreen> continueScreen = road.WaitFor<PlimDefaultContinueScreen>();
    ASSERT_TRUE(continueScreen);
    Confirm(1);  // Continue, selected on show
    ASSERT_NE(road.WaitFor<PlimDefaultLoadingBattleScreen>(), nullptr);
    EXPECT_EQ(PlimArvex::GetPlayer2()->characterName, "Brann") << "a lost battle is fought again";
    ASSERT_TRUE(road.DecideBattle(false));
    continueScreen = road.WaitFor<PlimDefaultContinueScreen>(900, continueScreen);
    ASSERT_TRUE(continueScreen) << "the second loss opens a continue screen of its own";
    Down();
    Confirm(1);  // Watch a video to continue
    EXPECT_EQ(platform::Ads::rewardedRequests(), 1);
    ASSERT_NE(road.WaitFor<PlimDefaultLoadingBattleScreen>(), nullptr);
    EXPECT_TRUE(game.log().Contains(LogLevel::Info, "Closed rewarded from: Stand-in -> Completed True"));
    ASSERT_TRUE(road.DecideBattle(true));

    ASSERT_NE(road.WaitFor<PlimDefaultCongratulationsScreen>(), nullptr);
    auto* ending = road.WaitFor<PlimStoryModeTextureScreen>();
    ASSERT_NE(ending, nullptr);
    EXPECT_EQ(ending->gameObject()->name, "BrannEnding");
    ASSERT_NE(road.WaitFor<PlimDefaultCreditsScreen>(), nullptr);
    road.Press(1, Cancel());
    ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(), nullptr);
}

TEST_F(SampleGameRoad, GivingUpAfterALostStoryBattleEndsOnGameOverAndTheMenu) {
    Confirm(1);
    ASSERT_NE(road.WaitFor<PlimDefaultCharacterSelectionScreen>(), nullptr);
    road.Push(1, InputType::HorizontalAxis, 1);  // Vela's story
    Confirm(1);
    ASSERT_NE(road.WaitFor<PlimDefaultLoadingBattleScreen>(1800), nullptr);
    ASSERT_TRUE(road.DecideBattle(false));
    ASSERT_NE(road.WaitFor<PlimDefaultContinueScreen>(), nullptr);
    Down(2);
    Confirm(1);  // Give up
    ASSERT_NE(road.WaitFor<PlimDefaultGameOverScreen>(), nullptr);
    ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(), nullptr);
}

TEST_F(SampleGameRoad, TrainingFromTheMenuWithBothPlayersChoosing) {
    Down(2);  // Story -> Versus -> Training
    Confirm(1);
    ASSERT_NE(road.WaitFor<PlimDefaultCharacterSelectionScreen>(), nullptr);
    EXPECT_EQ(PlimArvex::gameMode, GameMode::TrainingRoom);
    Confirm(1);
    Confirm(2);
    ASSERT_NE(road.WaitFor<PlimDefaultStageSelectionScreen>(), nullptr);
    Confirm(2);
    ASSERT_NE(road.WaitFor<PlimDefaultLoadingBattleScreen>(), nullptr);
    ASSERT_TRUE(road.DecideBattle(true) || PlimArvex::gameEngine);
    EXPECT_EQ(PlimArvex::GetPlayer1()->characterName, "Brann");
    EXPECT_EQ(PlimArvex::GetPlayer2()->characterName, "Vela");
}

TEST_F(SampleGameRoad, OptionsChangedByPadAreSavedAndReadBack) {
    Down(3);  // Story -> Versus -> Training -> (the disabled network button is skipped) -> Options
    Confirm(1);
    auto* options = road.WaitFor<PlimDefaultOptionsScreen>();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->difficultyName->text, "Normal");
    EXPECT_EQ(options->aiEngineName->text, "Fuzzy");  // the sample game plays the rule-based CPU
    Confirm(1);  // the music toggle, selected on show
    road.Push(1, InputType::HorizontalAxis, 1);  // onto the music slider
    road.Push(1, InputType::HorizontalAxis, -1);
    road.Push(1, InputType::HorizontalAxis, -1);
    Down(2);  // the sound slider, then the difficulty slider
    road.Push(1, InputType::HorizontalAxis, 1);
    EXPECT_EQ(options->difficultyName->text, "Hard");
    road.Press(1, Cancel());
    ASSERT_NE(road.WaitFor<PlimDefaultMainMenuScreen>(), nullptr);

    // The difficulty is stored by its place in the configuration's list; all of it comes back on
    // a fresh start on the same settings file.
    EXPECT_EQ(platform::Settings::GetInt(PlimArvex::difficultyLevelKey, -1), 3) << "Hard";
    const std::filesystem::path saved = game.settingsFile();
    GameHarness again(SourceDir() / "assets");
    platform::Settings::SetFile(saved);
    again.Boot("config/global.json");
    EXPECT_FALSE(PlimArvex::config->music);
    EXPECT_NEAR(PlimArvex::config->musicVolume, 0.8f, 1e-4);
    EXPECT_EQ(PlimArvex::config->aiOptions.selectedDifficultyLevel, AIDifficultyLevel::Hard);
}

// Down the options from the music toggle visits every row in turn; the difficulty reads as words,
// and the music volume three pad steps down from 1 is saved as the 0.7 it shows.
TEST_F(SampleGameRoad, OptionsWalkDownEveryRowAndSaveTheVolumeAsShown) {
    Down(3);
    Confirm(1);
    auto* options = road.WaitFor<PlimDefaultOptionsScreen>();
    ASSERT_NE(options, nullptr);
    const auto selected = [] {
        const platform::SceneObject* object = PlimArvex::eventSystem->currentSelectedGameObject();
        return object ? object->name : std::string("(nothing)");
    };
    ASSERT_EQ(selected(), "Music Toggle");
    std::vector<std::string> visited;
    for (int i = 0; i < 5; ++i) {
        Down();
        visited.push_back(selected());
    }
    EXPECT_EQ(visited, (std::vector<std::string>{"Sound Toggle", "Difficulty Slider", "AI Engine", "Debug Toggle", "Back"}));

    road.Push(1, InputType::VerticalAxis, 1);
    road.Push(1, InputType::VerticalAxis, 1);
    road.Push(1, InputType::VerticalAxis, 1);
    ASSERT_EQ(selected(), "Difficulty Slider");
    road.Push(1, InputType::HorizontalAxis, 1);
    road.Push(1, InputType::HorizontalAxis, 1);
    EXPECT_EQ(options->difficultyName->text, "Very Hard");

    road.Push(1, InputType::VerticalAxis, 1);
    ASSERT_EQ(selected(), "Sound Slider");
    road.Push(1, InputType::VerticalAxis, 1);
    ASSERT_EQ(selected(), "Music Slider");
    for (int i = 0; i < 3; ++i) road.Push(1, InputType::HorizontalAxis, -1);
    std::ifstream file(game.settingsFile());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const nlohmann::json saved = nlohmann::json::parse(text, nullptr, false);
    ASSERT_TRUE(saved.is_object()) << text;
    EXPECT_EQ(saved["MusicVolume"].dump(), "0.7") << text;
}

}  // namespace
}  // namespace arvex::test
