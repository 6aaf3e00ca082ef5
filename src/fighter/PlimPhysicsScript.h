#pragma once
// The fighter's kinematics: walking, jumps, forces, gravity and the ground. The fighter reaches it
// only through the operations below. Until the physics work lands, the bodies keep the state the
// fighter reads (walk direction, jumps made, the take-off and landing phases) and move nothing.
#include <glm/vec2.hpp>

#include "platform/Component.h"

namespace arvex {

struct PlimMoveInfo;

class PlimPhysicsScript : public platform::Component {
public:
    bool freeze = false;
    float airTime = 0;
    bool isBouncing = false;
    bool isTakingOff = false;
    bool isLanding = false;
    int currentAirJumps = 0;

    void ApplyForces(const PlimMoveInfo*) {}
    // Remembers the walk input (its sign is the world direction); the step that moves the fighter
    // comes with the physics.
    void Move(int, float axis) {
        if (!freeze && !isTakingOff && !isLanding) moveDirection = axis;
    }
    void Jump() {}
    void AddForce(glm::vec2, int) {}
    void ResetForces(bool, bool) {}
    void ForceGrounded() { isTakingOff = isLanding = false; }
    bool IsGrounded() const { return true; }
    bool IsMoving() const { return moveDirection != 0; }
    bool IsJumping() const { return currentAirJumps > 0; }

    float moveDirection = 0;
};

}  // namespace arvex
