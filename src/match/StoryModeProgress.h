#pragma once
// The state of one story run: which story, where in it, and the battle chosen for the next fight.
// It points into the live configuration's story records, which never change while the game runs.
#include <set>

#include "content/StoryRecords.h"

namespace arvex {

struct StoryModeProgress {
    const CharacterStory* characterStory = nullptr;
    bool canFightSelf = false;
    int groupIndex = -1;
    int battleIndex = -1;
    const StoryModeBattle* currentBattle = nullptr;
    std::set<int> defeatedOpponents;
};

}  // namespace arvex
