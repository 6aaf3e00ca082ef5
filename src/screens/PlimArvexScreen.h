#pragma once
// The base of every screen and of the battle HUD. The manager steps the current screen and the HUD
// once a simulation step (once a rendered frame while paused).
#include "platform/Component.h"

namespace arvex {

class PlimArvexScreen : public platform::Component {
public:
    virtual void OnShow() {}
    virtual void OnHide() {}
    virtual void DoFixedUpdate() {}
};

}  // namespace arvex
