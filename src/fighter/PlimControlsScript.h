#pragma once
// A fighter: its control state machine, stepped by the manager once a simulation step. The round
// clock reads its life and ends or replays its rounds; the round cast waits for its intro.
#include <memory>
#include <vector>

#include "content/CharacterRecords.h"
#include "content/Enums.h"
#include "content/GlobalInfo.h"
#include "fighter/MoveInstance.h"
#include "fighter/PlimMoveSetScript.h"
#include "fighter/PlimProjectileMoveScript.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace arvex {

class PlimControlsScript : public platform::Component {
public:
    virtual void DoFixedUpdate() {}
    virtual void EndRound() {}
    virtual void NewRound() {}
    virtual void startFight() {}

    bool introPlayed() const { return introPlayed_; }
    PlimMoveSetScript* MoveSet() const { return moveSet_.get(); }

    // The fighter's own copy of its character record.
    PlimCharacterInfo* myInfo = nullptr;
    std::vector<platform::Ref<PlimProjectileMoveScript>> projectiles;

    // Read by the move set's matching and basic-move playback.
    int mirror = 0;  // -1 left of the opponent, +1 right
    FighterState currentState = FighterState::Stand;
    FighterSubState currentSubState = FighterSubState::Resting;
    bool isBlocking = false;
    float normalizedDistance = 0;
    float normalizedJumpArc = 0;
    BasicMoveId currentBasicMove = BasicMoveId::Idle;
    std::shared_ptr<MoveInstance> currentMove;
    std::shared_ptr<MoveInstance> storedMove;
    platform::Ref<PlimControlsScript> opControlsScript;
    const CharacterDebugInfo* debugInfo = nullptr;

    virtual void ToggleHeadLook(bool) {}

protected:
    bool introPlayed_ = false;
    platform::Ref<PlimMoveSetScript> moveSet_;
};

}  // namespace arvex
