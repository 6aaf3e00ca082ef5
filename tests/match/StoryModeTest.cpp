// Story runs through the real manager: the order of battles, repeats after a loss, groups drawn at
// random, and stories that name what the configuration does not have. Screens of the chain are
// left out, so each step falls straight through to the next battle.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Random.h"
#include "screens/PlimArvexScreen.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

// These are positions in the character list of screens/global.json, the configuration the tests
// boot. Reordering that list would change who fights whom here.
constexpr int kRook = 0;
constexpr int kKai = 1;  // player 1 throughout
constexpr int kMira = 2;

// Most battles need just any valid stage, so the default is stage 0. An empty list is a case of
// its own: such a battle cannot be staged.
StoryModeBattle Battle(int opponent, std::vector<int> stages = {0}) {
    StoryModeBattle battle;
    battle.opponentCharacterIndex = opponent;
    battle.possibleStagesIndexes = std::move(stages);
    return battle;
}

// The limit keeps its default of 4 except in the test that draws several opponents at random,
// which sets it to 2.
FightsGroup Group(FightsGroupMode mode, std::vector<StoryModeBattle> opponents, int maxFights = 4) {
    FightsGroup group;
    group.name = "Group";
    group.mode = mode;
    group.opponents = std::move(opponents);
    group.maxFights = maxFights;
    return group;
}

constexpr auto kInOrder = FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder;
constexpr auto kAllAtRandom = FightsGroupMode::FightAgainstAllOpponentsInTheGroupInRandomOrder;
constexpr auto kSomeAtRandom = FightsGroupMode::FightAgainstSeveralOpponentsInTheGroupInRandomOrder;

class StoryModeTest : public ::testing::Test {
protected:
    // Boots with one story for every character, and starts a run for Kai up to its first battle.
    void Start(std::vector<FightsGroup> groups, bool canFightSelf = false, std::uint64_t seed = 1) {
        // Start may run many times within one test, so the previous game is gone before the next
        // one is built and no two exist at once.
        game.reset();
        game.emplace();
        game->Boot("screens/global.json");
        // Points into the game just booted, so it is only good until the next Start.
        config = PlimArvex::config.get();
        StoryMode& story = *config->storyMode;
        story.useSameStoryForAllCharacters = true;
        story.canCharactersFightAgainstThemselves = canFightSelf;
        story.defaultStory = CharacterStory{};
        story.defaultStory->fightsGroups = std::move(groups);
        // Seeded after Boot, so random numbers drawn during Boot cannot shift the run, and before
        // the story starts, so its draws depend on the seed alone.
        platform::Random::Seed(seed);
        ScreenSwitching::StartStoryMode(0);
        // The character has to be in place before the opening screen starts, because the story is
        // looked up for player 1 there.
        PlimArvex::SetPlayer1(config->characters[kKai].get());
        ScreenSwitching::StartStoryModeOpeningScreen(0);
    }

    // The opponent of the battle just built; -1 once the story is over.
    static int Opponent() {
        const StoryModeBattle* battle = PlimArvex::storyModeProgress.currentBattle;
        return battle ? battle->opponentCharacterIndex : -1;
    }

    // No fight is played. The flag stands for the result a fight would leave behind, so it is set
    // before the step that moves the story on.
    static void Win() {
        PlimArvex::player1WonLastGame = true;
        ScreenSwitching::WonStoryModeBattle(0);
    }
    // A repeat goes straight to starting the battle again. With the flag false, the story must
    // stay on the current opponent instead of choosing the next.
    static void LoseAndRepeat() {
        PlimArvex::player1WonLastGame = false;
        ScreenSwitching::StartStoryModeBattle(0);
    }

    // The opponents fought, winning each, until the story is over (at most `limit` battles).
    std::vector<int> WinThrough(int limit = 8) {
        std::vector<int> fought;
        // The limit keeps a story that never finishes from hanging the test: it ends with a list
        // that is too long, and the comparison fails.
        while (Opponent() >= 0 && static_cast<int>(fought.size()) < limit) {
            // Recorded before Win, which already replaces the current battle with the next one.
            fought.push_back(Opponent());
            Win();
            game->RunFrames(1);
        }
        return fought;
    }

    int Events(const std::string& name) const {
        int count = 0;
        // Each matching line adds 1. Looking for the name with its quotes keeps it from matching
        // inside a longer event name.
        for (const std::string& line : game->events()) count += line.find("\"" + name + "\"") != std::string::npos;
        return count;
    }

    std::optional<GameHarness> game;
    // Not owned, and null until Start runs. The tests that boot the game themselves go through
    // PlimArvex::config instead.
    PlimGlobalInfo* config = nullptr;
};

TEST_F(StoryModeTest, ADefinedOrderSkipsTheOwnCharacterAndEndsWithTheCongratulations) {
    // Kai stands in the middle of the order, so leaving him out must neither end the group nor
    // disturb the order: Mira, Kai, Rook is fought as Mira, Rook.
    Start({Group(kInOrder, {Battle(kMira), Battle(kKai), Battle(kRook)})});
    EXPECT_EQ(PlimArvex::gameMode, GameMode::StoryMode);
    EXPECT_TRUE(PlimArvex::GetCPU(2));
    EXPECT_EQ(WinThrough(), (std::vector<int>{kMira, kRook}));
    EXPECT_EQ(Events("OnStoryModeStarted"), 1);
    EXPECT_EQ(Events("OnStoryModeCompleted"), 1);
    // Congratulations and ending are missing here, so the credits follow.
    EXPECT_EQ(PlimArvex::currentScreen->gameObject()->name, "Credits");
}

TEST_F(StoryModeTest, TheOwnCharacterIsFoughtWhenTheStoryAllowsIt) {
    // The same rule from the other side: with the permission set, Kai meets himself in his place
    // in the order.
    Start({Group(kInOrder, {Battle(kMira), Battle(kKai)})}, true);
    EXPECT_EQ(WinThrough(), (std::vector<int>{kMira, kKai}));
}

TEST_F(StoryModeTest, ALossRepeatsTheSameBattleOnTheSameStage) {
    // Both the opponent and the stage are open to chance, so a repeat that drew again could change
    // either of them.
    Start({Group(kAllAtRandom, {Battle(kMira, {0, 1}), Battle(kRook, {0, 1})})});
    const int first = Opponent();
    Win();
    const int second = Opponent();
    const int stageIndex = PlimArvex::storyStageIndex;
    // One repeat could match by luck. With two stages to draw from, three fresh and even draws
    // would all hit the same one only about one time in eight.
    for (int attempt = 0; attempt < 3; ++attempt) {
        LoseAndRepeat();
        EXPECT_EQ(Opponent(), second);
        EXPECT_EQ(PlimArvex::storyStageIndex, stageIndex);
    }
    EXPECT_NE(first, second);
    // Losses leave the set alone: it holds the opponent beaten at first and not the one still
    // being fought.
    EXPECT_EQ(PlimArvex::storyModeProgress.defeatedOpponents, (std::set<int>{first}));
    EXPECT_EQ(Events("OnStoryModeStarted"), 1);
}

TEST_F(StoryModeTest, ARandomGroupNeverDrawsTheOwnCharacterAndCarriesItsCountOn) {
    // Once Mira is beaten only Kai is left: the next group takes over with the count of 1 and the
    // defeated set carried. A defined order that long starts at its second opponent; one shorter
    // starts afresh at its first, with nobody counted as beaten.
    struct Case {
        const char* name;
        std::vector<StoryModeBattle> next;
        int opponent;
        std::set<int> defeated;
    };
    const Case cases[] = {{"long enough", {Battle(kRook), Battle(kMira, {1})}, kMira, {kMira}},
                          {"too short", {Battle(kRook)}, kRook, {}}};
    for (const Case& row : cases) {
        // A group that could draw Kai would pick him about every other time, so eight seeds in a
        // row would hide that only about once in 256.
        for (std::uint64_t seed = 1; seed <= 8; ++seed) {
            SCOPED_TRACE(std::string(row.name) + ", seed " + std::to_string(seed));
            Start({Group(kAllAtRandom, {Battle(kKai), Battle(kMira)}), Group(kInOrder, row.next)}, false, seed);
            EXPECT_EQ(Opponent(), kMira);
            Win();
            EXPECT_EQ(PlimArvex::storyModeProgress.groupIndex, 1);
            // With a count of 1, the group of two goes on at index 1, which is Mira. In the group
            // of one, index 1 does not exist, so it begins at Rook.
            EXPECT_EQ(Opponent(), row.opponent);
            EXPECT_EQ(PlimArvex::storyModeProgress.defeatedOpponents, row.defeated);
        }
    }
}

TEST_F(StoryModeTest, SeveralAtRandomFightsMaxFightsDifferentOpponentsThenTheNextGroup) {
    for (std::uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        // Rook and Mira are listed twice, so the two fights must differ by character and not
        // merely by list entry. Kai may be drawn too, as this story allows fights against oneself.
        Start({Group(kSomeAtRandom, {Battle(kRook), Battle(kMira), Battle(kKai), Battle(kRook), Battle(kMira)}, 2),
               Group(kInOrder, {Battle(kMira, {1})})},
              true, seed);
        const std::vector<int> fought = WinThrough();
        // Two fights come from the random group, because of its limit, and one from the group
        // after it.
        ASSERT_EQ(fought.size(), 3u);
        EXPECT_NE(fought[0], fought[1]);
        EXPECT_EQ(fought[2], kMira);
        // Only the last battle offers stage 1, the others use stage 0, so this shows the stage was
        // chosen anew for the last group.
        EXPECT_EQ(config->selectedStage.get(), &config->stages[1]);
    }
}

TEST_F(StoryModeTest, AStoryWithoutBattlesStartsAndCompletesAtOnce) {
    // With no group to play, starting the run also completes it, and both events must still be
    // sent once each.
    Start({});
    EXPECT_EQ(Opponent(), -1);
    EXPECT_EQ(Events("OnStoryModeStarted"), 1);
    EXPECT_EQ(Events("OnStoryModeCompleted"), 1);
    EXPECT_TRUE(game->log().Contains(LogLevel::Info, "Congratulations Screen not found!"));
}

TEST_F(StoryModeTest, BattlesTheConfigurationCannotStageAreSkippedWithAnError) {
    // The first three battles each fail differently: no character 7, an empty stage list, and a
    // list where one bad stage, 5, rules out the battle although stage 0 exists. The second group
    // has no battles at all.
    Start({Group(kInOrder, {Battle(7), Battle(kMira, {}), Battle(kRook, {0, 5}), Battle(kMira)}), Group(kInOrder, {})});
    // Only battle 3 of the first group can be staged, so the story goes on past three errors to
    // reach Mira and then ends normally.
    EXPECT_EQ(WinThrough(), (std::vector<int>{kMira}));
    const auto& log = game->log();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Story of Kai, group 0 \"Group\", battle 0: opponent character 7"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Story of Kai, group 0 \"Group\", battle 1: no stage"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Story of Kai, group 0 \"Group\", battle 2: stage 5"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Story of Kai, group 1 \"Group\", battle 0: the group has no opponents"));
    EXPECT_EQ(Events("OnStoryModeCompleted"), 1);
}

TEST_F(StoryModeTest, ACharacterWithoutAStoryIsToldSoAndTheRunEnds) {
    // Boots without Start, which would put a default story in place. The configuration as loaded
    // has none for Kai.
    game.emplace();
    game->Boot("screens/global.json");
    ScreenSwitching::StartStoryMode(0);
    PlimArvex::SetPlayer1(PlimArvex::config->characters[kKai].get());
    ScreenSwitching::StartStoryModeOpeningScreen(0);
    EXPECT_EQ(PlimArvex::storyModeProgress.characterStory, nullptr);
    EXPECT_TRUE(game->log().Contains(LogLevel::Error, "Story of Kai: there is no story"));
    // The run is still closed with its completed event, so a missing story does not leave it
    // hanging.
    EXPECT_EQ(Events("OnStoryModeCompleted"), 1);
}

TEST_F(StoryModeTest, EachCharacterGetsTheStoryAtItsPlaceInTheSelectableList) {
    game.emplace();
    game->Boot("screens/global.json");
    PlimGlobalInfo& cfg = *PlimArvex::config;
    StoryMode& story = *cfg.storyMode;
    // The position in this list picks the story, not the character's own index: Mira is character
    // 2 but takes story 0, and Kai takes story 1.
    story.selectableCharactersInStoryMode = {kMira, kKai};
    story.characterStories.resize(2);
    story.defaultStory = CharacterStory{};
    EXPECT_EQ(PlimArvex::GetCharacterStory(cfg.characters[kMira].get()), &story.characterStories[0]);
    EXPECT_EQ(PlimArvex::GetCharacterStory(cfg.characters[kKai].get()), &story.characterStories[1]);
    // Rook is not in the list, so there is no place to look up and the default story is used.
    EXPECT_EQ(PlimArvex::GetCharacterStory(cfg.characters[kRook].get()), &*story.defaultStory);
    // The shared setting comes before the list: Kai had story 1 a moment ago and now gets the
    // default.
    story.useSameStoryForAllCharacters = true;
    EXPECT_EQ(PlimArvex::GetCharacterStory(cfg.characters[kKai].get()), &*story.defaultStory);
}

}  // namespace
}  // namespace arvex::test
