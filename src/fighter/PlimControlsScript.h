#pragma once
// A fighter: its control state machine, stepped by the manager once a simulation step. The round
// clock reads its life and ends or replays its rounds; the round cast waits for its intro.
#include <vector>

#include "content/CharacterRecords.h"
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

protected:
    bool introPlayed_ = false;
    platform::Ref<PlimMoveSetScript> moveSet_;
};

}  // namespace arvex
