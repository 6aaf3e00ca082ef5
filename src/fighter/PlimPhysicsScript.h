#pragma once
// The fighter's hand-made kinematics: walking, jumps and air jumps, gravity, friction, impulses,
// pull-ins, the ground test, the clamps to the camera range and the stage, and the movement clips
// that follow from the motion. It moves the fighter object directly; the only physics query is one
// ray cast down at the "Ground" layer.
#include <memory>

#include <glm/vec2.hpp>

#include "content/CharacterRecords.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace arvex {

struct PlimMoveInfo;
class PlimControlsScript;

class PlimPhysicsScript : public platform::Component {
public:
    bool freeze = false;
    float airTime = 0;  // seconds from the apex of the current arc to the ground; 0 on the ground
    bool isBouncing = false;
    bool isTakingOff = false;
    bool isLanding = false;
    int currentAirJumps = 0;
    // The signed walk input (positive is +x), kept through a jump for the air drift; 0 when idle.
    float moveDirection = 0;

    // One fixed step of motion; `currentMove` may be null. Held for the whole step: a landing in it
    // may end the fighter's move, which must not free the move the step still asks about.
    void ApplyForces(std::shared_ptr<const PlimMoveInfo> currentMove);
    void ApplyForces() { ApplyForces(nullptr); }
    void Move(int forwardFlag, float axis);
    void Jump();
    void AddForce(glm::vec2 force, int direction);
    void ResetForces(bool horizontal, bool vertical);
    void ForceGrounded();
    // Also snaps a fighter within reach of the ground down onto it.
    bool IsGrounded();
    bool IsMoving() const { return moveDirection != 0; }
    bool IsJumping() const { return currentAirJumps > 0; }
    void ApplyNewWeight(float weight);
    void ResetWeight();
    float GetPossibleAirTime(float verticalSpeed) const;
    void ResetLanding();

    float verticalSpeed() const { return verticalForce; }
    float horizontalSpeed() const { return horizontalForce; }

protected:
    void Start() override;

private:
    PlimControlsScript* Fighter();
    const PhysicsData& Data() const;
    void UpdateAirTime(float verticalSpeed);
    float AirTimeFrom(float verticalSpeed, float height) const;
    void StepPullIn(float dt);
    void Drift(const PlimMoveInfo* currentMove, float dt);
    void ClampToStage();
    // True when the touchdown ends the step (a bounce, or a landing under a hit-overriding move).
    bool Touchdown();
    void Bounce();
    bool Land();
    void PlayWalkClip();
    void PlayAirClip(bool rising);
    const BasicMoveInfo* StunnedAirClip(BasicMoves& basics) const;
    bool TowardOpponent() const;
    bool AwayFromOpponent() const;
    // Plays the basic move unless its clip is already playing; logs `missing` when it has no clip.
    bool PlayMovementClip(const BasicMoveInfo& move, const char* missing);

    float verticalForce = 0;
    float horizontalForce = 0;
    float verticalTotalForce = 0;
    int groundLayer = -1;
    int groundMask = 0;
    int bounceTimes = 0;
    float appliedGravity = 0;
    platform::Ref<PlimControlsScript> controlsScript;
};

}  // namespace arvex
