/*
 * Moves a fighter step by step under its own forces and picks the movement clip that fits the
 * result. Callers set forces through Move, Jump and AddForce; ApplyForces then moves the body,
 * keeps it within the stage and decides between ground and air. A non-zero verticalTotalForce
 * marks an open arc, which ends in Touchdown with either a bounce or a landing. The clips are
 * chosen from moveDirection, the fighter's state and the position within that arc. Ground is the
 * plane y = 0, and the grounded check itself puts the body back on it.
 */
#include "fighter/PlimPhysicsScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimMoveSetScript.h"
#include "match/PlimArvex.h"
#include "platform/BoundAction.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/physics/Physics.h"

namespace arvex {

namespace {

// The ray starts this far above the feet, so a body that has sunk a little below the ground still
// finds it.
constexpr float kRayLift = 2.0f;
constexpr float kRayLength = 2.02f;
// How far above the ground a fighter still stands: the ray reaches this far below its feet.
constexpr float kGroundReach = kRayLength - kRayLift;

constexpr const char* kBounceMissing =
    "Bounce animation not found! Make sure you have it set on Character -> Basic Moves -> Bounce";
constexpr const char* kFallDownMissing =
    "Fall Down From Air Hit animation not found! Make sure you have it set on Character -> Basic Moves -> Fall Down "
    "From Air Hit";
constexpr const char* kMoveForwardMissing =
    "Move Forward animation not found! Make sure you have it set on Character -> Basic Moves -> Move Forward";
constexpr const char* kMoveBackMissing =
    "Move Back animation not found! Make sure you have it set on Character -> Basic Moves -> Move Back";
constexpr const char* kGetHitAirMissing =
    "Get Hit Air animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Air";
constexpr const char* kJumpMissing =
    "Jump animation not found! Make sure you have it set on Character -> Basic Moves -> Jump Straight";
constexpr const char* kFallingFromBounceMissing =
    "Falling From Bounce animation not found! Make sure you have it set on Character -> Basic Moves -> Falling From "
    "Bounce";
constexpr const char* kFallMissing =
    "Fall animation not found! Make sure you have it set on Character -> Basic Moves -> Fall Straight";

// A bounce rebounds at 1/2.4, 1/1.8 or 1/1.2 of the landing speed.
float BounceDivisor(Intensity force) {
    // The divisors are negative because the landing speed is: landing at -12 with Small gives -12
    // / -2.4 = 5, an upward speed. Intensity::None would take the default, but Touchdown rules it
    // out beforehand.
    switch (force) {
        case Intensity::Small: return -2.4f;
        case Intensity::Medium: return -1.8f;
        default: return -1.2f;
    }
}

// Magnitude shrinks by `amount` without the sign ever flipping.
float Decelerate(float speed, float amount) {
    // A speed of 0.3 reduced by 0.5 stops at 0, and -2 becomes -1.5. The amount is expected to be
    // zero or more.
    return speed > 0 ? std::max(0.0f, speed - amount) : std::min(0.0f, speed + amount);
}

}  // namespace

void PlimPhysicsScript::Start() {
    groundLayer = platform::Physics::LayerIndex("Ground");
    if (groundLayer < 0)
        platform::Log::Warning("Physics layer \"Ground\" not found: fighters stand on the plane y = 0");
    // The mask is one bit at the layer's index. Without the layer it is 0, and IsGrounded compares
    // heights instead of casting a ray.
    groundMask = groundLayer >= 0 ? 1 << groundLayer : 0;
    controlsScript = gameObject()->GetComponent<PlimControlsScript>();
    // Comes after the lookup above because Data() reads controlsScript without searching for it;
    // called earlier, the weight would come from the default physics data.
    ResetWeight();
}

PlimControlsScript* PlimPhysicsScript::Fighter() {
    // Looks the component up on demand, so the operations also work when called before Start.
    if (!controlsScript) controlsScript = gameObject()->GetComponent<PlimControlsScript>();
    return controlsScript.get();
}

const PhysicsData& PlimPhysicsScript::Data() const {
    // Stands in while there is no fighter or character record, so callers can hold the returned
    // reference without a null check.
    static const PhysicsData defaults;
    const PlimControlsScript* fighter = controlsScript.get();
    return fighter && fighter->myInfo ? fighter->myInfo->physics : defaults;
}

// ---- The arc ----

float PlimPhysicsScript::AirTimeFrom(float verticalSpeed, float height) const {
    const float g = appliedGravity;
    // Written as a negated comparison so that a gravity that is not a number is caught along with
    // zero and negative values.
    if (!(g > 0) || !std::isfinite(verticalSpeed)) return 0;
    // The peak lies v²/2g above the current height, and the result is the time to fall from there
    // to y = 0, not the length of the whole jump. With gravity 10, speed 20 and height 0 the peak
    // is 20 and the fall takes 2 seconds, so a jump from the ground lasts 4.
    const float fallHeight = std::max(0.0f, verticalSpeed * verticalSpeed / (2 * g) + height);
    return std::sqrt(fallHeight * 2 / g);
}

void PlimPhysicsScript::UpdateAirTime(float verticalSpeed) {
    airTime = AirTimeFrom(verticalSpeed, transform()->position().y);
    // This is the speed the fighter will have on landing: 2 seconds at gravity 10 give 20, equal
    // to the launch speed of a jump from the ground. It is 0 for a fighter at rest on the ground,
    // which the rest of the code reads as no open arc.
    verticalTotalForce = airTime * appliedGravity;
}

float PlimPhysicsScript::GetPossibleAirTime(float verticalSpeed) const {
    return AirTimeFrom(verticalSpeed, transform()->position().y);
}

// Changes the gravity of later steps; airTime and verticalTotalForce keep their values until the
// next UpdateAirTime.
void PlimPhysicsScript::ApplyNewWeight(float weight) { appliedGravity = FighterConfig().gravity * weight; }
void PlimPhysicsScript::ResetWeight() { ApplyNewWeight(Data().weight); }

// ---- Operations the fighter calls ----

bool PlimPhysicsScript::IsGrounded() {
    platform::Transform& body = *transform();
    const float y = body.position().y;
    bool grounded;
    if (groundLayer >= 0)
        grounded = !platform::Physics::RaycastAll(body.position() + glm::vec3(0, kRayLift, 0), {0, -1, 0}, kRayLength,
                                                  groundMask)
                        .empty();
    else
        grounded = y <= kGroundReach;
    // The check has a side effect: a grounded body is put at exactly y = 0, whatever height the
    // ray hit. This keeps small penetrations from adding up, but it means that calling this method
    // can move the fighter.
    if (grounded && y != 0) body.Translate({0, -y, 0});
    return grounded;
}

void PlimPhysicsScript::Move(int forwardFlag, float axis) {
    PlimControlsScript* fighter = Fighter();
    if (!fighter || !IsGrounded() || freeze || isTakingOff || isLanding) return;
    // The direction is stored as well as the force, because Jump, Drift and the clip choice read
    // it later.
    moveDirection = axis;
    const bool forward = forwardFlag == 1;
    fighter->currentSubState = forward ? FighterSubState::MovingForward : FighterSubState::MovingBack;
    // The axis carries the sign along x: a moveForwardSpeed of 4 with axis -1 gives a force of -4.
    // The fighter gets a copy of the value.
    horizontalForce = (forward ? Data().moveForwardSpeed : Data().moveBackSpeed) * axis;
    fighter->horizontalForce = horizontalForce;
}

void PlimPhysicsScript::Jump() {
    PlimControlsScript* fighter = Fighter();
    if (!fighter || (isTakingOff && currentAirJumps > 0) || fighter->currentMove) return;
    // These resets, along with dropping the stored move and the potential block, happen even when
    // one of the checks below then refuses the jump.
    isTakingOff = isLanding = false;
    fighter->storedMove = nullptr;
    fighter->potentialBlock = false;
    if (fighter->currentState == FighterState::Down || fighter->currentSubState == FighterSubState::Stunned) return;
    // The counter includes the jump from the ground, so a multiJumps of 1 allows that one alone
    // and 2 adds one in the air. It goes back to 0 once the fighter is on the ground.
    if (fighter->currentSubState == FighterSubState::Blocking || currentAirJumps >= Data().multiJumps) return;
    ++currentAirJumps;
    horizontalForce = Data().jumpDistance * moveDirection;
    // Assigned rather than added, so a second jump while falling starts with the full jump force.
    verticalForce = Data().jumpForce;
    UpdateAirTime(Data().jumpForce);
    // Takes a step at once, so the body leaves the ground within this call instead of waiting for
    // the next step. While frozen that step does nothing, and the forces stay set for later.
    ApplyForces(fighter->currentMove);
}

void PlimPhysicsScript::AddForce(glm::vec2 force, int direction) {
    // A force that is not a number would carry the fighter off for good.
    if (!std::isfinite(force.x)) force.x = 0;
    if (!std::isfinite(force.y)) force.y = 0;
    // A new force ends the bounce; Bounce therefore sets the flag again after its own call to this
    // method.
    isBouncing = false;
    // Without cumulativeForce the new push replaces the old forces instead of adding to them.
    // Bounce passes a value derived from verticalForce, which is worked out before this line
    // clears it.
    if (!Data().cumulativeForce) verticalForce = horizontalForce = 0;
    // With the option on, a push of 5 on a fighter falling at -8 gives 5; otherwise the sum is -3
    // and the fighter keeps falling.
    if (force.y > 0 && verticalForce < 0 && OptionsOrDefault(FighterConfig().comboOptions).resetFallingForceOnHit)
        verticalForce = 0;
    verticalForce += force.y;
    horizontalForce += force.x * static_cast<float>(direction);
    // Measured from the current height and the summed force, so a hit in mid-air starts a new arc
    // that ends at the ground.
    UpdateAirTime(verticalForce);
}

void PlimPhysicsScript::ResetForces(bool horizontal, bool vertical) {
    if (horizontal) horizontalForce = 0;
    if (vertical) verticalForce = 0;
}

// The air time is taken before the fighter is put down, so a fighter forced down from the air
// still goes through the touchdown at its next step.
void PlimPhysicsScript::ForceGrounded() {
    verticalForce = horizontalForce = 0;
    // Forced down from y = 5 under gravity 10, the fighter gets an air time of 1 and a
    // verticalTotalForce of 10, which opens the touchdown. From y = 0 both are 0 and nothing
    // follows. After moving the body the height would be lost.
    UpdateAirTime(0);
    currentAirJumps = 0;
    isTakingOff = isLanding = false;
    platform::Transform& body = *transform();
    if (const float y = body.position().y; y != 0) body.Translate({0, -y, 0});
    // Because the state is Stand, the touchdown that follows skips the landing clip and its delay
    // unless the fighter is stunned.
    if (PlimControlsScript* fighter = Fighter()) fighter->currentState = FighterState::Stand;
}

void PlimPhysicsScript::ResetLanding() { isLanding = false; }

// ---- One step ----

void PlimPhysicsScript::ApplyForces(std::shared_ptr<const PlimMoveInfo> currentMove) {
    PlimControlsScript* fighter = Fighter();
    // While frozen, forces and arc keep their values, so the movement resumes where it stopped.
    if (freeze || !fighter) return;
    const float dt = platform::Time::fixedDeltaTime();
    // On the ground there is no arc: it reads 0 rather than dividing by a zero arc speed.
    fighter->normalizedJumpArc =
        verticalTotalForce != 0 ? 1 - (verticalTotalForce + verticalForce) / (2 * verticalTotalForce) : 0.0f;

    // A pull-in takes the place of forces, friction and gravity for this step, but its result is
    // still clamped to the stage below.
    if (fighter->activePullIn)
        StepPullIn(dt);
    else
        Drift(currentMove.get(), dt);
    ClampToStage();
    // A fighter lying down has already moved and been clamped; it gets no touchdown and no
    // movement clip.
    if (fighter->currentState == FighterState::Down) return;

    if (IsGrounded()) {
        // An open arc on the ground means the fighter has just come down. Land closes the arc, so
        // this happens once per landing; a bounce opens a new one. Drift clears verticalForce on
        // the following step, which is why the landing speed can still be read here.
        if (verticalTotalForce != 0 && Touchdown()) return;
        if (!currentMove) PlayWalkClip();
    } else {
        // A move that lifts a standing fighter has to leave Stand, or Land would take it for one
        // that was on the ground and skip the landing.
        if (currentMove && fighter->currentState == FighterState::Stand) fighter->currentState = FighterState::StraightJump;
        if (!currentMove) {
            // Without an arc (placed in the air) the fighter only falls.
            const float arc = verticalTotalForce != 0 ? verticalForce / verticalTotalForce : (verticalForce > 0 ? 2.f : -1.f);
            const bool rising = arc > 0 && arc <= 1;
            if (rising && isBouncing) return;  // the bounce clip keeps playing
            if (arc <= 1) PlayAirClip(rising);
        }
    }
    // Clears the direction of the last walk or jump once all movement has ended, so a later jump
    // goes straight up.
    if (horizontalForce == 0 && verticalForce == 0) moveDirection = 0;
}

void PlimPhysicsScript::StepPullIn(float dt) {
    PlimControlsScript* fighter = Fighter();
    const PullIn& pull = *fighter->activePullIn;
    platform::Transform& body = *transform();
    // The body covers this share of the remaining distance: a step of 0.02 at speed 10 moves it by
    // 0.2 of the way. The limit of 1 prevents overshooting.
    const float factor = std::clamp(dt * static_cast<float>(pull.speed), 0.0f, 1.0f);
    body.SetPosition(body.position() + (pull.position - body.position()) * factor);
    if (pull.forceStand && !IsGrounded()) ForceGrounded();
    // Only a stunned fighter is pulled over several steps.
    if (glm::distance(body.position(), pull.position) <= pull.targetDistance ||
        fighter->currentSubState != FighterSubState::Stunned)
        fighter->activePullIn.reset();
}

void PlimPhysicsScript::Drift(const PlimMoveInfo* currentMove, float dt) {
    platform::Transform& body = *transform();
    const PhysicsData& data = Data();
    const StageOptions* stage = FighterConfig().selectedStage.get();
    // With a direction held, or with highMovingFriction set, the stage's ground friction applies,
    // falling back to the default stage's value. Otherwise the character's own friction does.
    float friction = moveDirection != 0 || data.highMovingFriction ? (stage ? stage->groundFriction : StageOptions{}.groundFriction)
                                                                   : data.friction;
    if (currentMove && currentMove->ignoreFriction) friction = 0;
    const bool grounded = IsGrounded();
    if (!grounded) {
        // This small downward push also gets a body placed in the air without any force into the
        // falling branch below.
        if (verticalForce == 0) verticalForce = -0.1f;  // a fighter in the air always falls
        friction = 0;
    }
    if (horizontalForce != 0 && !isTakingOff) {
        horizontalForce = Decelerate(horizontalForce, friction * dt);
        body.Translate({horizontalForce * dt, 0, 0});
    }
    // Gravity is skipped along with all vertical movement, upward included; the horizontal drift
    // above has already been applied.
    if (currentMove && currentMove->ignoreGravity) return;
    if (verticalForce > 0 || (verticalForce < 0 && !IsGrounded())) {
        // Gravity is taken off before the move: at force 20, gravity 10 and a step of 0.02, the
        // force becomes 19.8 and the body rises by 0.396. In the air moveDirection adds the jump
        // distance on top of the horizontal force.
        verticalForce -= appliedGravity * dt;
        body.Translate({moveDirection * data.jumpDistance * dt, verticalForce * dt, 0});
    } else if (verticalForce < 0) {
        // Reached on the ground with a downward force left over from the fall, which makes this
        // the place where jumps become available again after an ordinary landing.
        currentAirJumps = 0;
        verticalForce = 0;
    }
}

// The stage wins over the camera range.
void PlimPhysicsScript::ClampToStage() {
    PlimControlsScript* fighter = Fighter();
    platform::Transform& body = *transform();
    glm::vec3 position = body.position();
    const float x = position.x;
    if (fighter->opponent) {
        // The absolute value keeps the lower limit below the upper one, which std::clamp requires;
        // the min and max around the stage boundaries do the same. With the opponent at 8, a
        // distance of 5 and boundaries of -10 and 10, x ends between 3 and 10.
        const float maxDistance = std::abs(OptionsOrDefault(FighterConfig().cameraOptions).maxDistance);
        const float opponentX = fighter->opponent->transform().position().x;
        position.x = std::clamp(position.x, opponentX - maxDistance, opponentX + maxDistance);
    }
    if (const StageOptions* stage = FighterConfig().selectedStage.get())
        position.x = std::clamp(position.x, std::min(stage->leftBoundary, stage->rightBoundary),
                                std::max(stage->leftBoundary, stage->rightBoundary));
    if (position.x != x) body.SetPosition(position);
}

// ---- Touchdown ----

bool PlimPhysicsScript::Touchdown() {
    PlimControlsScript* fighter = Fighter();
    const BounceOptions& bounce = OptionsOrDefault(FighterConfig().bounceOptions);
    // With maximumBounces 1 and bounceTimes 0 a stunned fighter bounces, and at the next touchdown
    // it lands. The landing speed must also be high enough: a minimumBounceForce of 5 lets -6
    // bounce and makes -4 land.
    if (bounce.maximumBounces > static_cast<float>(bounceTimes) && fighter->currentSubState == FighterSubState::Stunned &&
        bounce.bounceForce != Intensity::None && verticalForce <= -bounce.minimumBounceForce) {
        Bounce();
        return true;
    }
    return Land();
}

void PlimPhysicsScript::Bounce() {
    PlimControlsScript* fighter = Fighter();
    const PlimGlobalInfo& config = FighterConfig();
    const BounceOptions& bounce = OptionsOrDefault(config.bounceOptions);
    PlimHitBoxesScript* hitBoxes = fighter->HitBoxes();
    if (!bounce.bounceHitBoxes && hitBoxes) hitBoxes->HideHitBoxes(true);
    AddForce({0, verticalForce / BounceDivisor(bounce.bounceForce)}, 1);
    ++bounceTimes;
    PlimMoveSetScript* moveSet = fighter->MoveSet();
    const BasicMoveInfo* clip = moveSet && moveSet->basicMoves ? &moveSet->basicMoves->bounce : nullptr;
    // A missing clip is reported, but the rebound itself, the stun, the effect and the sound still
    // go ahead.
    if (!clip || clip->clip1.empty()) fighter->ReportMissing(kBounceMissing);
    // The stun now lasts through the rebound's air time.
    fighter->stunTime += airTime + OptionsOrDefault(config.knockDownOptions).air.knockedOutTime;
    if (clip && !clip->clip1.empty()) moveSet->PlayBasicMove(*clip);
    if (!bounce.bouncePrefab.empty()) {
        if (platform::SceneObject* effect = platform::Scene::Instantiate(bounce.bouncePrefab.name(), transform())) {
            effect->transform().SetLocalPosition({0, 0, 0});
            platform::Scene::Destroy(effect, bounce.bounceKillTime);
        }
    }
    if (bounce.shakeCamOnBounce) fighter->shakeDensity = bounce.shakeDensity;
    PlimArvex::PlaySound(bounce.bounceSound);
    // Set after AddForce, which clears it. While it holds, ApplyForces leaves the bounce clip
    // alone on the way up, and PlayAirClip chooses fallingFromBounce on the way down.
    isBouncing = true;
}

// True when a move that overrides the hit reaction keeps the step from going on.
bool PlimPhysicsScript::Land() {
    PlimControlsScript* fighter = Fighter();
    const PlimGlobalInfo& config = FighterConfig();
    PlimMoveSetScript* moveSet = fighter->MoveSet();
    // Zero marks the arc as closed; left as it was, every later step on the ground would count as
    // another touchdown. verticalForce is not touched here.
    verticalTotalForce = 0;
    airTime = 0;
    if (moveSet) moveSet->totalAirMoves = 0;
    isBouncing = false;
    bounceTimes = 0;
    if (fighter->currentMove && fighter->currentMove->hitAnimationOverride.get()) return true;
    if (!moveSet || !moveSet->basicMoves) return false;
    BasicMoves& basics = *moveSet->basicMoves;

    const BasicMoveInfo* clip = nullptr;
    float speed = 0;
    if (fighter->currentSubState == FighterSubState::Stunned) {
        const SubKnockdownOptions& air = OptionsOrDefault(config.knockDownOptions).air;
        // Replaces whatever stun was left, so the time on the floor depends on the knock-down
        // options alone.
        fighter->stunTime = air.knockedOutTime + air.standUpTime;
        if (basics.fallDown.clip1.empty()) fighter->ReportMissing(kFallDownMissing);
        fighter->currentState = FighterState::Down;
        if (!air.standUpHitBoxes && fighter->HitBoxes()) fighter->HitBoxes()->HideHitBoxes(true);
        clip = &basics.fallDown;
    } else if (fighter->currentState != FighterState::Stand) {
        // A move that does not cancel on landing goes on, without the landing clip or its delay.
        // The same holds when no landing clip is set.
        if (!basics.landing.clip1.empty() && (!fighter->currentMove || fighter->currentMove->cancelMoveWheLanding)) {
            moveDirection = 0;
            // Blocks Move and the walk clips until ResetLanding runs after the delay. A
            // landingDelay of 6 at 60 frames per second makes that 0.1 seconds.
            isLanding = true;
            fighter->KillCurrentMove();
            const float delay = static_cast<float>(Data().landingDelay) / static_cast<float>(EffectiveFps(config));
            PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(this, &PlimPhysicsScript::ResetLanding), delay);
            clip = &basics.landing;
            // Fits the clip into the delay: 0.5 seconds of clip over 0.1 seconds gives speed 5.
            // The speed stays 0 in all other cases, and then the clip's own speed is kept.
            if (basics.landing.autoSpeed && delay > 0) speed = moveSet->GetAnimationLengh(basics.landing.name) / delay;
        }
        if (fighter->currentState != FighterState::Crouch) fighter->currentState = FighterState::Stand;
    }
    // This test also covers the missing fallDown clip reported above: the fighter goes down
    // without an animation.
    if (clip && !clip->clip1.empty() && !moveSet->IsBasicMovePlaying(*clip)) {
        moveSet->PlayBasicMove(*clip);
        if (speed > 0) moveSet->SetAnimationSpeed(clip->name, speed);
    }
    return false;
}

// ---- Movement clips ----

bool PlimPhysicsScript::TowardOpponent() const {
    const int mirror = controlsScript ? controlsScript->mirror : 0;
    // A mirror of -1 means the opponent is towards positive x, and 1 means towards negative x.
    // With no direction, or a mirror of 0, both this and AwayFromOpponent give false, and no walk
    // clip is started.
    return (moveDirection > 0 && mirror == -1) || (moveDirection < 0 && mirror == 1);
}

bool PlimPhysicsScript::AwayFromOpponent() const {
    const int mirror = controlsScript ? controlsScript->mirror : 0;
    return (moveDirection > 0 && mirror == 1) || (moveDirection < 0 && mirror == -1);
}

bool PlimPhysicsScript::PlayMovementClip(const BasicMoveInfo& move, const char* missing) {
    // The callers have already checked that the move set exists. The result is true just when the
    // clip was started by this call; one already playing is not restarted on each step.
    PlimMoveSetScript* moveSet = Fighter()->MoveSet();
    if (move.clip1.empty()) {
        Fighter()->ReportMissing(missing);
        return false;
    }
    if (moveSet->IsBasicMovePlaying(move)) return false;
    moveSet->PlayBasicMove(move);
    return true;
}

void PlimPhysicsScript::PlayWalkClip() {
    PlimControlsScript* fighter = Fighter();
    PlimMoveSetScript* moveSet = fighter->MoveSet();
    if (!moveSet || !moveSet->basicMoves) return;
    // In these states another reaction or clip has priority, so walking must not replace it even
    // though the fighter still has a direction.
    if (fighter->currentSubState == FighterSubState::Stunned || fighter->isBlocking || fighter->blockStunned ||
        isTakingOff || isLanding || fighter->currentState != FighterState::Stand)
        return;
    if (TowardOpponent())
        PlayMovementClip(moveSet->basicMoves->moveForward, kMoveForwardMissing);
    else if (AwayFromOpponent())
        PlayMovementClip(moveSet->basicMoves->moveBack, kMoveBackMissing);
}

const BasicMoveInfo* PlimPhysicsScript::StunnedAirClip(BasicMoves& basics) const {
    // A minimum of 0 or less turns the knock-back clip off. With a minimum of 5, a horizontal
    // force of -7 selects it, since the direction does not matter.
    const float minForce = OptionsOrDefault(FighterConfig().comboOptions).knockBackMinForce;
    if (!basics.getHitKnockBack.clip1.empty() && minForce > 0 && std::abs(horizontalForce) > minForce)
        return &basics.getHitKnockBack;
    if (basics.getHitAir.clip1.empty()) {
        if (const PlimControlsScript* fighter = controlsScript.get()) fighter->ReportMissing(kGetHitAirMissing);
        return nullptr;
    }
    return &basics.getHitAir;
}

// Rising or falling with no move running: the jump state and the clip of that half of the arc.
void PlimPhysicsScript::PlayAirClip(bool rising) {
    PlimControlsScript* fighter = Fighter();
    PlimMoveSetScript* moveSet = fighter->MoveSet();
    if (!moveSet || !moveSet->basicMoves) return;
    BasicMoves& basics = *moveSet->basicMoves;
    const bool stunned = fighter->currentSubState == FighterSubState::Stunned;
    const BasicMoveInfo* clip = nullptr;
    if (rising) {
        // The state is set on the way up and read again on the way down, so the falling clip
        // matches the rise even if the fighters have changed sides since.
        fighter->currentState = moveDirection == 0 ? FighterState::StraightJump
                                : TowardOpponent() ? FighterState::ForwardJump
                                                   : FighterState::BackJump;
        const FighterState state = fighter->currentState;
        if (stunned)
            clip = StunnedAirClip(basics);
        else if (!basics.jumpForward.clip1.empty() && state == FighterState::ForwardJump)
            clip = &basics.jumpForward;
        else if (!basics.jumpBack.clip1.empty() && state == FighterState::BackJump)
            clip = &basics.jumpBack;
        else if (basics.jumpStraight.clip1.empty())
            fighter->ReportMissing(kJumpMissing);
        else
            clip = &basics.jumpStraight;
    } else {
        const FighterState state = fighter->currentState;
        if (isBouncing) {
            if (basics.fallingFromBounce.clip1.empty())
                fighter->ReportMissing(kFallingFromBounceMissing);
            else
                clip = &basics.fallingFromBounce;
            // Applies even without a clip, since the invincible flag is read from the record
            // itself.
            if (basics.fallingFromBounce.invincible && fighter->HitBoxes()) fighter->HitBoxes()->HideHitBoxes(true);
        } else if (stunned) {
            clip = StunnedAirClip(basics);
        } else if (!basics.fallForward.clip1.empty() && state == FighterState::ForwardJump) {
            clip = &basics.fallForward;
        } else if (!basics.fallBack.clip1.empty() && state == FighterState::BackJump) {
            clip = &basics.fallBack;
        } else if (basics.fallStraight.clip1.empty()) {
            fighter->ReportMissing(kFallMissing);
        } else {
            clip = &basics.fallStraight;
        }
    }
    if (!clip || moveSet->IsBasicMovePlaying(*clip)) return;
    // The speed is set once the clip has been started under that name. airTime covers the fall
    // from the peak, so twice that stands for the whole arc: a 2-second clip with an air time of
    // 0.5 gets a speed of 2.
    moveSet->PlayBasicMove(*clip);
    // The clip spans the whole arc.
    if (clip->autoSpeed && airTime > 0)
        moveSet->SetAnimationNormalizedSpeed(clip->name, moveSet->GetAnimationLengh(clip->name) / (2 * airTime));
}

}  // namespace arvex
