// Which side the fighter faces and how its model turns, the head look switch, the hit pause, the
// character and camera shakes, and the end of a move's scripted camera.
#include <algorithm>
#include <cmath>

#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "presentation/PlimCameraScript.h"
#include "presentation/PlimHeadLookScript.h"

namespace arvex {

namespace {

glm::quat FacingRotation(float degrees) { return platform::AngleAxis(degrees, {0, 1, 0}); }

}  // namespace

// ---- Facing ----

void PlimControlsScript::CheckMirror(float rotationSpeed, bool force) {
    // Mirror is 1 while the fighter stands right of the opponent and -1 on the left. Both
    // comparisons are strict, so at equal x neither branch runs and the side stays as it was, even
    // with `force`.
    if (!opponent || !character) return;
    const float x = transform()->position().x;
    const float opponentX = opponent->transform().position().x;
    const bool autoMirror = RotationOptions().autoMirror;
    if ((mirror == -1 || force) && x > opponentX) {
        mirror = 1;
        facingAngle_ = -facingAngle_;
        if (autoMirror) ForceMirror(true);
    } else if ((mirror == 1 || force) && x < opponentX) {
        // Only this direction of the switch drops the block readiness.
        potentialBlock = false;
        mirror = -1;
        facingAngle_ = -facingAngle_;
        if (autoMirror) ForceMirror(false);
    }
    platform::Transform& model = character->transform();
    // The model turns on every call that gets past the first guard, not only on a switch. The
    // share of the remaining angle is step times speed: 1/60 s at a speed of 20 covers a third of
    // it.
    model.SetRotation(platform::Slerp(model.rotation(), FacingRotation(facingAngle_), StepSeconds() * rotationSpeed));
}

void PlimControlsScript::UpdateRotation() {
    const bool frozen = myPhysicsScript && myPhysicsScript->freeze;
    // In the air, in a freeze or during a move the turn is not left half done: the model snaps to
    // the current facing angle before the checks below decide whether the side may change.
    if (!grounded() || frozen || currentMove) FixRotation();
    if (frozen || currentState == FighterState::Down) return;
    // A running move locks the side, unless it corrects its rotation and has reached
    // frameWindowRotation.
    if (currentMove && !(currentMove->autoCorrectRotation && currentMove->currentFrame.get() >= currentMove->frameWindowRotation))
        return;
    const CharacterRotationOptions& rotation = RotationOptions();
    if (myPhysicsScript && myPhysicsScript->IsJumping() && !rotation.rotateWhileJumping) return;
    const bool stunnedAllows = currentSubState != FighterSubState::Stunned || rotation.fixRotationWhenStunned;
    const bool blockingAllows = !isBlocking || rotation.fixRotationWhenBlocking;
    // With rotateOnMoveOnly set, a fighter playing its idle clip keeps its old side until another
    // clip plays.
    const bool idleAllows =
        !rotation.rotateOnMoveOnly || !(myMoveSetScript && myMoveSetScript->IsAnimationPlaying("idle"));
    if (stunnedAllows && blockingAllows && idleAllows) CheckMirror(rotation.rotationSpeed, false);
}

// Sets the full rotation at once where CheckMirror eases towards it. A fighter who is down keeps
// the rotation it fell with.
void PlimControlsScript::FixRotation() {
    if (currentState == FighterState::Down || !character) return;
    platform::Transform& model = character->transform();
    const glm::quat facing = FacingRotation(facingAngle_);
    if (!platform::RotationsEqual(model.rotation(), facing)) model.SetRotation(facing);
}

// A legacy model is mirrored by its x scale, which every call flips, whatever `flag` says.
void PlimControlsScript::ForceMirror(bool flag) {
    if (!myInfo || !character) return;
    // Here the flag itself is passed on, so it has to match the side: CheckMirror gives true on
    // the opponent's right.
    if (myInfo->animationType == AnimationType::StateMachine) {
        if (myHitBoxesScript) myHitBoxesScript->InvertHitBoxes(flag);
        if (myMoveSetScript) myMoveSetScript->SetStateMachineMirror(flag);
        return;
    }
    platform::Transform& model = character->transform();
    glm::vec3 scale = model.localScale();
    scale.x = -scale.x;
    model.SetLocalScale(scale);
}

// Only the target angle changes; the model follows at the next CheckMirror or FixRotation.
void PlimControlsScript::InvertRotation() { facingAngle_ = -facingAngle_; }

void PlimControlsScript::ToggleHeadLook(bool flag) {
    // KillCurrentMove asks for the head look back after a move that disabled it; the configuration
    // test keeps that from switching it on for a character set up without one.
    if (headLookScript && myInfo && myInfo->headLook.enabled) headLookScript->enabled = flag;
}

// ---- Hit pause and animation speed ----

void PlimControlsScript::OverrideAnimationSpeed(bool active, float speed) {
    if (!myMoveSetScript) return;
    // Written as a negation so that NaN becomes 0 too, not just negative speeds.
    if (!(speed >= 0)) speed = 0;
    if (active)
        myMoveSetScript->SetAnimationSpeed(speed);
    else
        myMoveSetScript->RestoreAnimationSpeed();
}

void PlimControlsScript::OverrideAnimationSpeed(float mySpeed, float opSpeed) {
    OverrideAnimationSpeed(true, mySpeed);
    if (opControlsScript) opControlsScript->OverrideAnimationSpeed(true, opSpeed);
}

void PlimControlsScript::HitPause(float animationSpeed) {
    platform::SceneObject* camera = platform::Scene::mainCamera();
    // PlayHitEffect sets shakeCameraOnHit, so GetHit has to call it before this.
    if (shakeCameraOnHit && camera) camera->transform().SetPosition(camera->transform().position() + glm::vec3(0, 0, 0.5f));
    if (myPhysicsScript) myPhysicsScript->freeze = true;
    OverrideAnimationSpeed(true, animationSpeed);
}

// A scripted camera move holds both fighters beyond the hit pause, until it is released.
void PlimControlsScript::HitUnpause() {
    // Returning here leaves speed and freeze as they are; ReleaseCamera then restores both
    // fighters.
    if (PlimArvex::cameraScript && PlimArvex::cameraScript->cinematicFreeze) return;
    OverrideAnimationSpeed(false, 0.0f);
    if (myPhysicsScript) myPhysicsScript->freeze = false;
}

// ---- Shakes ----

// The character shake leans backwards more than forwards.
void PlimControlsScript::ShakeCharacter() {
    if (!character) return;
    character->transform().SetLocalPosition({platform::Random::Range(-0.1f * shakeDensity, 0.2f * shakeDensity), 0, 0});
}

void PlimControlsScript::ShakeCamera() {
    platform::SceneObject* camera = platform::Scene::mainCamera();
    if (!camera) return;
    // One random value serves both axes, so the camera jolts along a diagonal. At a density of 1
    // it moves by up to 0.2 on each.
    const float r = platform::Random::Range(-0.2f * shakeDensity, 0.2f * shakeDensity);
    camera->transform().SetPosition(camera->transform().position() + glm::vec3(r, r, 0));
}

// ---- The end of a scripted camera ----

void PlimControlsScript::ReleaseCamera() {
    PlimCameraScript* fightCamera = PlimArvex::cameraScript.get();
    // KillCurrentMove calls this for moves without a scripted camera as well, so a fighter who
    // does not own the camera must leave it alone.
    if (!fightCamera || fightCamera->cameraOwner != gameObject()->name) return;
    // The camera stays on the winner's outro.
    if (playingOutro && OptionsOrDefault(config().roundOptions).freezeCamAfterOutro) return;
    // The camera is detached first, as it may hang under the cameraParent destroyed next.
    if (platform::SceneObject* camera = platform::Scene::mainCamera()) camera->transform().SetParent(nullptr);
    if (cameraParent) platform::Scene::Destroy(cameraParent);
    OverrideAnimationSpeed(false, 0.0f);
    if (opControlsScript) opControlsScript->OverrideAnimationSpeed(false, 0.0f);
    fightCamera->ReleaseCam();
    // The freezes are lifted directly because HitUnpause does nothing while cinematicFreeze is
    // set.
    if (myPhysicsScript) myPhysicsScript->freeze = false;
    if (opPhysicsScript) opPhysicsScript->freeze = false;
}

}  // namespace arvex
