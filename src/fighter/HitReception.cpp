// The defender's side of a clean hit: counter-move links, the pull toward the attacker, the reaction
// clip, armor and counter hits, the hit effect, scaled damage, hit stun with its deteriorations,
// launches, knock-downs and the hit pause.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/FrameWindows.h"
#include "fighter/FighterConfig.h"
#include "fighter/HitTables.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/BoundAction.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace arvex {

namespace {

int ClipNumberFor(HitStrength strength) {
    // Crumple shares clip 1 with Weak, and a value outside the enum ends up there too.
    switch (strength) {
        case HitStrength::Weak:
        case HitStrength::Crumple: return 1;
        case HitStrength::Medium: return 2;
        case HitStrength::Heavy: return 3;
        case HitStrength::Custom1: return 4;
        case HitStrength::Custom2: return 5;
        case HitStrength::Custom3: return 6;
    }
    return 1;
}

// A knock-down reaction's own clip time at its authored speed; a speed of 0 would never end.
float ReactionSeconds(float clipLength, const BasicMoveInfo& reaction) {
    // A 1.2 s clip at a speed of 1.5 takes 0.8 s.
    return reaction.animationSpeed > 0 ? clipLength / reaction.animationSpeed : clipLength;
}

}  // namespace

float PlimControlsScript::GetHitFreezingTime(HitStrength strength) const {
    return OptionsOrDefault(config().hitOptions).ForStrength(strength).freezingTime;
}

float PlimControlsScript::GetHitAnimationSpeed(HitStrength strength) const {
    return OptionsOrDefault(config().hitOptions).ForStrength(strength).animationSpeed;
}

std::string PlimControlsScript::GetHitAnimationName(const BasicMoveInfo& move, const Hit& hit) const {
    return PlimMoveSetScript::GetAnimationString(move, ClipNumberFor(hit.hitStrength));
}

// The order matters throughout: the reaction is chosen from the state before the hit, then armor
// or a counter hit settles the running move, then damage is applied, and only then are stun and
// lift worked out, since both depend on the combo count and on whether the fighter died. The pause
// comes last. Without a character record, hit boxes or basic moves the hit is ignored entirely.
void PlimControlsScript::GetHit(Hit& hit, int remainingFrames, const glm::vec3& contactPoint) {
    if (!myInfo || !myHitBoxesScript || !myMoveSetScript || !myMoveSetScript->basicMoves) return;
    const ComboOptions& combo = OptionsOrDefault(config().comboOptions);
    PlimControlsScript* attacker = opControlsScript.get();

    // ReactToHit sets this again only for a standing reaction, so the value of an earlier hit must
    // not carry over into a launch or knock-down.
    hitStunDeceleration = 0;
    // The mark goes up before the counter check because a counter link that swallows the hit calls
    // ResetHit itself.
    myHitBoxesScript->isHit = true;
    if (myInfo->headLook.disableOnHit) ToggleHeadLook(false);
    // A swallowed hit costs no life and brings no effect, stun or pause.
    if (CounterMoveTakesHit(hit)) return;
    PullIntoAttacker(hit.pullEnemyIn);

    bool knockDown = false;
    bool air = false;
    // Chosen before the running move can be killed: KillCurrentMove may ground the fighter or put
    // it in the Down state, and the choice depends on both stance and grounding.
    const BasicMoveInfo& reaction = ChooseHitReaction(hit, knockDown, air);
    // The hit's own effects replace those of its strength, and an absorbing armor may replace
    // either further down.
    const HitTypeOptions* effect =
        hit.overrideHitEffects ? &hit.hitEffects : &OptionsOrDefault(config().hitOptions).ForStrength(hit.hitStrength);

    // Armor or a counter hit; the running move is held so an armor's effects outlive nothing.
    const std::shared_ptr<MoveInstance> running = currentMove;
    float stunFactor = 1;
    float damageFactor = 1;
    bool armored = false;
    if (running) {
        ArmorOptions& armor = running->armorOptions;
        const int frame = running->currentFrame;
        // `hitAbsorption` is the number of hits the armor can still take. It is lowered on the
        // running instance, so an armor of 2 absorbs two hits and the third lands as usual. A
        // `damageAbsorption` of 30 leaves a factor of 0.7.
        if (!hit.armorBreaker && armor.hitAbsorption >= 1 && InCancelWindow(frame, armor.activeFramesBegin, armor.activeFramesEnds)) {
            armor.hitAbsorption -= 1;
            damageFactor = 1 - static_cast<float>(armor.damageAbsorption) / 100.0f;
            if (armor.overrideHitEffects) effect = &armor.hitEffects;
            armored = true;
        } else if (!running->hitAnimationOverride) {
            // A move with hitAnimationOverride skips this branch: it cannot be counter hit and
            // keeps running through the hit.
            const CounterHitOptions& counter = OptionsOrDefault(config().counterHitOptions);
            const FramePhase phase = running->currentFrameData;
            const bool counterHit = (counter.startUpFrames && phase == FramePhase::StartupFrames) ||
                                    (counter.activeFrames && phase == FramePhase::ActiveFrames) ||
                                    (counter.recoveryFrames && phase == FramePhase::RecoveryFrames);
            if (counterHit) {
                Alert(&LanguageOptions::counterHit, opInfo);
                stunFactor = 1 + counter.hitStunIncrease / 100;
                damageFactor = 1 + counter.damageIncrease / 100;
            }
            // The move ends whether or not its phase made this a counter hit. The buffered move
            // goes with it, or it could start as soon as the running one is gone.
            storedMove.reset();
            KillCurrentMove();
        }
    }

    PlayHitEffect(*effect, contactPoint, false);
    // Raised only while neither fighter has the flag, so the alert is not repeated on later hits
    // of the same exchange.
    if (attacker && !firstHit && !attacker->firstHit) {
        attacker->firstHit = true;
        Alert(&LanguageOptions::firstHit, opInfo);
    }
    PlimArvex::FireHit(myHitBoxesScript->GetStrokeHitBox(), attacker ? attacker->currentMove.get() : nullptr, opInfo);

    // Percentage damage becomes points here, on every landing, and the hit record stays as authored.
    float points = hit.damageType == DamageType::Percentage
                       ? hit.damageOnHit / 100 * static_cast<float>(myInfo->lifePoints)
                       : hit.damageOnHit;
    // `comboHits_` does not include this hit yet, so a combo opens at full damage. With Small
    // deterioration a third hit of 100 points loses 2 x 10 percent and does 80.
    if (hit.damageScaling)
        points -= points * static_cast<float>(comboHits_) * DamageDeterioration(combo.damageDeterioration);
    // High takes 40 percent per earlier hit, which would turn a fourth hit negative; the minimum
    // stops that. The armor or counter factor comes after the minimum, so armor can still bring
    // the damage below it.
    points = std::max(points, combo.minDamage);
    const float damage = damageFactor * points;
    comboDamage_ += damage;
    comboHitDamage_ = damage;
    comboHits_ += 1;
    isDead = ApplyDamage(damage, hit.doesntKill);

    // The mark lasts at least as long as the pause: a freezing time of 0.2 s with Small spacing
    // keeps it for 0.22 s.
    QueueResetHit(HitMarkFactor(hit.spaceBetweenHits) * effect->freezingTime);

    // Absorbed hits and moves with hitAnimationOverride still take the damage, mark and pause, but
    // no stun, push or reaction clip.
    if (!armored && !(currentMove && currentMove->hitAnimationOverride)) {
        currentSubState = FighterSubState::Stunned;
        const float fps = static_cast<float>(EffectiveFps(config()));
        // With frame advantage, 12 remaining frames and an advantage of 3 at 60 fps give 15 / 60 =
        // 0.25 s.
        stunTime = StunSeconds(hit.hitStunType, remainingFrames, hit.frameAdvantageOnHit, hit.hitStunOnHit, 1, fps);
        // A long combo wears the stun down to `minHitStun` frames, never further.
        if (!hit.resetPreviousHitStun)
            stunTime = std::max(stunTime - static_cast<float>(comboHits_) * HitStunDeterioration(combo.hitStunDeterioration),
                                combo.minHitStun / fps);
        // `comboHits_` now includes this hit, so even the first one loses a step: the fifth hit at
        // Medium turns 0.5 s into 0.4 s. The counter bonus multiplies what is left after the
        // minimum.
        stunTime *= stunFactor;

        float lift = hit.pushForce.y;
        // A killing hit that is no knock-down comes in here even without upward push, so
        // `minPushForce` can lift the fighter.
        if (lift > 0 || (!knockDown && isDead)) {
            // Of this type, juggle wear counts the whole combo, including hits taken on the
            // ground; otherwise only the hits that came through here count.
            if (combo.airJuggleDeteriorationType == AirJuggleDeteriorationType::ComboHits) airJuggleHits = comboHits_ - 1;
            if (combo.airJuggleDeterioration != Intensity::None)
                lift -= hit.pushForce.y * static_cast<float>(airJuggleHits) * AirJuggleDeterioration(combo.airJuggleDeterioration);
            // A push of 10 at Medium after three juggle hits keeps 10 - 3 = 7, unless the minimum
            // is higher.
            lift = std::max(lift, combo.minPushForce);
            airJuggleHits += 1;
        }
        if (combo.fixJuggleWeight && myPhysicsScript) myPhysicsScript->ApplyNewWeight(combo.juggleWeight);
        // Long enough that a beaten fighter does not recover on its own. It is set before
        // ReactToHit, which may still replace it with the length of a launch or knock-down.
        if (isDead) stunTime = 9999;
        // Lift alone does not launch: the reaction must be an air one, or the combo options must
        // rule out air recovery.
        ReactToHit(hit, reaction, lift > 0 && (air || combo.neverAirRecover), lift);
    }

    // The configured speed is a percentage, so 10 plays the clips at 0.1. It follows the hit's
    // strength, while the length of the pause comes from the chosen effect.
    HitPause(GetHitAnimationSpeed(hit.hitStrength) * 0.01f);
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(this, &PlimControlsScript::HitUnpause),
                                       effect->freezingTime);
}

// A counter move's link swallows a hit that matches its filters while its window is open.
bool PlimControlsScript::CounterMoveTakesHit(const Hit& hit) {
    if (!currentMove) return false;
    MoveInstance& move = *currentMove;
    const HitBox* struck = myHitBoxesScript->GetStrokeHitBox();
    const PlimControlsScript* attacker = opControlsScript.get();
    for (FrameLink& link : move.frameLinks) {
        if (link.linkType != LinkType::CounterMove || !IsCancelOpenOn(link, move.currentFrame)) continue;
        bool matches = false;
        if (link.counterMoveType == CounterMoveType::MoveFilter) {
            // All three filters have to agree, and each can be opened up by its own any flag.
            matches = (link.anyHitStrength || link.hitStrength == hit.hitStrength) &&
                      (link.anyStrokeHitBox || (struck && struck->type == link.hitBoxType)) &&
                      (link.anyHitType || link.hitType == hit.hitType);
        } else {
            // A specific counter answers the one attack it names: the attacker's running move.
            matches = link.counterMoveFilter && attacker && attacker->currentMove &&
                      attacker->currentMove->name == MoveAssetName(link.counterMoveFilter);
        }
        if (!matches) continue;
        // Both flags are needed: ExecuteBufferedMove stops at a move that is not cancelable and,
        // when only links may follow, skips links that are not.
        link.cancelable = true;
        move.cancelable = true;
        // A matching link without disableHitImpact opens the follow-up but lets the hit land, and
        // the search goes on to the next link.
        if (link.disableHitImpact) {
            myHitBoxesScript->ResetHit();
            // The second reset is due when the move would end: at frame 12 of 30 and 60 fps that
            // is 0.3 s away.
            QueueResetHit(static_cast<float>(move.totalFrames - move.currentFrame) /
                          static_cast<float>(EffectiveFps(config())));
            return true;
        }
    }
    return false;
}

void PlimControlsScript::PullIntoAttacker(const PullIn& pullEnemyIn) {
    // Any new hit ends an earlier pull, even one that does not pull itself.
    activePullIn.reset();
    if (pullEnemyIn.enemyBodyPart == BodyPart::none || pullEnemyIn.characterBodyPart == BodyPart::none || !opHitBoxesScript)
        return;
    const glm::vec3 own = myHitBoxesScript->GetPosition(pullEnemyIn.enemyBodyPart);
    // A zero position is taken to mean that the fighter has no such body part.
    if (own == glm::vec3{}) return;
    StartPullIn(opHitBoxesScript->GetPosition(pullEnemyIn.characterBodyPart) - own, pullEnemyIn);
}

void PlimControlsScript::LogMissingClip(const BasicMoveInfo& move, const char* message) const {
    if (!HasClip(move) && message) ReportMissing(message);
}

// The first match wins: in the air, crumple strength, hit type, crouching, low hit box, and high
// as the default. The two flags are only ever raised, so the caller passes them in as false.
// currentHitAnimation is set as well, and ReactToHit plays it.
const BasicMoveInfo& PlimControlsScript::ChooseHitReaction(const Hit& hit, bool& knockDown, bool& air) {
    BasicMoves& basics = *myMoveSetScript->basicMoves;
    if (!grounded()) {
        air = true;
        const bool knockedBack = hit.hitStrength == HitStrength::Crumple && HasClip(basics.getHitKnockBack);
        BasicMoveInfo& reaction = knockedBack ? basics.getHitKnockBack : basics.getHitAir;
        if (!knockedBack)
            LogMissingClip(reaction, "Get Hit Air animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Air");
        currentHitAnimation = reaction.name;
        return reaction;
    }
    struct Choice {
        BasicMoveInfo* move;
        bool byStrength;  // the clip follows the hit's strength; otherwise the move's own name
        const char* missing;
    };
    const HitBox* struck = myHitBoxesScript->GetStrokeHitBox();
    Choice choice{&basics.getHitHigh, true,
                  "Get Hit High animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit High"};
    if (hit.hitStrength == HitStrength::Crumple) {
        choice = {&basics.getHitCrumple, false,
                  "Get Hit Crumple animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Crumple"};
    } else if (hit.hitType == HitType::Launcher) {
        choice = {&basics.getHitAir, false,
                  "Get Hit Air animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Air"};
        air = true;
    } else if (hit.hitType == HitType::KnockBack) {
        choice = {&basics.getHitKnockBack, false,
                  "Get Hit Knock Back animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Knock Back"};
        air = true;
    } else if (hit.hitType == HitType::HighKnockdown) {
        choice = {&basics.getHitHighKnockdown, false,
                  "Get Hit High Knockdown animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit High Knockdown"};
        knockDown = true;
    } else if (hit.hitType == HitType::MidKnockdown) {
        choice = {&basics.getHitHighLowKnockdown, false,
                  "Get Hit High-Low Knockdown animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit High-Low Knockdown"};
        knockDown = true;
    } else if (hit.hitType == HitType::Sweep) {
        choice = {&basics.getHitSweep, false,
                  "Get Hit Sweep animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Sweep"};
        knockDown = true;
    } else if (currentState == FighterState::Crouch) {
        choice = {&basics.getHitCrouching, true,
                  "Get Hit Crouching animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Crouching"};
    } else if (struck && struck->type == HitBoxType::low && HasClip(basics.getHitLow)) {
        // Taken only when the clip is set, hence no message; without it a low hit falls back to
        // the high reaction.
        choice = {&basics.getHitLow, true, nullptr};
    }
    currentHitAnimation = choice.byStrength ? GetHitAnimationName(*choice.move, hit) : choice.move->name;
    LogMissingClip(*choice.move, choice.missing);
    if (choice.move->invincible) myHitBoxesScript->HideHitBoxes(true);
    return *choice.move;
}

void PlimControlsScript::PlayHitEffect(const HitTypeOptions& effect, const glm::vec3& contactPoint, bool mirrored) {
    // A zero contact point or an empty particle skips the particle only; sound and shake settings
    // still apply.
    if (contactPoint != glm::vec3{} && !effect.hitParticle.empty()) {
        if (platform::SceneObject* particle =
                platform::Scene::Instantiate(effect.hitParticle.name(), contactPoint, glm::quat{1, 0, 0, 0})) {
            // A fighter on the left has mirror -1 and gets a scale of +1; one on the right gets
            // the particle flipped.
            if (mirrored) particle->transform().SetLocalScale({static_cast<float>(-mirror), 1, 1});
            platform::Scene::Destroy(particle, effect.killTime);
        }
    }
    PlimArvex::PlaySound(effect.hitSound);
    shakeCameraOnHit = effect.shakeCameraOnHit;
    shakeCharacterOnHit = effect.shakeCharacterOnHit;
    shakeDensity = effect.shakeDensity;
}

void PlimControlsScript::QueueResetHit(float seconds) {
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(myHitBoxesScript.get(), &PlimHitBoxesScript::ResetHit),
                                       seconds);
}

// Away from the attacker: a positive horizontal push points against the attacker's facing.
void PlimControlsScript::PushAway(const Hit& hit, float vertical) {
    if (!myPhysicsScript) return;
    myPhysicsScript->ResetForces(hit.resetPreviousHorizontalPush, hit.resetPreviousVerticalPush);
    // Without an opponent script the attacker is taken to stand on the other side. An attacker on
    // the left has mirror -1, so the push direction is +1, to the right.
    const int attackerMirror = opControlsScript ? opControlsScript->mirror : -mirror;
    myPhysicsScript->AddForce({hit.pushForce.x, vertical}, -attackerMirror);
}

// Plays the reaction clip over `seconds`; a stun of 0 or less has no such speed.
void PlimControlsScript::SetReactionSpeed(const BasicMoveInfo& reaction, float seconds) {
    if (!reaction.autoSpeed || !(seconds > 0)) return;
    myMoveSetScript->SetAnimationNormalizedSpeed(currentHitAnimation,
                                                 myMoveSetScript->GetAnimationLengh(currentHitAnimation) / seconds);
}

void PlimControlsScript::ReactToHit(const Hit& hit, const BasicMoveInfo& chosen, bool launched, float lift) {
    BasicMoves& basics = *myMoveSetScript->basicMoves;
    const ComboOptions& combo = OptionsOrDefault(config().comboOptions);
    const bool replay = OptionsOrDefault(config().hitOptions).resetAnimationOnHit;
    // A launch disregards the chosen reaction and overwrites currentHitAnimation with the air or
    // knock-back clip.
    if (launched) {
        LogMissingClip(basics.getHitAir, "Get Hit Air animation not found! Make sure you have it set on Character -> Basic Moves -> Get Hit Air");
        if (basics.getHitAir.invincible) myHitBoxesScript->HideHitBoxes(true);
        PushAway(hit, lift);
        const bool knockedBack = HasClip(basics.getHitKnockBack) && hit.pushForce.x > combo.knockBackMinForce;
        const BasicMoveInfo& reaction = knockedBack ? basics.getHitKnockBack : basics.getHitAir;
        currentHitAnimation = reaction.name;
        myMoveSetScript->PlayBasicMove(reaction, currentHitAnimation, replay);
        if (reaction.autoSpeed && myPhysicsScript) {
            const float airTime = myPhysicsScript->GetPossibleAirTime(lift);
            // Stun is cut to twice the air time so it does not outlast the flight: 0.4 s turns a
            // stun of 1 s into 0.8 s. With neverAirRecover it is also stretched, so 0.5 s becomes
            // 0.8 s too.
            if (2 * airTime < stunTime || combo.neverAirRecover) stunTime = 2 * airTime;
            SetReactionSpeed(reaction, stunTime);
        }
        return;
    }

    const KnockDownOptions& knockDowns = OptionsOrDefault(config().knockDownOptions);
    const float clipLength = myMoveSetScript->GetAnimationLengh(currentHitAnimation);
    float speed = 0;
    // Knock-downs discard the stun worked out from the hit: the clip's own length plus what
    // ApplyKnockdown returns takes its place. They and the crumple add no push here.
    if (hit.hitType == HitType::HighKnockdown) {
        stunTime = ReactionSeconds(clipLength, basics.getHitHighKnockdown) + ApplyKnockdown(knockDowns.high);
    } else if (hit.hitType == HitType::MidKnockdown) {
        stunTime = ReactionSeconds(clipLength, basics.getHitHighLowKnockdown) + ApplyKnockdown(knockDowns.highLow);
    } else if (hit.hitType == HitType::Sweep) {
        stunTime = ReactionSeconds(clipLength, basics.getHitSweep) + ApplyKnockdown(knockDowns.sweep);
    } else if (hit.hitStrength == HitStrength::Crumple) {
        stunTime += knockDowns.crumple.standUpTime;
    } else {
        // The clip is fitted to the stun: 0.6 s over 0.3 s gives a speed of 2. With no stun the
        // speed stays 0 and the clip keeps its own.
        if (stunTime > 0) speed = clipLength / stunTime;
        PushAway(hit, lift);
        if (OptionsOrDefault(config().hitOptions).useHitStunDeceleration) hitStunDeceleration = speed + stunTime * 0.5f;
    }
    myMoveSetScript->PlayBasicMove(chosen, currentHitAnimation, replay);
    if (speed > 0 && chosen.autoSpeed) myMoveSetScript->SetAnimationNormalizedSpeed(currentHitAnimation, speed);
}

}  // namespace arvex
