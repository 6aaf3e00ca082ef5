// Story mode: starting a run, choosing each battle of it, and a won battle.
#include "match/StoryModeProgress.h"

#include <string>
#include <vector>

#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "match/ScreenWorkers.h"
#include "platform/Log.h"
#include "platform/Random.h"

namespace arvex {
namespace {

// False past the last group, which is how a finished run is recognised, and for a negative index,
// which marks a run that has not begun.
bool IsValidGroup(const CharacterStory& story, int index) {
    return index >= 0 && index < static_cast<int>(story.fightsGroups.size());
}

// The battles a group gives: a few drawn at random, or each of its opponents once.
int FightCount(const FightsGroup& group) {
    // maxFights may be larger than the number of opponents; the group then ends early, when
    // ChooseAtRandom finds no candidate left.
    if (group.mode == FightsGroupMode::FightAgainstSeveralOpponentsInTheGroupInRandomOrder) return group.maxFights;
    return static_cast<int>(group.opponents.size());
}

// Serves both to move on after a win and to skip a battle that cannot be used. With three fights
// the battle index goes 0, 1, 2, and the next call opens the following group at 0 with an empty
// defeated set.
void Advance(StoryModeProgress& run, const FightsGroup& group) {
    if (run.battleIndex < FightCount(group) - 1) {
        ++run.battleIndex;
    } else {
        ++run.groupIndex;
        run.battleIndex = 0;
        run.defeatedOpponents.clear();
    }
}

std::string CharacterName(const PlimCharacterInfo* character) { return character ? character->characterName : "nobody"; }

std::string Where(const PlimCharacterInfo* player, const StoryModeProgress& run, const FightsGroup& group, int battle) {
    return "Story of " + CharacterName(player) + ", group " + std::to_string(run.groupIndex) + " \"" + group.name +
           "\", battle " + std::to_string(battle) + ": ";
}

// A battle the configuration cannot stage (no such opponent or stage) is skipped with an error
// rather than read out of range.
bool Playable(const StoryModeBattle& battle, const std::string& where) {
    const PlimGlobalInfo& config = *PlimArvex::config;
    const int characters = static_cast<int>(config.characters.size());
    const int index = battle.opponentCharacterIndex;
    if (index < 0 || index >= characters || !config.characters[index]) {
        platform::Log::Error(where + "opponent character " + std::to_string(index) + " is not in the character list; skipped");
        return false;
    }
    if (battle.possibleStagesIndexes.empty()) {
        platform::Log::Error(where + "no stage to fight on; skipped");
        return false;
    }
    // One stage number out of range rejects the whole battle, because the stage is drawn later
    // from the full list without another check.
    for (int stage : battle.possibleStagesIndexes) {
        if (stage < 0 || stage >= static_cast<int>(config.stages.size())) {
            platform::Log::Error(where + "stage " + std::to_string(stage) + " is not in the stage list; skipped");
            return false;
        }
    }
    return true;
}

// Compares names, so two list entries with the same characterName count as one character. The
// opponent's index and entry are used unchecked, so Playable must have accepted the battle first.
bool IsSelf(const StoryModeBattle& battle, const PlimCharacterInfo* player) {
    const PlimCharacterInfo* opponent = PlimArvex::config->characters[battle.opponentCharacterIndex].get();
    return player != nullptr && opponent->characterName == player->characterName;
}

const StoryModeBattle* ChooseInDefinedOrder(StoryModeProgress& run, const FightsGroup& group,
                                            const PlimCharacterInfo* player) {
    const int count = static_cast<int>(group.opponents.size());
    // A count carried over from a random group may lie past this group's end: it starts afresh.
    if (count > 0 && (run.battleIndex < 0 || run.battleIndex >= count)) {
        run.battleIndex = 0;
        run.defeatedOpponents.clear();
    }
    if (count == 0) {
        platform::Log::Error(Where(player, run, group, run.battleIndex) + "the group has no opponents; skipped");
        Advance(run, group);
        return nullptr;
    }
    const StoryModeBattle& candidate = group.opponents[run.battleIndex];
    // The order of the tests matters, as IsSelf relies on the checks in Playable. A refused battle
    // moves the run on, and the null result makes ChooseNextBattle try again.
    if (!Playable(candidate, Where(player, run, group, run.battleIndex)) ||
        (!run.canFightSelf && IsSelf(candidate, player))) {
        Advance(run, group);
        return nullptr;
    }
    return &candidate;
}

const StoryModeBattle* ChooseAtRandom(StoryModeProgress& run, const FightsGroup& group, const PlimCharacterInfo* player) {
    std::vector<const StoryModeBattle*> candidates;
    for (std::size_t i = 0; i < group.opponents.size(); ++i) {
        const StoryModeBattle& battle = group.opponents[i];
        // In a random group it is the defeated set, not the battle index, that keeps a beaten
        // opponent from coming up again.
        if (run.defeatedOpponents.contains(battle.opponentCharacterIndex)) continue;
        if (!Playable(battle, Where(player, run, group, static_cast<int>(i)))) continue;
        if (!run.canFightSelf && IsSelf(battle, player)) continue;
        candidates.push_back(&battle);
    }
    if (candidates.empty()) {
        // Unlike a finished group, the count and the defeated set carry over into the next one.
        ++run.groupIndex;
        return nullptr;
    }
    return candidates[platform::Random::Range(0, static_cast<int>(candidates.size()))];
}

// Moves the run past the battle just fought, then searches for the next usable one. When the
// groups run out, currentBattle stays null, which StoryBattle takes as the end of the story.
void ChooseNextBattle(StoryModeProgress& run, const CharacterStory& story, const PlimCharacterInfo* player) {
    if (run.groupIndex < 0) {
        PlimArvex::OnStoryModeStarted.Raise(player);
        run.groupIndex = 0;
        run.battleIndex = 0;
    } else if (IsValidGroup(story, run.groupIndex)) {
        Advance(run, story.fightsGroups[run.groupIndex]);
    }
    run.currentBattle = nullptr;
    // The loop ends because a miss advances the battle index or the group index, until the group
    // index passes the last group.
    while (run.currentBattle == nullptr && IsValidGroup(story, run.groupIndex)) {
        const FightsGroup& group = story.fightsGroups[run.groupIndex];
        run.currentBattle = group.mode == FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder
                                ? ChooseInDefinedOrder(run, group, player)
                                : ChooseAtRandom(run, group, player);
    }
    if (run.currentBattle) {
        // This is a position in possibleStagesIndexes, not a stage number: with stages 4 and 7
        // listed, a draw of 1 leads StoryBattle to stage 7. It is kept outside the choice so that
        // a rematch finds the same stage.
        PlimArvex::storyStageIndex =
            platform::Random::Range(0, static_cast<int>(run.currentBattle->possibleStagesIndexes.size()));
    }
}

}  // namespace

void ScreenSwitching::StartStoryMode() { StartStoryMode(ScreenWorkers::Gui().defaultFadeDuration); }

void ScreenSwitching::StartStoryMode(float fadeTime) {
    const PlimGlobalInfo& config = *PlimArvex::config;
    // StoryBattle chooses a new battle only when this flag is set, so a fresh run has to count as
    // won.
    PlimArvex::player1WonLastGame = true;
    PlimArvex::gameMode = GameMode::StoryMode;
    PlimArvex::SetCPU(1, false);
    PlimArvex::SetCPU(2, true);
    // Drops the story, the indexes and the defeated set of an earlier run. canFightSelf must be
    // set after this, or the reset would wipe it.
    PlimArvex::storyModeProgress = StoryModeProgress{};
    PlimArvex::storyModeProgress.canFightSelf = config.storyMode && config.storyMode->canCharactersFightAgainstThemselves;
    StartCharacterSelectionScreen(fadeTime);
}

void ScreenSwitching::StartStoryModeOpeningScreen() {
    StartStoryModeOpeningScreen(ScreenWorkers::Gui().defaultFadeDuration);
}

void ScreenSwitching::StartStoryModeOpeningScreen(float fadeTime) {
    // StartStoryMode clears the story before character selection, so it is looked up here, from
    // player 1's character. This must happen before the fade, because the worker behind it reads
    // the opening template from the story.
    PlimArvex::storyModeProgress.characterStory = PlimArvex::GetCharacterStory(PlimArvex::config->player1Character.get());
    ScreenWorkers::FadeOutThen(fadeTime, ScreenWorkers::StoryModeOpening);
}

void ScreenSwitching::StartStoryModeBattle() { StartStoryModeBattle(ScreenWorkers::Gui().defaultFadeDuration); }
void ScreenSwitching::StartStoryModeBattle(float fadeTime) {
    ScreenWorkers::FadeOutThen(fadeTime, ScreenWorkers::StoryBattle);
}

void ScreenSwitching::WonStoryModeBattle() { WonStoryModeBattle(ScreenWorkers::Gui().defaultFadeDuration); }

void ScreenSwitching::WonStoryModeBattle(float fadeTime) {
    static const ScreenTemplate noConversation;
    StoryModeProgress& run = PlimArvex::storyModeProgress;
    const StoryModeBattle* battle = run.currentBattle;
    // Recorded before the next battle is chosen, since ChooseAtRandom leaves out the opponents in
    // this set.
    if (battle) run.defeatedOpponents.insert(battle->opponentCharacterIndex);
    StartStoryModeConversationAfterBattleScreen(battle ? battle->conversationAfterBattle : noConversation, fadeTime);
}

// The character's index in the configuration is searched for in the selectable list, and its
// position there picks the story. With 2 and 5 selectable, the character at index 5 gets
// characterStories[1], or the default story when fewer than two are listed. Characters are matched
// by address, so a copy would get the default. The result points into the configuration, and is
// null when there is no default to fall back on.
const CharacterStory* PlimArvex::GetCharacterStory(const PlimCharacterInfo* character) {
    if (!config->storyMode) return nullptr;
    const StoryMode& story = *config->storyMode;
    const CharacterStory* fallBack = story.defaultStory ? &*story.defaultStory : nullptr;
    if (story.useSameStoryForAllCharacters) return fallBack;
    const auto& characters = config->characters;
    const auto& selectable = story.selectableCharactersInStoryMode;
    for (std::size_t index = 0; index < characters.size(); ++index) {
        if (characters[index].get() != character) continue;
        for (std::size_t position = 0; position < selectable.size(); ++position) {
            if (selectable[position] != static_cast<int>(index)) continue;
            return position < story.characterStories.size() ? &story.characterStories[position] : fallBack;
        }
        return fallBack;
    }
    return fallBack;
}

void ScreenWorkers::StoryBattle(float t) {
    PlimGlobalInfo& config = *PlimArvex::config;
    StoryModeProgress& run = PlimArvex::storyModeProgress;
    const PlimCharacterInfo* player = config.player1Character.get();
    // After a loss the same battle is fought again on the same stage.
    if (PlimArvex::player1WonLastGame) {
        if (run.characterStory) {
            ChooseNextBattle(run, *run.characterStory, player);
        } else {
            if (run.groupIndex < 0) PlimArvex::OnStoryModeStarted.Raise(player);
            // Replaces the negative start value, so the start event is not raised again if this
            // branch is reached a second time in the same run.
            run.groupIndex = 0;
            run.currentBattle = nullptr;
            platform::Log::Error("Story of " + CharacterName(player) + ": there is no story for this character; no battle to fight");
        }
    }
    if (const StoryModeBattle* battle = run.currentBattle) {
        PlimArvex::SetPlayer2(config.characters[battle->opponentCharacterIndex].get());
        PlimArvex::SetStage(&config.stages[battle->possibleStagesIndexes[PlimArvex::storyStageIndex]]);
        // Called directly rather than through a switch, as the view is already black. Player 2 and
        // the stage must be set first, because with neither a conversation nor a loading screen
        // the battle is built within this call.
        ConversationBeforeBattle(battle->conversationBeforeBattle, t);
        return;
    }
    // Reached when there is no battle to fight, either because the groups are used up or because
    // the character has no story.
    PlimArvex::OnStoryModeCompleted.Raise(player);
    StoryModeCongratulations(t);
}

}  // namespace arvex
