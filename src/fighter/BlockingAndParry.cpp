// Blocking and parrying: the block pose, which hit types each stance can block or parry, which hits
// may touch the fighter at all, the reception of a blocked and of a parried hit, and the parry
// highlight.
#include <string>

#include "fighter/FighterConfig.h"
#include "fighter/HitTables.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/BoundAction.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace arvex {

namespace {

// Climbs the parent chain starting with the transform itself, so an object counts as being under
// itself. A null transform gives false.
bool IsUnder(const platform::Transform* transform, const platform::SceneObject* target) {
    for (; transform; transform = transform->parent())
        if (transform->gameObject() == target) return true;
    return false;
}

}  // namespace

// ---- The pose and what it can stop ----

void PlimControlsScript::CheckBlocking(bool block) {
    // Comes before the release branch too: during a freeze or a take-off neither a press nor a
    // release changes the guard, and a later call has to deliver it.
    if (myPhysicsScript && (myPhysicsScript->freeze || myPhysicsScript->isTakingOff)) return;
    if (!block) {
        // Letting go during block stun keeps the guard up; isBlocking drops only on a release seen
        // after the stun has ended.
        if (!blockStunned) isBlocking = false;
        return;
    }
    if (!potentialBlock || !OptionsOrDefault(config().hitOptions).resetAnimationOnHit) return;
    // A running move uses up the chance to guard: potentialBlock must be set again before a later
    // call can start the pose.
    if (currentMove) {
        potentialBlock = false;
        return;
    }
    if (!myMoveSetScript || !myMoveSetScript->basicMoves) return;
    BasicMoves& basics = *myMoveSetScript->basicMoves;
    const BasicMoveInfo* pose = nullptr;
    const char* missing = nullptr;
    // The state is tested before the ground, so the air pose is reached only from a state other
    // than Crouch and Stand. A grounded fighter in such a state takes the last branch and keeps
    // isBlocking as it was.
    if (currentState == FighterState::Crouch) {
        pose = &basics.blockingCrouchingPose;
        missing = "Blocking Crouching Pose animation not found! Make sure you have it set on Character -> Basic Moves -> Blocking Crouching Pose";
    } else if (currentState == FighterState::Stand) {
        pose = &basics.blockingHighPose;
        missing = "Blocking High Pose animation not found! Make sure you have it set on Character -> Basic Moves -> Blocking High Pose";
    } else if (!grounded() && FighterBlockOptions().allowAirBlock) {
        pose = &basics.blockingAirPose;
        missing = "Blocking Air Pose animation not found! Make sure you have it set on Character -> Basic Moves -> Blocking Air Pose";
    } else {
        return;
    }
    if (!HasClip(*pose)) ReportMissing(missing);
    myMoveSetScript->PlayBasicMove(*pose, pose->name, false);
    isBlocking = true;
}

namespace {

// The one rule table behind both blocking and parrying; the callers differ only in the switch and
// the air allowance they pass. Low and Sweep need a crouch, Overhead and HighKnockdown need the
// absence of one, and the other listed types depend on the air rule alone.
bool StanceStops(HitType hitType, bool crouching, bool grounded, bool switchedOff, bool allowAir) {
    if (switchedOff) return false;
    // True for a grounded fighter whatever allowAir says; with allowAir off, an airborne fighter
    // stops nothing.
    const bool airRule = allowAir || grounded;
    switch (hitType) {
        case HitType::Mid:
        case HitType::Launcher:
        case HitType::MidKnockdown: return airRule;
        case HitType::Low:
        // An airborne fighter whose state is not Crouch lets these through even with allowAir on,
        // while the same fighter stops an Overhead.
        case HitType::Sweep: return crouching && airRule;
        case HitType::Overhead:
        case HitType::HighKnockdown: return !crouching && airRule;
        case HitType::KnockBack: return airRule;
    }
    // A hit type without a case above ends here and cannot be stopped.
    return false;
}

}  // namespace

// Answers only whether the stance could stop the hit. It does not look at isBlocking, so whether
// the fighter is guarding at all is a separate question.
bool PlimControlsScript::TestBlockStances(HitType hitType) const {
    const BlockOptions& block = FighterBlockOptions();
    return StanceStops(hitType, currentState == FighterState::Crouch, grounded(), block.blockType == BlockType::None,
                       block.allowAirBlock);
}

// Reads its own type and air setting, so parrying can stay available with blocking switched off,
// and the reverse.
bool PlimControlsScript::TestParryStances(HitType hitType) const {
    const BlockOptions& block = FighterBlockOptions();
    return StanceStops(hitType, currentState == FighterState::Crouch, grounded(), block.parryType == ParryType::None,
                       block.allowAirParry);
}

bool PlimControlsScript::ValidateHit(const Hit& hit) const {
    // The limit itself is refused: with maxCombo at 3, hits pass while comboHits_ is 0, 1 or 2 and
    // fail at 3.
    if (comboHits_ >= OptionsOrDefault(config().comboOptions).maxCombo) return false;
    const bool onGround = grounded();
    // Each pair reads "the hit allows this situation, or the fighter is not in it". A hit with
    // groundHit set and airHit clear passes the first pair against an airborne fighter but fails
    // the second, so it misses. All four pairs must hold.
    return (hit.groundHit || !onGround) && (hit.airHit || onGround) &&
           (hit.stunHit || currentSubState != FighterSubState::Stunned) && (hit.downHit || currentState != FighterState::Down);
}

// ---- Blocked and parried hits ----

// A guard reaction by stance; a grounded fighter in neither stance (a landing jump, a fighter down)
// guards standing, with the clip chosen afresh.
void PlimControlsScript::PlayGuardReaction(const BasicMoveInfo& reaction, const Hit& hit, const char* missing) {
    // The name is kept in a member because GetHitBlocking reads it again for the stun
    // deceleration. The caller must have set stunTime already, since the reaction speed is derived
    // from it below.
    currentHitAnimation = GetHitAnimationName(reaction, hit);
    // A null message means that the caller has already checked for a clip and nothing needs
    // reporting.
    if (!myMoveSetScript->AnimationExists(currentHitAnimation) && missing) ReportMissing(missing);
    myMoveSetScript->PlayBasicMove(reaction, currentHitAnimation);
    SetReactionSpeed(reaction, stunTime);
}

void PlimControlsScript::GetHitBlocking(Hit& hit, int remainingFrames, const glm::vec3& contactPoint) {
    if (!myInfo || !myHitBoxesScript || !myMoveSetScript || !myMoveSetScript->basicMoves) return;
    // Block damage that would use up the remaining life turns the hit into a normal one. With 50
    // life points, 50 block damage goes to GetHit while 49 is blocked. The test precedes every
    // state change, so GetHit starts from a fighter not yet marked as blocking this hit.
    if (hit.damageOnBlock >= myInfo->currentLifePoints) {
        GetHit(hit, remainingFrames, contactPoint);
        return;
    }
    const BlockOptions& block = FighterBlockOptions();
    ApplyDamage(hit.damageOnBlock);
    blockStunned = true;
    currentSubState = FighterSubState::Blocking;
    myHitBoxesScript->isHit = true;
    // Must precede the guard reaction, which fits its speed to stunTime. The 1 stands where
    // GetHitParry passes its stun fraction, so a block takes the whole stun.
    stunTime = StunSeconds(hit.hitStunType, remainingFrames, hit.frameAdvantageOnBlock, hit.hitStunOnBlock, 1,
                           static_cast<float>(EffectiveFps(config())));
    PlayHitEffect(block.blockHitEffects, contactPoint, true);

    BasicMoves& basics = *myMoveSetScript->basicMoves;
    // May be null, which the low-hit branch checks; without a struck box a standing fighter gets
    // the high reaction.
    const HitBox* struck = myHitBoxesScript->GetStrokeHitBox();
    if (currentState == FighterState::Crouch) {
        PlayGuardReaction(basics.blockingCrouchingHit, hit,
                          "Blocking Crouching Hit animation not found! Make sure you have it set on Character -> Basic Moves -> Blocking Crouching Hit");
    } else if (currentState != FighterState::Stand && !grounded()) {
        PlayGuardReaction(basics.blockingAirHit, hit,
                          "Blocking Air Hit animation not found! Make sure you have it set on Character -> Basic Moves -> Blocking Air Hit");
    } else if (currentState == FighterState::Stand && struck && struck->type == HitBoxType::low && HasClip(basics.blockingLowHit)) {
        // The low reaction is optional: this branch is entered only when its clip exists, and
        // otherwise the high one plays. Hence no message is passed.
        PlayGuardReaction(basics.blockingLowHit, hit, nullptr);
    } else {
        PlayGuardReaction(basics.blockingHighHit, hit,
                          "Blocking High Hit animation not found! Make sure you have it set on Character -> Basic Moves -> Blocking High Hit");
    }
    // Needs the clip name and stunTime set above, and the test on stunTime prevents a division by
    // zero. A clip length of 0.6 with a stun of 0.5 gives 0.6 / 0.5 + 0.5 * 0.5 = 1.45.
    if (OptionsOrDefault(config().hitOptions).useHitStunDeceleration && stunTime > 0)
        hitStunDeceleration = myMoveSetScript->GetAnimationLengh(currentHitAnimation) / stunTime + stunTime * 0.5f;

    const float freezing = GetHitFreezingTime(hit.hitStrength);
    // The configured speed is scaled by a hundredth, so 10 becomes 0.1. The pause is paired with
    // the delayed HitUnpause queued next, which uses the same freezing time.
    HitPause(GetHitAnimationSpeed(hit.hitStrength) * 0.01f);
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(this, &PlimControlsScript::HitUnpause), freezing);
    QueueResetHit(HitMarkFactor(hit.spaceBetweenHits) * freezing);
    if (myPhysicsScript) {
        // Old forces are cleared before the new push is applied; the other way round, the reset
        // could wipe out the push of this very hit.
        myPhysicsScript->ResetForces(hit.resetPreviousHorizontalPush, hit.resetPreviousVerticalPush);
        if (!block.ignoreAppliedForceBlock) PushAway(hit, 0);
    }
}

// Follows the course of GetHitBlocking but applies no damage, so it has no test for a lethal hit
// either.
void PlimControlsScript::GetHitParry(Hit& hit, int remainingFrames, const glm::vec3& contactPoint) {
    if (!myInfo || !myHitBoxesScript || !myMoveSetScript || !myMoveSetScript->basicMoves) return;
    const BlockOptions& block = FighterBlockOptions();
    Alert(&LanguageOptions::parry, myInfo);
    blockStunned = true;
    currentSubState = FighterSubState::Blocking;
    myHitBoxesScript->isHit = true;
    // Spends the parry window, so a following hit needs a new parry input.
    potentialParry = 0;
    if (block.resetButtonSequence) myMoveSetScript->ClearLastButtonSequence();

    const float fps = static_cast<float>(EffectiveFps(config()));
    // Fixed stun ignores the hit: 12 frames at 60 frames per second give 0.2 seconds. Otherwise
    // the hit's block values are used, scaled by the parry fraction.
    if (block.parryStunType == ParryStunType::Fixed)
        stunTime = static_cast<float>(block.parryStunFrames) / fps;
    else
        stunTime = StunSeconds(hit.hitStunType, remainingFrames, hit.frameAdvantageOnBlock, hit.hitStunOnBlock,
                               block.ParryStunFraction(), fps);
    PlayHitEffect(block.parryHitEffects, contactPoint, true);

    BasicMoves& basics = *myMoveSetScript->basicMoves;
    const HitBox* struck = myHitBoxesScript->GetStrokeHitBox();
    const char* standing =
        "Parry High animation not found! Make sure you have it set on Character -> Basic Moves -> Parry Animations -> Standing";
    // Crouch comes first, then the air, then the optional low clip; the high reaction takes what
    // is left, including a grounded fighter in neither stance.
    if (currentState == FighterState::Crouch) {
        PlayGuardReaction(basics.parryCrouching, hit,
                          "Parry Crouching animation not found! Make sure you have it set on Character -> Basic Moves -> Parry Animations -> Crouching");
    } else if (currentState != FighterState::Stand && !grounded()) {
        PlayGuardReaction(basics.parryAir, hit,
                          "Parry Air animation not found! Make sure you have it set on Character -> Basic Moves -> Parry Animations -> Air");
    } else if (currentState == FighterState::Stand && struck && struck->type == HitBoxType::low && HasClip(basics.parryLow)) {
        PlayGuardReaction(basics.parryLow, hit, nullptr);
    } else {
        PlayGuardReaction(basics.parryHigh, hit, standing);
    }
    if (block.highlightWhenParry) {
        // The tint is removed by an action queued for 0.2 seconds later, independently of stunTime
        // and the freeze.
        HighlightParry(character.get(), true);
        PlimArvex::DelaySynchronizedAction(
            platform::BoundAction::Bind(this, &PlimControlsScript::RemoveParryHighlight), 0.2f);
    }

    const float freezing = GetHitFreezingTime(hit.hitStrength);
    HitPause(GetHitAnimationSpeed(hit.hitStrength) * 0.01f);
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(this, &PlimControlsScript::HitUnpause), freezing);
    // The mark lasts a fifth longer than after a block: with a factor of 1 and a freeze of 0.1,
    // 0.12 instead of 0.1.
    QueueResetHit(HitMarkFactor(hit.spaceBetweenHits) * freezing * 1.2f);
    if (myPhysicsScript) {
        myPhysicsScript->ResetForces(hit.resetPreviousHorizontalPush, hit.resetPreviousVerticalPush);
        if (!block.ignoreAppliedForceParry) PushAway(hit, 0);
    }
}

// ---- The parry highlight ----

// Only materials captured at set-up are tinted, and only those are put back, each to its capture,
// when its renderer still exists. Without the "VertexLit" shader the colour alone shows the parry.
void PlimControlsScript::HighlightParry(platform::SceneObject* target, bool on) {
    if (on && !parryHighlighted) {
        parryHighlighted = true;
        parryChangedMaterials.clear();
        const platform::Shader* highlight = platform::Shader::Find(platform::Shader::kVertexLitName);
        const Color color = FighterBlockOptions().parryColor;
        for (std::size_t i = 0; i < originalMaterials.size(); ++i) {
            platform::Renderer* renderer = originalMaterials[i].renderer.get();
            // Skips renderers outside the target's hierarchy, and captures whose slot no longer
            // exists because the material list has become shorter.
            if (!renderer || !IsUnder(renderer->transform(), target) || originalMaterials[i].index >= renderer->materials.size())
                continue;
            platform::Material& material = renderer->materials[originalMaterials[i].index];
            if (highlight) material.shader = highlight;
            material.color = color;
            // Stores the position in originalMaterials, not a pointer, so the renderer is looked
            // up afresh when the tint is removed.
            parryChangedMaterials.push_back(i);
        }
        return;
    }
    // A removal with no highlight showing does nothing, so a late delayed action cannot overwrite
    // materials.
    if (!parryHighlighted) return;
    parryHighlighted = false;
    for (std::size_t i : parryChangedMaterials) {
        // The captures may have become fewer since the tint, so each stored position is checked
        // again before use.
        if (i >= originalMaterials.size()) continue;
        const MaterialCapture& capture = originalMaterials[i];
        platform::Renderer* renderer = capture.renderer.get();
        if (!renderer || capture.index >= renderer->materials.size()) continue;
        // The shader is put back even if only the colour was changed; it then simply receives its
        // captured value.
        renderer->materials[capture.index].shader = capture.shader;
        renderer->materials[capture.index].color = capture.color;
    }
    parryChangedMaterials.clear();
}

// Takes no arguments, so it can be bound as the delayed action that GetHitParry queues.
void PlimControlsScript::RemoveParryHighlight() { HighlightParry(character.get(), false); }

}  // namespace arvex
