/*
 * Prunes story indexes that no longer fit the character and stage lists, converts seconds to
 * steps, and selects the language and difficulty. Selections are pointers into the configuration's
 * own vectors, so growing or reordering such a list after selecting leaves them dangling.
 */
#include "content/GlobalInfo.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Time.h"

namespace arvex {

namespace {

// The sign is tested before the cast, since -1 as size_t would be a huge number; a count of 0
// accepts nothing.
bool IsIndexOf(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

}  // namespace

void PlimGlobalInfo::ValidateStoryMode() {
    if (!storyMode) return;
    auto& story = *storyMode;
    // A story character's story sits at the same position in characterStories: the two lists are
    // cleaned together, or every later character would be handed its neighbour's story.
    auto& storyCharacters = story.selectableCharactersInStoryMode;
    // Walks backwards so an erase shifts only entries already checked. With 3 characters, {0, 7,
    // 2} loses position 1, and the story at position 1 goes with it.
    for (std::size_t k = storyCharacters.size(); k-- > 0;) {
        if (IsIndexOf(storyCharacters[k], characters.size())) continue;
        storyCharacters.erase(storyCharacters.begin() + static_cast<std::ptrdiff_t>(k));
        // The story list may be shorter than the character list, in which case there is nothing to
        // remove.
        if (k < story.characterStories.size())
            story.characterStories.erase(story.characterStories.begin() + static_cast<std::ptrdiff_t>(k));
    }
    auto& versusCharacters = story.selectableCharactersInVersusMode;
    std::erase_if(versusCharacters, [&](int index) { return !IsIndexOf(index, characters.size()); });

    if (story.defaultStory) ValidateCharacterStory(*story.defaultStory);
    for (auto& characterStory : story.characterStories) ValidateCharacterStory(characterStory);
}

void PlimGlobalInfo::ValidateCharacterStory(CharacterStory& story) const {
    for (auto& group : story.fightsGroups) {
        auto battles = group.opponents;
        for (std::size_t k = battles.size(); k-- > 0;) {
            auto& battle = battles[k];
            if (!IsIndexOf(battle.opponentCharacterIndex, characters.size())) {
                battles.erase(battles.begin() + static_cast<std::ptrdiff_t>(k));
                continue;
            }
            std::erase_if(battle.possibleStagesIndexes, [&](int index) { return !IsIndexOf(index, stages.size()); });
            // A battle left without a stage gets one by its position before any removal, wrapping
            // round: with 3 stages, battle 4 gets stage 1. With no stages the list stays empty,
            // which also avoids a modulo by zero.
            if (battle.possibleStagesIndexes.empty() && !stages.empty())
                battle.possibleStagesIndexes.push_back(static_cast<int>(k % stages.size()));
        }
        group.opponents = std::move(battles);
    }
}

int EffectiveFps(const PlimGlobalInfo& config) {
    return config.fps >= 1 ? config.fps : 60;
}

int SecondsToSteps(const PlimGlobalInfo& config, float seconds) {
    return platform::Time::SecondsToSteps(static_cast<float>(EffectiveFps(config)), seconds);
}

void SelectStartupLanguage(PlimGlobalInfo& config) {
    if (config.languages.empty()) {
        platform::Log::Warning("No language is configured; using the default English texts");
        // Added before the search, so `front()` has a record to return and the pointer selected
        // below is not invalidated by growth.
        config.languages.emplace_back();
    }
    const auto chosen = std::find_if(config.languages.begin(), config.languages.end(),
                                     [](const LanguageOptions& language) { return language.defaultSelection; });
    config.selectedLanguage.Select(chosen != config.languages.end() ? &*chosen : &config.languages.front());
}

void SelectDifficulty(PlimGlobalInfo& config, AIDifficultyLevel level) {
    auto& settings = config.aiOptions.difficultySettings;
    const auto found = std::find_if(settings.begin(), settings.end(),
                                    [&](const AIDifficultySettings& entry) { return entry.difficultyLevel == level; });
    // No match clears the earlier selection instead of keeping it; `selectedDifficultyLevel` is
    // left unchanged either way.
    config.aiOptions.selectedDifficulty.Select(found != settings.end() ? &*found : nullptr);
}

}  // namespace arvex
