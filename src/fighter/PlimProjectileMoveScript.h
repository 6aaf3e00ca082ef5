#pragma once
// One flying projectile, kept in its caster's `projectiles` and stepped by the manager.
#include "platform/Component.h"

namespace arvex {

class PlimProjectileMoveScript : public platform::Component {
public:
    // True when the projectile is gone or asked to go (then its object is destroyed now).
    virtual bool IsDestroyed() { return false; }
    virtual void DoFixedUpdate() {}
};

}  // namespace arvex
