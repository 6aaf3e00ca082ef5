// Stun: its countdown, the slowing hit reaction, the stand-up at the end of a knock-down or crumple,
// the knock-down itself and the release that closes the combo.
#include <string>

#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"

namespace arvex {

namespace {

struct StandUpKind {
    const SubKnockdownOptions* options = nullptr;
    int clip = 0;
};

StandUpKind ChooseStandUp(const BasicMoves& basics, const KnockDownOptions& knockDown, FighterState state,
                          const std::string& hitAnimation, StandUpOptions standUpOverride) {
    // A reaction the stance lacks has no name, and no hit animation is one of them.
    const auto reactedWith = [&](const BasicMoveInfo& reaction) {
        return !reaction.name.empty() && hitAnimation == reaction.name;
    };
    if (state != FighterState::Down) {
        if (reactedWith(basics.getHitCrumple)) return {&knockDown.crumple, 5};
        return {};
    }
    if (reactedWith(basics.getHitHighKnockdown) || standUpOverride == StandUpOptions::HighKnockdownClip)
        return {&knockDown.high, 2};
    if (reactedWith(basics.getHitHighLowKnockdown) || standUpOverride == StandUpOptions::LowKnockdownClip)
        return {&knockDown.highLow, 3};
    if (reactedWith(basics.getHitSweep) || standUpOverride == StandUpOptions::SweepClip)
        return {&knockDown.sweep, 4};
    return {&knockDown.air, 1};
}

}  // namespace

void PlimControlsScript::ApplyStun() {
    const float dt = StepSeconds();
    if (hitStunDeceleration > 0 && !currentMove) {
        hitStunDeceleration -= dt;
        if (myMoveSetScript) myMoveSetScript->SetAnimationNormalizedSpeed(currentHitAnimation, hitStunDeceleration);
    }
    if (OptionsOrDefault(config().comboOptions).neverAirRecover && !grounded() && currentState != FighterState::Down)
        stunTime = 1;
    else
        stunTime -= dt;
    if (!isDead && !currentMove && grounded()) StepStandUpClip();
    if (stunTime <= 0) ReleaseStun();
}

// The stand-up clip plays for the last standUpTime seconds of the stun.
void PlimControlsScript::StepStandUpClip() {
    if (!myMoveSetScript || !myMoveSetScript->basicMoves) return;
    const BasicMoves& basics = *myMoveSetScript->basicMoves;
    const StandUpKind kind = ChooseStandUp(basics, OptionsOrDefault(config().knockDownOptions), currentState,
                                           currentHitAnimation, standUpOverride);
    if (!kind.options || stunTime > kind.options->standUpTime) return;
    // Hidden whether or not there is a clip to stand up with: the hit boxes follow the timing.
    if (!kind.options->standUpHitBoxes && myHitBoxesScript) myHitBoxesScript->HideHitBoxes(true);
    if (kind.clip == 1 && basics.standUp.clip1.empty()) {
        ReportMissing("Stand Up animation not found! Make sure you have it set on Character -> Basic Moves -> Stand Up");
        return;
    }
    const std::string clip = PlimMoveSetScript::GetAnimationString(basics.standUp, kind.clip);
    if (myMoveSetScript->IsAnimationPlaying(clip)) return;
    myMoveSetScript->PlayBasicMove(basics.standUp, clip);
    const float standUpTime = kind.options->standUpTime;
    if (basics.standUp.autoSpeed && standUpTime > 0)
        myMoveSetScript->SetAnimationSpeed(clip, myMoveSetScript->GetAnimationLengh(clip) / standUpTime);
}

float PlimControlsScript::ApplyKnockdown(const SubKnockdownOptions& options) {
    if (myPhysicsScript) {
        myPhysicsScript->ResetForces(true, true);
        myPhysicsScript->AddForce(options.predefinedPushForce, opControlsScript ? -opControlsScript->mirror : -mirror);
    }
    currentState = FighterState::Down;
    return options.standUpTime + options.knockedOutTime;
}

// What a released stun and a new round both leave behind: no stun, no combo, no raised guard.
void PlimControlsScript::ClearStunAndCombo() {
    blockStunned = false;
    stunTime = 0;
    comboHits_ = 0;
    comboDamage_ = 0;
    comboHitDamage_ = 0;
    airJuggleHits = 0;
    CheckBlocking(false);
}

void PlimControlsScript::ReleaseStun() {
    if (currentSubState != FighterSubState::Stunned && !blockStunned) return;
    if (!isBlocking && comboHits_ > 1) {
        const LanguageOptions* language = config().selectedLanguage.get();
        PlimArvex::FireAlert(language ? language->combo : std::string(), opInfo);
    }
    currentSubState = FighterSubState::Resting;
    ClearStunAndCombo();
    standUpOverride = StandUpOptions::None;
    if (myPhysicsScript) myPhysicsScript->ResetWeight();
    if (!isDead) ToggleHeadLook(true);
    if (grounded()) currentState = FighterState::Stand;
    // A direction or button held through the stun acts in the step that releases it.
    if (inputController) ProcessInputs(inputController.get());
    if (myHitBoxesScript) myHitBoxesScript->HideHitBoxes(false);
}

}  // namespace arvex
