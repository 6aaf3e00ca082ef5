#pragma once
// One flying projectile, kept in its caster's `projectiles` and stepped by the manager. The caster
// hands it its record and both fighters when it is cast; its flight comes with the projectile work.
#include "content/HitRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace arvex {

class PlimControlsScript;
class PlimHitBoxesScript;

class PlimProjectileMoveScript : public platform::Component {
public:
    Projectile data;
    platform::Ref<PlimHitBoxesScript> opHitBoxesScript;
    platform::Ref<PlimControlsScript> opControlsScript;
    platform::Ref<PlimControlsScript> myControlsScript;
    int mirror = 0;

    // True when the projectile is gone or asked to go (then its object is destroyed now).
    virtual bool IsDestroyed() { return false; }
    virtual void DoFixedUpdate() {}
};

}  // namespace arvex
