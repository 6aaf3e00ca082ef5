// The configuration's own behaviour: story validation, the start-up language and difficulty.
#include <gtest/gtest.h>

#include "content/GlobalInfo.h"
#include "platform/Log.h"

namespace arvex {
namespace {

// The list entries are empty slots: the validation tests need only the list sizes, which set the
// range an index may have. Story mode is filled in here because those tests dereference it without
// checking.
PlimGlobalInfo ConfigWith(int characterCount, int stageCount) {
    PlimGlobalInfo config;
    config.characters.resize(static_cast<std::size_t>(characterCount));
    config.stages.resize(static_cast<std::size_t>(stageCount));
    config.storyMode.emplace();
    return config;
}

// Leaving out `stages` gives a battle without any, the case in which validation has to pick a
// stage itself.
StoryModeBattle Battle(int opponent, std::vector<int> stages = {}) {
    StoryModeBattle battle;
    battle.opponentCharacterIndex = opponent;
    battle.possibleStagesIndexes = std::move(stages);
    return battle;
}

// With 3 stages, a battle left without a valid one gets its position modulo 3: position 0 gives
// stage 0, position 4 gives stage 1. Battles that name a valid stage keep it.
TEST(ValidateStoryMode, BattlesWithoutStagesGetOneByTheirPosition) {
    auto config = ConfigWith(2, 3);
    // Validation edits the groups in place, so this reference still reads the result after the
    // call.
    auto& group = config.storyMode->defaultStory.emplace().fightsGroups.emplace_back();
    group.opponents = {Battle(0), Battle(1, {0}), Battle(0, {2}), Battle(1, {5}), Battle(0)};
    config.ValidateStoryMode();
    ASSERT_EQ(group.opponents.size(), 5u);
    EXPECT_EQ(group.opponents[0].possibleStagesIndexes, std::vector<int>{0});
    EXPECT_EQ(group.opponents[1].possibleStagesIndexes, std::vector<int>{0});
    EXPECT_EQ(group.opponents[3].possibleStagesIndexes, std::vector<int>{0});  // 5 removed, then 3 % 3
    EXPECT_EQ(group.opponents[4].possibleStagesIndexes, std::vector<int>{1});  // position 4 of 3 stages
}

TEST(ValidateStoryMode, BattlesAgainstNoCharacterAreRemoved) {
    auto config = ConfigWith(2, 0);
    auto& group = config.storyMode->characterStories.emplace_back().fightsGroups.emplace_back();
    // With two characters the valid indexes are 0 and 1, so 2 is just past the end and -1 just
    // before the start. Stage 0 is out of range too, as there are no stages.
    group.opponents = {Battle(2), Battle(1, {0}), Battle(-1)};
    config.storyMode->selectableCharactersInStoryMode = {0};
    config.ValidateStoryMode();
    ASSERT_EQ(group.opponents.size(), 1u);
    EXPECT_EQ(group.opponents[0].opponentCharacterIndex, 1);
    EXPECT_TRUE(group.opponents[0].possibleStagesIndexes.empty());  // no stage to give it
}

// A story character's story sits at its position: removing one without the other would hand every
// later character its neighbour's story.
TEST(ValidateStoryMode, ARemovedStoryCharacterTakesItsStoryWithIt) {
    auto config = ConfigWith(2, 1);
    auto& story = *config.storyMode;
    // Positions 1 and 3 hold the invalid characters. Each story is named after the character at
    // its position, so the names show which stories survived.
    story.selectableCharactersInStoryMode = {0, 7, 1, -1};
    story.selectableCharactersInVersusMode = {1, 2, 0};
    for (const char* name : {"zero", "seven", "one", "minus"})
        story.characterStories.emplace_back().fightsGroups.emplace_back().name = name;

    config.ValidateStoryMode();
    EXPECT_EQ(story.selectableCharactersInStoryMode, (std::vector<int>{0, 1}));
    ASSERT_EQ(story.characterStories.size(), 2u);
    EXPECT_EQ(story.characterStories[0].fightsGroups[0].name, "zero");
    EXPECT_EQ(story.characterStories[1].fightsGroups[0].name, "one");
    // The versus list has no stories beside it. It loses only the 2, and the rest keep their
    // authored order instead of being sorted.
    EXPECT_EQ(story.selectableCharactersInVersusMode, (std::vector<int>{1, 0}));
}

TEST(ValidateStoryMode, NoStoryIsLeftAlone) {
    PlimGlobalInfo config;
    config.ValidateStoryMode();
    EXPECT_FALSE(config.storyMode);
}

TEST(StartupLanguage, DefaultSelectionThenFirstThenEnglish) {
    PlimGlobalInfo config;
    config.languages.resize(3);
    config.languages[1].languageName = "Deutsch";
    config.languages[2].languageName = "Français";
    config.languages[2].defaultSelection = true;
    SelectStartupLanguage(config);
    // Addresses are compared, not contents: the selection has to be the list's own element, not an
    // equal copy.
    EXPECT_EQ(config.selectedLanguage.get(), &config.languages[2]);

    config.languages[2].defaultSelection = false;
    SelectStartupLanguage(config);
    EXPECT_EQ(config.selectedLanguage.get(), &config.languages[0]);

    // Clearing destroys the element the selection pointed at, so it is not read again until a new
    // selection is made.
    config.languages.clear();
    platform::Log::Capture log;
    SelectStartupLanguage(config);
    ASSERT_TRUE(config.selectedLanguage);
    EXPECT_EQ(config.selectedLanguage->fight, "Fight!");
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
}

TEST(StartupDifficulty, PointsIntoTheListOrAtNothing) {
    PlimGlobalInfo config;
    config.aiOptions.difficultySettings.resize(2);
    config.aiOptions.difficultySettings[1].difficultyLevel = AIDifficultyLevel::Hard;
    SelectDifficulty(config, AIDifficultyLevel::Hard);
    EXPECT_EQ(config.aiOptions.selectedDifficulty.get(), &config.aiOptions.difficultySettings[1]);
    // No entry has this level, so the Hard selection made just before must be dropped, not kept.
    SelectDifficulty(config, AIDifficultyLevel::Impossible);
    EXPECT_FALSE(config.aiOptions.selectedDifficulty);
}

// A copy must not point into the lists of the configuration it was copied from.
TEST(Selections, ACopiedConfigurationStartsWithNothingSelected) {
    PlimGlobalInfo config;
    SelectStartupLanguage(config);
    config.currentRound = 2;
    const PlimGlobalInfo copy = config;
    EXPECT_FALSE(copy.selectedLanguage);
    EXPECT_EQ(copy.currentRound.get(), 0);
}

TEST(SecondsToSteps, CountsInFloatAtTheConfiguredRate) {
    PlimGlobalInfo config;
    EXPECT_EQ(SecondsToSteps(config, 0.5f), 30);
    // 0.7f is slightly below 0.7. Times 60 in float it rounds to exactly 42, while in double it
    // would stay near 41.9999993 and be cut to 41.
    EXPECT_EQ(SecondsToSteps(config, 0.7f), 42);
}

}  // namespace
}  // namespace arvex
