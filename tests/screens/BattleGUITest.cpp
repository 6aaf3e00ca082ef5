// The battle HUD's logic through the manager's events: what it listens to while shown, what it
// records when a game begins, and where the end of a game leads in each mode.
#include <gtest/gtest.h>

#include <string>

#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "screens/PlimBattleGUI.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

// Each test boots the harness afresh and works through the static members of PlimArvex, where the
// HUD finds its events and settings. Two characters and a stage are selected before a HUD is
// shown, so a game can begin at once.
class BattleGUITest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot("screens/global.json");
        // A borrowed pointer, so it can be taken only after Boot has filled PlimArvex::config.
        config = PlimArvex::config.get();
        // With no fade, the end-of-game test can read the current screen straight after the event,
        // without running frames.
        config->gameGUI->defaultFadeDuration = 0;
        config->player1Character.Select(config->characters[0].get());
        config->player2Character.Select(config->characters[1].get());
        config->selectedStage.Select(&config->stages[0]);
    }

    // OnShow is called by hand, and no frame passes between making the HUD and its listening.
    static PlimBattleGUI* ShowHud() {
        auto* hud = platform::Scene::CreateObject("HUD")->AddComponent<PlimBattleGUI>();
        hud->OnShow();
        return hud;
    }

    // How many handlers each of the HUD's twelve events holds.
    static std::vector<std::size_t> Listeners() {
        // The order is fixed so that two snapshots compare event by event. A sum would let a
        // handler missing from one event hide behind a doubled one on another.
        return {PlimArvex::OnGameBegin.size(),   PlimArvex::OnGameEnds.size(),         PlimArvex::OnGamePaused.size(),
                PlimArvex::OnRoundBegins.size(), PlimArvex::OnRoundEnds.size(),        PlimArvex::OnLifePointsChange.size(),
                PlimArvex::OnNewAlert.size(),    PlimArvex::OnHit.size(),              PlimArvex::OnMove.size(),
                PlimArvex::OnTimer.size(),       PlimArvex::OnTimeOver.size(),         PlimArvex::OnInput.size()};
    }

    GameHarness game;
    PlimGlobalInfo* config = nullptr;
};

TEST_F(BattleGUITest, WhileShownItListensToTwelveEventsAndHidingLetsGoOfAll) {
    // The starting counts are measured rather than taken as zero, so handlers put there by others
    // do not disturb the comparison.
    const std::vector<std::size_t> before = Listeners();
    PlimBattleGUI* first = ShowHud();
    std::vector<std::size_t> oneMore = before;
    for (std::size_t& count : oneMore) ++count;
    EXPECT_EQ(Listeners(), oneMore);

    // A second HUD shown beside the first: every event reaches both.
    PlimBattleGUI* second = ShowHud();
    PlimArvex::FireGameBegins();
    EXPECT_TRUE(first->isRunning);
    EXPECT_TRUE(second->isRunning);

    // The second HUD is still listening when the first lets go. A handler left behind by either
    // would keep its event's count above the starting one.
    first->OnHide();
    second->OnHide();
    EXPECT_EQ(Listeners(), before);
}

TEST_F(BattleGUITest, AGameBeginningFillsBothPlayersAndPlaysTheStageMusic) {
    config->stages[0].music = platform::AssetHandle<platform::AudioClip>("stage/theme.wav");
    // Filling the handle in memory gives the HUD a clip to play without a sound file on disk.
    config->stages[0].music.Fill(std::make_shared<platform::AudioClip>("stage/theme.wav"));
    auto& device = dynamic_cast<platform::RecordingAudioDevice&>(platform::AudioDevice::Current());
    device.calls.clear();
    PlimBattleGUI* hud = ShowHud();
    // A leftover count from an earlier game, which the beginning of the next must set back to 0.
    hud->player1.wonRounds = 2;
    PlimArvex::FireGameBegins();

    EXPECT_EQ(hud->player1.character, config->characters[0].get());
    EXPECT_EQ(hud->player2.character, config->characters[1].get());
    EXPECT_EQ(hud->player1.totalLife, static_cast<float>(config->characters[0]->lifePoints));
    EXPECT_EQ(hud->player2.targetLife, static_cast<float>(config->characters[1]->lifePoints));
    EXPECT_EQ(hud->player1.wonRounds, 0);
    ASSERT_FALSE(device.calls.empty());
    // The last recorded call is checked, so other sounds may come before the music but not after
    // it.
    EXPECT_EQ(device.calls.back().clip, "stage/theme.wav");
}

TEST_F(BattleGUITest, TheEndOfAGameLeadsOnByMode) {
    struct Case {
        const char* name;
        GameMode mode;
        bool player1Wins;
        LogLevel level;
        // An empty line means that the row checks no log text.
        std::string line;  // what the screen it opens says when missing, or the screen it shows
    };
    const Case cases[] = {
        {"versus", GameMode::VersusMode, true, LogLevel::Info, ""},
        {"story won", GameMode::StoryMode, true, LogLevel::Info, "Congratulations Screen not found!"},
        {"story lost", GameMode::StoryMode, false, LogLevel::Info, "Continue Screen not found!"},
        {"training", GameMode::TrainingRoom, true, LogLevel::Info, ""},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PlimArvex::gameMode = row.mode;
        // Both story rows start from fresh progress, so the won game cannot influence the lost
        // one.
        PlimArvex::storyModeProgress = StoryModeProgress{};
        PlimBattleGUI* hud = ShowHud();
        PlimArvex::FireGameBegins();
        // Clearing after the game has begun leaves only what its end writes for the check below.
        game.log().Clear();
        const PlimCharacterInfo* p1 = config->player1Character.get();
        const PlimCharacterInfo* p2 = config->player2Character.get();
        // The winner goes first: in the "story lost" row that is player 2's character.
        PlimArvex::FireGameEnds(row.player1Wins ? p1 : p2, row.player1Wins ? p2 : p1);

        EXPECT_FALSE(hud->isRunning);
        // No screen may be open, which reads as an empty name rather than a null access.
        const std::string shown = PlimArvex::currentScreen ? PlimArvex::currentScreen->gameObject()->name : "";
        if (row.mode == GameMode::VersusMode) {
            EXPECT_EQ(shown, "After Battle");
        }
        if (row.mode == GameMode::TrainingRoom) {
            EXPECT_EQ(shown, "Main Menu");
        }
        if (!row.line.empty()) {
            EXPECT_TRUE(game.log().Contains(row.level, row.line));
        }
        hud->OnHide();
        game.RunFrames(1);
    }
}

}  // namespace
}  // namespace arvex::test
