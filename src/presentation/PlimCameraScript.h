#pragma once
// The fight camera of a battle, on the "Game" object; stepped first in every simulation step.
#include "platform/Component.h"

namespace arvex {

class PlimCameraScript : public platform::Component {
public:
    virtual void DoFixedUpdate() {}
};

}  // namespace arvex
