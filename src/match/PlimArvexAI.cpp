// Handing the rule-based CPU its character's instruction set when a battle is built.
#include <algorithm>

#include "content/AIRecords.h"
#include "input/PlimArvexController.h"
#include "input/ai/RuleBasedAI.h"
#include "match/PlimArvex.h"

namespace arvex {
namespace {

RuleBasedAI* RuleBasedCpu(int player) {
    if (!PlimArvex::isAiAddonInstalled) return nullptr;
    PlimArvexController* seat = PlimArvex::GetController(player);
    if (!seat || !seat->isCPU) return nullptr;
    // Only the rule-based opponent takes instruction sets; the random one has nowhere to put them.
    return dynamic_cast<RuleBasedAI*>(seat->cpuController());
}

void HandOver(int player, const PlimCharacterInfo* character, bool byStartupBehavior) {
    RuleBasedAI* cpu = RuleBasedCpu(player);
    if (!cpu) return;
    const AIInfo* info = nullptr;
    if (character && !character->aiInstructionsSet.empty()) {
        const auto& sets = character->aiInstructionsSet;
        info = sets.front().aiInfo.get();
        // No difficulty selected starts like one whose temperament is Any.
        const AIDifficultySettings* difficulty = PlimArvex::GetAIDifficulty();
        const AIBehavior wanted = difficulty ? difficulty->startupBehavior : AIBehavior::Any;
        if (byStartupBehavior && wanted != AIBehavior::Any) {
            const auto found = std::find_if(sets.begin(), sets.end(),
                                            [wanted](const AIInstructionsSet& set) { return set.behavior == wanted; });
            if (found != sets.end()) info = found->aiInfo.get();
        }
    }
    cpu->SetAIInformation(info);
}

}  // namespace

void PlimArvex::SetFuzzyAI(int player, const PlimCharacterInfo* character) { HandOver(player, character, true); }

void PlimArvex::SetAI(int player, const PlimCharacterInfo* character) { HandOver(player, character, false); }

}  // namespace arvex
