#pragma once
// A fighter's move set: its only way to match moves and to play animations. The manager reaches the
// current animation player through it to step the player before the fighter.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/LegacyControl.h"

namespace arvex {

class PlimStateMachineControl;

class PlimMoveSetScript : public platform::Component {
public:
    arvex::PlimStateMachineControl* StateMachineControl() const { return stateMachineControl.get(); }
    arvex::LegacyControl* LegacyControl() const { return legacyControl.get(); }

protected:
    platform::Ref<arvex::PlimStateMachineControl> stateMachineControl;
    platform::Ref<arvex::LegacyControl> legacyControl;
};

}  // namespace arvex
