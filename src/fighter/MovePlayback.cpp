// One step of the fighter's running move: its start, its frame counter, the events on its frames,
// invincibility, the block area, cancel windows, its hits against the opponent and its end. The move
// is this fighter's own copy, so every run-time flag written here lives for one execution.
#include <glm/gtc/quaternion.hpp>
#include <limits>

#include "content/FrameWindows.h"
#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/BoundAction.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/animation/AnimationAssets.h"
#include "platform/animation/LegacyAnimation.h"
#include "presentation/PlimCameraScript.h"

namespace arvex {

namespace {

// Advances the running move by one step. ReadMove starts a move it has not seen, moves its frame
// counter on, fires the events that are due, updates invincibility, block area and cancel windows,
// and tests the hits last. Control can leave midway, because an event or a hit may replace the
// move; the step then stops before touching the new one. Flags on the move's copy tie the steps
// together: casted events stay quiet, landed hits are disabled, and confirms set by a hit open
// cancel links on the following step.
bool InAir(FighterState state) {
    return state == FighterState::StraightJump || state == FighterState::ForwardJump || state == FighterState::BackJump;
}

// Marks the event casted on the first step whose frame has reached it; true only on that step.
template <class Event>
bool DueOnce(Event& event, int frame) {
    if (event.casted || frame < event.castingFrame) return false;
    event.casted = true;
    return true;
}

}  // namespace

void PlimControlsScript::ReadMove(MoveInstance* move) {
    // Without a move set there is nothing to play the move on, so the step does nothing.
    if (move == nullptr || !myMoveSetScript) return;
    // Events may end this execution (a throw, a stance change); the copy lives until the step is over.
    const std::shared_ptr<MoveInstance> keepAlive = currentMove.get() == move ? currentMove : nullptr;
    // Compares addresses only and never reads through `move`, so it can be asked after an event
    // has replaced the move.
    const auto stillRunning = [&] { return currentMove.get() == move; };

    // Cleared on each step, so a parry or block readied before the move does not carry on while it
    // plays.
    potentialParry = 0;
    potentialBlock = false;
    // startedMove_ is a weak reference, so it does not keep a finished move alive. Once that move
    // is gone, lock gives null, and a new move placed at the same address still counts as not
    // started.
    if (startedMove_.lock().get() != move) {
        startedMove_ = keepAlive;
        StartMove(*move);
    }

    // Converts the step to move frames: 1/60 s at 60 fps is 1, and 1/30 s is 2. While the
    // animation is paused, its speed also scales the counter, so frames and picture slow down
    // together.
    float advance = StepSeconds() * static_cast<float>(EffectiveFps(config()));
    if (myMoveSetScript->animationPaused) advance *= myMoveSetScript->GetAnimationSpeed();
    move->currentTick += advance;
    // The frame rises by at most one per step, so no frame is jumped over even when the tick runs
    // ahead. With half a frame per step, ticks 0.5, 1.0 and 1.5 give frames 1, 1 and 2.
    if (move->currentTick > static_cast<float>(move->currentFrame)) move->currentFrame += 1;
    const int frame = move->currentFrame;

    // The bounds are inclusive: with 5 start-up and 3 active frames, frames up to 5 are start-up,
    // 6 to 8 active, and 9 onwards recovery.
    if (frame <= move->startUpFrames)
        move->currentFrameData = FramePhase::StartupFrames;
    else if (frame <= move->startUpFrames + move->activeFrames)
        move->currentFrameData = FramePhase::ActiveFrames;
    else
        move->currentFrameData = FramePhase::RecoveryFrames;

    FireFrameEvents(*move);
    // An event may have ended or replaced the move. Going on would apply the old move's
    // invincibility and cancel windows to whatever runs now.
    if (!stillRunning()) return;
    StepInvincibility(*move);
    StepBlockArea(*move);
    StepCancelWindows(*move);
    // Hits come after the cancel windows, so a confirm set here opens its link on the next step at
    // the earliest. False means that the hit ended this execution.
    if (!StepHits(*move) || !stillRunning()) return;

    // Reached only while this move still runs, so a replacement cast during the step is not killed
    // in its place.
    if (move->currentFrame >= move->totalFrames) {
        // Compares the asset name, so the intro is recognised by its file name and not by its
        // moveName.
        if (move->name == "Intro") {
            introPlayed_ = true;
            PlimArvex::CastNewRound();
        }
        KillCurrentMove();
    }
}

// Runs on the first step of a move and not when it is cast, so a move replaced before its first
// step costs no gauge and counts as no air move.
void PlimControlsScript::StartMove(MoveInstance& move) {
    if (!myMoveSetScript->AnimationExists(move.name)) ReportMissing("Animation for move '" + move.name + "' not found!");
    if (move.disableHeadLook) ToggleHeadLook(false);
    if (grounded()) myPhysicsScript->isTakingOff = myPhysicsScript->isLanding = false;
    // GetMove compares this count with possibleAirMoves to limit the moves of one jump.
    if (InAir(currentState)) myMoveSetScript->totalAirMoves += 1;

    const float blending = move.overrideBlendingIn ? move.blendingIn : myInfo->blendingTime;
    // The clip starts at the point that matches overrideStartupFrame, so picture and frame counter
    // begin together.
    myMoveSetScript->PlayAnimation(move.name, blending,
                                   myMoveSetScript->GetAnimationNormalizedTime(move.overrideStartupFrame, &move));
    ApplyFacingChanges(move);

    move.currentFrame = move.overrideStartupFrame.get();
    // Tick and frame must start equal. With the frame at 10 and the tick at 0, the frame would
    // stand still until the tick had passed 10.
    move.currentTick = static_cast<float>(move.overrideStartupFrame.get());
    move.animationSpeedTemp = move.animationSpeed;
    myMoveSetScript->SetAnimationSpeed(move.name, move.animationSpeed);
    if (move.overrideBlendingOut) myMoveSetScript->overrideNextBlendingValue = move.blendingOut;

    // The gain for a miss is paid at the start whether or not the move lands later; gains for a
    // hit, block or parry come on top of it.
    AddGauge(static_cast<float>(move.gaugeGainOnMiss));
    RemoveGauge(static_cast<float>(move.gaugeUsage));
}

// What a move turned when it started is recorded, so its end undoes exactly that even when the
// fighter changed sides in between.
void PlimControlsScript::ApplyFacingChanges(const PlimMoveInfo& move) {
    appliedFacing_ = {};
    // A mirror of -1 goes with the left options and 1 with the right ones, so a move can turn
    // differently on each side.
    if ((move.invertRotationLeft && mirror == -1) || (move.invertRotationRight && mirror == 1)) {
        // Negating twice restores the angle, so the undo needs only the flag and not the old
        // value.
        facingAngle_ = -facingAngle_;
        appliedFacing_.invertedRotation = true;
    }
    if (move.forceMirrorLeft && mirror == -1) {
        ForceMirror(true);
        appliedFacing_.forcedMirror = true;
    }
    if (move.forceMirrorRight && mirror == 1) {
        // The right side works against autoMirror: with it on, the start forces false and the undo
        // forces true again.
        ForceMirror(!OptionsOrDefault(config().characterRotationOptions).autoMirror);
        appliedFacing_.forcedMirrorRight = true;
    }
}

// Clears the record at the end, so a second call finds nothing left to turn back.
void PlimControlsScript::UndoFacingChanges() {
    if (appliedFacing_.invertedRotation) facingAngle_ = -facingAngle_;
    if (appliedFacing_.forcedMirror) ForceMirror(false);
    if (appliedFacing_.forcedMirrorRight) ForceMirror(OptionsOrDefault(config().characterRotationOptions).autoMirror);
    appliedFacing_ = {};
}

// ---- Per-frame events ----

void PlimControlsScript::FireFrameEvents(MoveInstance& move) {
    // Event kinds fire in a fixed order, and the loops finish even if one of them ends the move,
    // because ReadMove holds the copy alive.
    const int frame = move.currentFrame;
    for (Projectile& projectile : move.projectiles)
        if (!projectile.projectilePrefab.empty() && DueOnce(projectile, frame)) CastProjectile(move, projectile);

    for (MoveParticleEffect& effect : move.particleEffects) {
        const ParticleInfo& particle = effect.particleEffect;
        // An effect without a prefab is skipped before DueOnce and so never becomes casted.
        if (particle.prefab.empty() || !DueOnce(effect, frame)) continue;
        // The x offset follows the fighter's side: an offset of 1 stays 1 at mirror -1 and becomes
        // -1 at mirror 1.
        const glm::vec3 at = (myHitBoxesScript ? myHitBoxesScript->GetPosition(particle.bodyPart) : glm::vec3{}) +
                             glm::vec3{particle.offSet.x * static_cast<float>(-mirror), particle.offSet.y, particle.offSet.z};
        platform::SceneObject* instance = platform::Scene::Instantiate(particle.prefab.name(), at, glm::quat{1, 0, 0, 0});
        if (instance == nullptr) continue;
        // A sticking effect follows the fighter as its child; otherwise it stays where it
        // appeared.
        if (particle.stick) instance->transform().SetParent(transform());
        platform::Scene::Destroy(instance, particle.duration);
    }

    for (AppliedForce& force : move.appliedForces) {
        // DueOnce comes first, so the force is used up on its frame even when there is no physics
        // to take it.
        if (!DueOnce(force, frame) || !myPhysicsScript) continue;
        // The reset has to come before AddForce, or it would wipe out the force just added.
        myPhysicsScript->ResetForces(force.resetPreviousHorizontal, force.resetPreviousVertical);
        myPhysicsScript->AddForce(force.force, -mirror);
    }
    for (SlowMoEffect& effect : move.slowMoEffects)
        if (DueOnce(effect, frame)) SetSlowMotion(effect);
    for (SoundEffect& sound : move.soundEffects) {
        if (!DueOnce(sound, frame)) continue;
        std::vector<std::shared_ptr<platform::AudioClip>> clips;
        for (const auto& clip : sound.sounds) clips.push_back(clip.shared());
        PlimArvex::PlaySound(clips);
    }
    for (InGameAlert& alert : move.inGameAlert)
        if (DueOnce(alert, frame)) PlimArvex::FireAlert(alert.alert, myInfo);
    for (StanceChange& change : move.stanceChanges)
        if (DueOnce(change, frame)) myMoveSetScript->ChangeMoveStances(change.newStance);
    for (OpponentOverride& entry : move.opponentOverride)
        if (DueOnce(entry, frame)) CastOpponentOverride(entry);

    for (CameraMovement& movement : move.cameraMovements) {
        if (movement.over) continue;
        // Release needs both the elapsed time and freeCamera, so a camera that is still held
        // delays the end. `over` then keeps the movement from releasing the camera again.
        if (movement.casted && movement.time >= movement.duration && PlimArvex::freeCamera) {
            movement.over = true;
            ReleaseCamera();
            continue;
        }
        if (frame < movement.castingFrame) continue;
        // Counts seconds, not frames, and only from the casting frame on.
        movement.time += StepSeconds();
        if (!movement.casted) {
            movement.casted = true;
            StartCameraMovement(movement);
        }
    }
}

// The new projectile gets its own copy of the authored data, so what it changes in flight does not
// reach the move.
void PlimControlsScript::CastProjectile(const MoveInstance& move, Projectile& projectile) {
    // Without hit boxes the projectile starts at the world origin.
    glm::vec3 at = myHitBoxesScript ? myHitBoxesScript->GetPosition(projectile.bodyPart) : glm::vec3{};
    if (projectile.fixedZAxis) at.z = 0;
    const glm::quat rotation = platform::Euler(0, 0, static_cast<float>(projectile.directionAngle));
    platform::SceneObject* instance = platform::Scene::Instantiate(projectile.projectilePrefab.name(), at, rotation);
    if (instance == nullptr) return;
    auto* flying = instance->AddComponent<PlimProjectileMoveScript>();
    // A record copy starts its run-time values afresh, so the move's gauge gains go in after it.
    flying->data = projectile;
    flying->data.gaugeGainOnHit = move.gaugeGainOnHit;
    flying->data.gaugeGainOnBlock = move.gaugeGainOnBlock;
    flying->data.opGaugeGainOnHit = move.opGaugeGainOnHit;
    flying->data.opGaugeGainOnBlock = move.opGaugeGainOnBlock;
    flying->data.opGaugeGainOnParry = move.opGaugeGainOnParry;
    flying->opHitBoxesScript = opHitBoxesScript;
    flying->opControlsScript = opControlsScript;
    flying->myControlsScript = this;
    // Records the side at the moment of casting, so the projectile does not depend on the fighter
    // turning round later.
    flying->mirror = mirror;
    projectiles.emplace_back(flying);
}

// A slow motion of 0 % or less would be the pause, and the pause stops the very steps that would
// restore the time scale: such an event is ignored.
void PlimControlsScript::SetSlowMotion(const SlowMoEffect& effect) {
    // Written as a negated comparison so that a value that is not a number is refused as well.
    if (!(effect.percentage > 0)) {
        platform::Log::Warning("Slow motion of " + std::to_string(static_cast<int>(effect.percentage)) +
                               " % ignored: it would pause the game for good");
        return;
    }
    // The percentage scales the configured game speed: 50 % at a speed of 1 gives 0.5.
    platform::Time::SetTimeScale(effect.percentage / 100.0f * config().gameSpeed);
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(this, &PlimControlsScript::RestoreTimeScale),
                                       effect.duration);
}

// Forces the opponent out of its move and into one chosen by this move, then pulls it to a place
// relative to this fighter.
void PlimControlsScript::CastOpponentOverride(OpponentOverride& entry) {
    PlimControlsScript* op = opControlsScript.get();
    if (op == nullptr) return;
    if (entry.stun) {
        // The authored stun is in frames and stunTime in seconds: 30 frames at 60 fps become 0.5.
        op->stunTime = entry.stunTime / static_cast<float>(EffectiveFps(config()));
        if (entry.stunTime > 0) op->currentSubState = FighterSubState::Stunned;
    }
    // The old move has to go first, because the tests of currentMove below take any running move
    // for the forced one.
    op->KillCurrentMove();
    const auto castOnOpponent = [&](const DataRef<PlimMoveInfo>& forced) {
        op->CastMove(forced, true);
        if (!op->currentMove) return;
        if (entry.stun) op->currentMove->standUpOptions = entry.standUpOptions;
        op->currentMove->hitAnimationOverride = entry.overrideHitAnimations;
    };
    const std::string opponentName = op->myInfo ? op->myInfo->characterName : std::string();
    // Moves listed for this character take precedence; the general move is cast only if none of
    // them left a move running.
    for (const CharacterSpecificMoves& specific : entry.characterSpecificMoves)
        if (specific.characterName == opponentName) castOnOpponent(specific.move);
    if (!op->currentMove && entry.move) castOnOpponent(entry.move);

    // The target is measured from this fighter, with x turned to its facing side, and replaces any
    // pull in progress.
    PullIn pull;
    pull.position = transform()->position() +
                    glm::vec3{entry.position.x * static_cast<float>(-mirror), entry.position.y, entry.position.z};
    pull.speed = entry.blendSpeed;
    op->activePullIn = pull;
    if (entry.resetAppliedForces) {
        if (myPhysicsScript) myPhysicsScript->ResetForces(true, true);
        if (opPhysicsScript) opPhysicsScript->ResetForces(true, true);
    }
}

// A cinematic slows both fighters, may freeze them until its release, and takes the fight camera:
// to a point beside this fighter, onto a template of its own, or along a camera clip.
void PlimControlsScript::StartCameraMovement(CameraMovement& movement) {
    // Speeds are authored in percent, so 50 becomes 0.5.
    OverrideAnimationSpeed(movement.myAnimationSpeed * 0.01f, movement.opAnimationSpeed * 0.01f);
    // The flag is assigned and not merely raised, so a movement without freezePhysics also lifts
    // an earlier freeze.
    if (myPhysicsScript) myPhysicsScript->freeze = movement.freezePhysics;
    if (opPhysicsScript) opPhysicsScript->freeze = movement.freezePhysics;
    PlimCameraScript* fightCamera = PlimArvex::cameraScript.get();
    if (fightCamera) fightCamera->cinematicFreeze = movement.freezePhysics;
    const std::string& owner = gameObject()->name;
    const float away = static_cast<float>(-mirror);

    switch (movement.cinematicType) {
        case CinematicType::CameraEditor: {
            // Writes the turned position back into the move's copy. This must happen once per
            // execution, since a second pass would flip it again; the casted flag sees to that.
            movement.position.x *= away;
            const glm::vec3 rotation{movement.rotation.x, movement.rotation.y * away, movement.rotation.z * away};
            // The position is authored relative to the fighter, and TransformPoint turns it into a
            // world position.
            if (fightCamera)
                fightCamera->MoveCameraToLocation(transform()->TransformPoint(movement.position), rotation,
                                                  movement.fieldOfView, movement.camSpeed, owner);
            break;
        }
        case CinematicType::Prefab:
            if (fightCamera) fightCamera->SetCameraOwner(owner);
            if (!movement.prefab.empty())
                cameraParent = platform::Scene::Instantiate(movement.prefab.name(), transform()->position(), glm::quat{1, 0, 0, 0});
            break;
        case CinematicType::AnimationFile:
            // Runs first so that the main camera already hangs under its new parent when it is
            // told where to go. Position and rotation are passed on as authored, without the turn
            // to the fighter's side.
            StartCameraClip(movement);
            if (fightCamera)
                fightCamera->MoveCameraToLocation(movement.position, movement.rotation, movement.fieldOfView,
                                                  movement.blendSpeed, owner);
            break;
    }
}

// The clip moves "Camera Parent", which carries the main camera until the release.
void PlimControlsScript::StartCameraClip(CameraMovement& movement) {
    platform::SceneObject* parent = platform::Scene::CreateObject("Camera Parent", transform());
    parent->transform().SetLocalPosition(movement.gameObjectPosition);
    // Recorded before the clip is looked up, so the parent is known for the release even when no
    // clip is loaded.
    cameraParent = parent;
    const auto clip = platform::AnimationAssets::Loaded(movement.animationClip);
    // Without a loaded clip the camera still joins the parent and the authored duration stays.
    // With one, the duration follows the playback: a 3 s clip at speed 1.5 lasts 2 s.
    if (clip) {
        auto* clips = parent->AddComponent<platform::LegacyAnimation>();
        const auto state = clips->AddClip(clip, "cam");
        state->speed = movement.camAnimationSpeed;
        clips->Play(state);
        // A clip played at speed 0 never ends: its duration is endless, and the move's own end releases the camera.
        movement.duration = movement.camAnimationSpeed != 0 ? clip->length() / movement.camAnimationSpeed
                                                            : std::numeric_limits<float>::infinity();
    }
    if (platform::SceneObject* camera = platform::Scene::mainCamera()) camera->transform().SetParent(&parent->transform());
}

// ---- Invincibility, block area, cancel windows ----

void PlimControlsScript::StepInvincibility(const MoveInstance& move) {
    if (!myHitBoxesScript) return;
    const int frame = move.currentFrame;
    for (const InvincibleBodyParts& window : move.invincibleBodyParts) {
        const bool active = IsActiveOn(window, frame);
        // Before its window an entry changes nothing; from its end on, it shows the boxes again on
        // each step. The restoring therefore depends on the move still running past the window's
        // end.
        if (!active && frame < window.activeFramesEnds) continue;
        if (window.completelyInvincible)
            myHitBoxesScript->HideHitBoxes(active);
        else
            myHitBoxesScript->HideHitBoxes(myHitBoxesScript->FirstHitBoxesOf(window.bodyParts), active);
        // The fighters' bodies may pass through each other only while the window is active and
        // asks for it.
        bodyCollidersIgnored = active && window.ignoreBodyColliders;
    }
}

void PlimControlsScript::StepBlockArea(const MoveInstance& move) {
    const BlockArea& area = move.blockableArea;
    // A body part of none means that the move has no block area.
    if (area.bodyPart == BodyPart::none || !myHitBoxesScript) return;
    PlimControlsScript* op = opControlsScript.get();
    const int frame = move.currentFrame;
    if (IsActiveOn(area, frame)) {
        // Copied afresh on each active step and then placed on the body part, so the area follows
        // the animation while the authored record stays unplaced.
        myHitBoxesScript->blockableArea = area;
        myHitBoxesScript->blockableArea.position = myHitBoxesScript->GetPosition(area.bodyPart);
        // An opponent already blocking, in block stun or stunned is left alone, so its state is
        // not triggered again on each step.
        const bool opponentOpen = op && !op->isBlocking && !op->blockStunned && op->currentSubState != FighterSubState::Stunned;
        if (opponentOpen && opHitBoxesScript &&
            opHitBoxesScript->TestCollision(myHitBoxesScript->blockableArea) != glm::vec3{})
            op->CheckBlocking(true);
    } else if (frame >= area.activeFramesEnds && op) {
        const BlockType blockType = OptionsOrDefault(config().blockOptions).blockType;
        // Only these two block types are closed here once the window has ended; with the others,
        // this method leaves the opponent's blocking as it is.
        if (blockType == BlockType::HoldBack || blockType == BlockType::AutoBlock) op->CheckBlocking(false);
    }
}

// A move's own cancelable flag is only ever raised here (and by a counter move), never lowered.
void PlimControlsScript::StepCancelWindows(MoveInstance& move) {
    const int frame = move.currentFrame;
    const int buffer = config().executionBufferTime;
    for (FrameLink& link : move.frameLinks) {
        // The confirm flags belong to the move and are set by StepHits, so one landed hit can open
        // several links. A link without conditions opens by its window alone.
        const bool mayOpen = link.linkType == LinkType::NoConditions ||
                             (link.linkType == LinkType::HitConfirm && move.hitConfirmOnStrike && link.onStrike) ||
                             (move.hitConfirmOnBlock && link.onBlock) || (move.hitConfirmOnParry && link.onParry);
        // The buffer applies only where the link allows it: with a begin of 12 and a buffer of 4,
        // it opens from 8 instead of 12.
        const bool inWindow =
            IsCancelOpenOn(link, frame) ||
            (link.allowBuffer && InCancelWindow(frame, link.activeFramesBegins - buffer, link.activeFramesEnds));
        // Leaving the window closes the link even after a confirm. Inside the window, a missing
        // confirm leaves the flag unchanged.
        if (!inWindow) {
            link.cancelable = false;
        } else if (mayOpen) {
            link.cancelable = true;
            move.cancelable = true;
        }
    }
}

// ---- Hits ----

bool PlimControlsScript::StepHits(MoveInstance& move) {
    // Returns false when a throw, a tech or a reaction has replaced this move, and the caller must
    // then leave the move alone.
    if (!myHitBoxesScript) return true;
    PlimControlsScript* op = opControlsScript.get();
    const int frame = move.currentFrame;
    for (Hit& hit : move.hits) {
        if (!IsActiveOn(hit, frame) || hit.hurtBoxes.empty()) {
            myHitBoxesScript->activeHurtBoxes.clear();
            continue;
        }
        if (hit.disabled || (op && !op->ValidateHit(hit))) continue;
        // Positions are refreshed on each step before the test, because the body parts move with
        // the animation.
        for (HurtBox& hurtBox : hit.hurtBoxes) {
            hurtBox.position = myHitBoxesScript->GetPosition(hurtBox.bodyPart);
            hurtBox.rendererBounds = myHitBoxesScript->GetBounds();
        }
        // A zero vector stands for no contact. It is also the result without an opponent, so a
        // contact guarantees that `op` and its hit boxes exist.
        const glm::vec3 contact =
            op && opHitBoxesScript ? opHitBoxesScript->TestCollision(hit.hurtBoxes, hit.hitConfirmType) : glm::vec3{};
        if (contact != glm::vec3{}) {
            const bool isThrow = hit.hitConfirmType == HitConfirmType::Throw;
            // A throw is broken only if the hit is techable and the opponent is in a throwing move
            // itself. Both fighters then go into their tech moves and no damage path runs.
            if (isThrow && hit.techable && op->currentMove && op->currentMove->IsThrow(true)) {
                const DataRef<PlimMoveInfo>* opponentTech = op->currentMove->GetTechMove();
                CastMove(hit.techMove, true);
                if (opponentTech) op->CastMove(*opponentTech, true);
                return false;
            }
            if (isThrow) {
                CastMove(hit.throwMove, true);
                return false;
            }
            // The frames this fighter still needs to finish, handed to the reaction: hitting on
            // frame 12 of 40 leaves 28.
            const int remainingFrames = move.totalFrames - frame;
            // Block is tried before parry, and parry before the clean hit. An opponent with a move
            // running can do neither of the first two and takes the hit.
            if (op->currentSubState != FighterSubState::Stunned && !op->currentMove && op->isBlocking &&
                op->TestBlockStances(hit.hitType)) {
                op->GetHitBlocking(hit, remainingFrames, contact);
                AddGauge(static_cast<float>(move.gaugeGainOnBlock));
                op->AddGauge(static_cast<float>(move.opGaugeGainOnBlock));
                move.hitConfirmOnBlock = true;
            } else if (op->potentialParry > 0 && !op->currentMove && op->TestParryStances(hit.hitType)) {
                op->GetHitParry(hit, remainingFrames, contact);
                op->AddGauge(static_cast<float>(move.opGaugeGainOnParry));
                move.hitConfirmOnParry = true;
            } else {
                op->GetHit(hit, remainingFrames, contact);
                AddGauge(static_cast<float>(move.gaugeGainOnHit));
                op->AddGauge(static_cast<float>(move.opGaugeGainOnHit));
                // The attacker is pulled in only on a clean hit, never after a block or parry.
                PullSelfIn(hit.pullSelfIn);
                move.hitConfirmOnStrike = true;
            }
            // The reaction may have ended this execution; the after-effects belong only to a move
            // that still runs.
            if (currentMove.get() != &move) return false;
            LandHitEffects(hit);
        }
        myHitBoxesScript->activeHurtBoxes = hit.hurtBoxes;
    }
    return true;
}

// Needs both hit box scripts, which a contact in StepHits guarantees. A part set to none, or a
// target at exactly zero, means no pull.
void PlimControlsScript::PullSelfIn(const PullIn& pullSelfIn) {
    if (pullSelfIn.enemyBodyPart == BodyPart::none || pullSelfIn.characterBodyPart == BodyPart::none) return;
    const glm::vec3 target = opHitBoxesScript->GetPosition(pullSelfIn.enemyBodyPart);
    if (target == glm::vec3{}) return;
    // The whole fighter moves by the gap between the two parts: with its part at x 2 and the
    // target at x 3, it shifts by 1 and the parts meet.
    StartPullIn(target - myHitBoxesScript->GetPosition(pullSelfIn.characterBodyPart), pullSelfIn);
}

// A pull moves the fighter by `offset` along the stage at the authored speed, on the ground when
// the settings force a stand.
void PlimControlsScript::StartPullIn(glm::vec3 offset, const PullIn& settings) {
    PullIn pull;
    pull.position = transform()->position() + offset;
    pull.speed = settings.speed;
    pull.forceStand = settings.forceStand;
    // Depth is always flattened to 0, so a pull cannot take the fighter off the fighting plane.
    pull.position.z = 0;
    if (pull.forceStand) {
        // Target height and physics state change together; otherwise the fighter would be drawn to
        // the ground while still counted as airborne.
        pull.position.y = 0;
        if (myPhysicsScript) myPhysicsScript->ForceGrounded();
    }
    activePullIn = pull;
}

// After a block, a parry or a clean hit: the attacker's own push, the corner push, the hit pause.
void PlimControlsScript::LandHitEffects(Hit& hit) {
    if (myPhysicsScript) {
        // Old forces are dropped before the hit's own push is added, as the reset would otherwise
        // remove it.
        myPhysicsScript->ResetForces(hit.resetPreviousHorizontal, hit.resetPreviousVertical);
        myPhysicsScript->AddForce(hit.appliedForce, -mirror);
    }
    const StageOptions* stage = config().selectedStage.get();
    if (stage && opponent && myPhysicsScript && opPhysicsScript && opInfo) {
        const float opponentX = opponent->transform().position().x;
        // Cornered means within 2 units of a boundary: with the right one at 10, from x 8 on.
        const bool cornered = opponentX >= stage->rightBoundary - 2 || opponentX <= stage->leftBoundary + 2;
        if (cornered && grounded() && !OptionsOrDefault(config().comboOptions).neverCornerPush && hit.cornerPush) {
            myPhysicsScript->ResetForces(hit.resetPreviousHorizontalPush, false);
            // Uses `mirror` where the hit's own push uses `-mirror`, so the same x sends the
            // attacker the other way. The opponent's air time times its friction is added, so the
            // push grows with its time in the air.
            myPhysicsScript->AddForce({hit.pushForce.x + opPhysicsScript->airTime * opInfo->physics.friction, 0}, mirror);
        }
    }
    // The attacker pauses only if the opponent's physics is frozen at this point, and a delayed
    // action ends the pause after the freezing time for this hit strength.
    if (opPhysicsScript && opPhysicsScript->freeze) {
        HitPause(GetHitAnimationSpeed(hit.hitStrength) * 0.01f);
        PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(this, &PlimControlsScript::HitUnpause),
                                           GetHitFreezingTime(hit.hitStrength));
    }
    // A normal hit lands once per execution. A continuous one stays enabled and can land again on
    // later active steps, as long as ValidateHit accepts it.
    if (!hit.continuousHit) hit.disabled = true;
}

}  // namespace arvex
