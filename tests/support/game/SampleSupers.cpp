/*
 * Starts a fighter's super by finding it by name in its first move set and casting it directly,
 * with no input played.
 */
#include "support/game/SampleSupers.h"

#include "fighter/PlimControlsScript.h"
#include "match/PlimArvex.h"

namespace arvex::test {

std::string SampleSuperOf(int player) { return player == 1 ? "emberFury" : "sparkStorm"; }

bool CastSampleSuper(int player) {
    PlimControlsScript* fighter = PlimArvex::GetControlsScript(player);
    if (!fighter || !fighter->myInfo) return false;
    fighter->myInfo->currentGaugePoints = static_cast<float>(fighter->myInfo->maxGaugePoints);
    const std::string name = SampleSuperOf(player);
    for (const auto& move : fighter->myInfo->moves[0].attackMoves)
        if (move->moveName == name) fighter->CastMove(move, true);
    // The name may be absent or the cast may not take, so success is read from the move now
    // playing.
    return fighter->currentMove && fighter->currentMove->moveName == name;
}

}  // namespace arvex::test
