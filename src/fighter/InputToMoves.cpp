// The fighter's input stage: the seat's samples become stances, walks, jumps, block and parry
// readiness and a buffered move; the buffer starts that move when the running one allows it.
#include <cmath>

#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "input/PlimAbstractInputController.h"
#include "match/PlimArvex.h"
#include "platform/BoundAction.h"
#include "platform/Log.h"

namespace arvex {

namespace {

bool IsButton(const InputReferences& reference) { return reference.inputType == InputType::Button; }

}  // namespace

float PlimControlsScript::BufferSeconds() const {
    // A buffer of 6 frames at 60 fps lasts 0.1 s.
    return static_cast<float>(config().executionBufferTime) / static_cast<float>(EffectiveFps(config()));
}

bool PlimControlsScript::StoreFound(std::shared_ptr<MoveInstance> found) {
    // The result is stored even when it is null, so a search that finds nothing also clears a move
    // stored earlier. The timer restarts only on a find.
    storedMove = std::move(found);
    if (!storedMove) return false;
    storedMoveTime = BufferSeconds();
    return true;
}

bool PlimControlsScript::TryStoreMove(CommandInput input) { return TryStoreMove(std::vector<CommandInput>{input}); }

bool PlimControlsScript::TryStoreMove(const std::vector<CommandInput>& inputs) {
    return StoreFound(myMoveSetScript->GetMove(inputs, 0, currentMove.get(), false));
}

bool PlimControlsScript::IsDirectionNeutral(const PlimAbstractInputController* controller) const {
    // A fighter who is down, locked or without a controller counts as neutral whatever the stick
    // does.
    if (currentState == FighterState::Down || config().lockMovements) return true;
    if (controller == nullptr) return true;
    for (const InputReferences& reference : controller->inputReferences())
        if (!IsButton(reference) && controller->GetAxisRaw(&reference) != 0) return false;
    return true;
}

void PlimControlsScript::ProcessInputs(PlimAbstractInputController* controller) {
    if (controller == nullptr || !myMoveSetScript || !myPhysicsScript) return;
    // Neither fighter can act until both intros have played.
    if (!introPlayed_ || !opControlsScript || !opControlsScript->introPlayed()) return;
    const bool allowMovement = OptionsOrDefault(config().roundOptions).allowMovement;
    // With inputs locked but movement allowed the loop still runs, for directions only; buttons
    // are held back further down.
    if ((config().lockInputs && !allowMovement) || config().lockMovements) return;
    const BlockType blockType = OptionsOrDefault(config().blockOptions).blockType;

    for (InputReferences& reference : controller->inputReferences()) {
        const float axis = controller->GetAxisRaw(&reference);
        const CommandInput direction = reference.engineRelatedButton;
        // The reference still carries the direction ProcessDirection last gave it, so a fighter
        // who was holding Down stands up once the axis is no longer negative.
        const bool verticalNeutral =
            (direction == CommandInput::Down && axis >= 0) || (direction == CommandInput::Up && axis <= 0);
        if (verticalNeutral && grounded() && !myHitBoxesScript->isHit && currentSubState != FighterSubState::Stunned)
            currentState = FighterState::Stand;

        // An axis back at 0 with time on it has just been released. The search gets the time held,
        // and the count is cleared before a find can return, so the next push starts from 0.
        if (!IsButton(reference) && reference.heldDown > 0 && axis == 0) {
            if (direction == CommandInput::Back && blockType == BlockType::HoldBack) potentialBlock = false;
            auto found = myMoveSetScript->GetMove({direction}, reference.heldDown, currentMove.get(), true);
            reference.heldDown = 0;
            if (StoreFound(std::move(found))) return;
        }
        if (!IsButton(reference) && reference.heldDown == 0)
            reference.activeIcon = axis > 0 ? reference.inputViewerIcon1 : reference.inputViewerIcon2;
        // A stored move ends the stage for this step, so references later in the list are not
        // looked at.
        if (!IsButton(reference) && axis != 0 && ProcessDirection(*controller, reference, axis)) return;
        if (IsButton(reference) && !config().lockInputs && ProcessButton(*controller, reference)) return;
    }
}

void PlimControlsScript::TryGroundJump() {
    PlimPhysicsScript& physics = *myPhysicsScript;
    const PhysicsData& data = myInfo->physics;
    BasicMoves& basics = *myMoveSetScript->basicMoves;
    // Attacking, blocking, stunned or crouching fighters cannot jump, and a stored move goes
    // first.
    if (physics.freeze || physics.IsJumping() || storedMove || currentMove || currentState != FighterState::Stand ||
        currentSubState == FighterSubState::Stunned || isBlocking || !data.canJump || blockStunned ||
        !basics.jumpEnabled)
        return;
    // Set at once although the jump itself is delayed: ProcessDirection checks it, so holding Up
    // during the delay does not queue a second jump.
    physics.isTakingOff = true;
    potentialBlock = false;
    potentialParry = 0;
    const float takeOffSeconds = static_cast<float>(data.jumpDelay) / static_cast<float>(EffectiveFps(config()));
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(&physics, &PlimPhysicsScript::Jump), takeOffSeconds);
    BasicMoveInfo& takeOff = basics.takeOff;
    if (!myMoveSetScript->AnimationExists(takeOff.name)) return;
    myMoveSetScript->PlayBasicMove(takeOff);
    // The clip is fitted to the delay: 0.2 s over 6 frames at 60 fps plays at a speed of 2. A
    // delay of 0 would divide by zero and leaves the speed alone.
    if (takeOff.autoSpeed && takeOffSeconds > 0)
        myMoveSetScript->SetAnimationSpeed(takeOff.name, myMoveSetScript->GetAnimationLengh(takeOff.name) / takeOffSeconds);
}

bool PlimControlsScript::CanTapParry() const {
    // Shared by the direction and button parries, so both are refused in the same situations.
    return !currentMove && !isBlocking && !myPhysicsScript->isTakingOff &&
           currentSubState != FighterSubState::Stunned && !blockStunned && myMoveSetScript->basicMoves->parryEnabled;
}

// True when a move was stored, which ends the input stage for this step.
bool PlimControlsScript::ProcessDirection(PlimAbstractInputController& controller, InputReferences& reference,
                                          float axis) {
    PlimPhysicsScript& physics = *myPhysicsScript;
    BasicMoves& basics = *myMoveSetScript->basicMoves;
    const float step = StepSeconds();
    const bool stunned = currentSubState == FighterSubState::Stunned;

    if (reference.inputType == InputType::VerticalAxis && axis > 0) {
        // The axis stands for two directions. Writing down the current one lets a later step, when
        // the axis reads 0, know what was released.
        reference.engineRelatedButton = CommandInput::Up;
        if (!physics.isTakingOff && !physics.isLanding) {
            // A held time of 0 marks the first step of a push. Air jumps are limited to it, or
            // holding Up would use them all up in consecutive steps; the ground jump below is
            // tried on every held step.
            if (reference.heldDown == 0) {
                if (!grounded() && myInfo->physics.canJump && myInfo->physics.multiJumps > 1) physics.Jump();
                if (TryStoreMove(CommandInput::Up)) return true;
            }
            TryGroundJump();
        }
        reference.heldDown += step;
    } else if (reference.inputType == InputType::VerticalAxis) {
        reference.engineRelatedButton = CommandInput::Down;
        // A move on Down comes before the crouch, so finding one leaves the stance unchanged in
        // this step.
        if (reference.heldDown == 0 && TryStoreMove(CommandInput::Down)) return true;
        reference.heldDown += step;
        if (!physics.freeze && grounded() && !currentMove && !stunned && !physics.isTakingOff && !blockStunned &&
            basics.crouchEnabled) {
            currentState = FighterState::Crouch;
            // The stance is set on each step, but a clip that is already playing is not restarted.
            if (!myMoveSetScript->IsAnimationPlaying(basics.crouching.name)) {
                if (!isBlocking)
                    myMoveSetScript->PlayBasicMove(basics.crouching);
                else if (!myMoveSetScript->IsAnimationPlaying(basics.blockingCrouchingPose.name))
                    myMoveSetScript->PlayBasicMove(basics.blockingCrouchingPose);
            }
        }
    } else {
        // Right is back for the fighter on the right; directions are relative to the opponent.
        const bool right = axis > 0;
        // With mirror 1 the fighter is on the right, so right is Back and left is Foward; with
        // mirror -1 it is the reverse.
        reference.engineRelatedButton = (right == (mirror == 1)) ? CommandInput::Back : CommandInput::Foward;
        reference.heldDown += step;
        // Here the step is added before the test, so the first step of a push shows as exactly one
        // step, not 0.
        if (reference.heldDown == step && TryStoreMove(reference.engineRelatedButton)) return true;
        // The direction passed on is 1 towards the opponent and -1 away, on either side: right
        // gives -1 with mirror 1 and +1 with mirror -1.
        if (currentState == FighterState::Stand && !isBlocking && !physics.isTakingOff && !physics.isLanding && !stunned &&
            !blockStunned && !currentMove && basics.moveEnabled)
            physics.Move(right ? -mirror : mirror, axis);

        const BlockOptions& block = OptionsOrDefault(config().blockOptions);
        const CommandInput held = reference.engineRelatedButton;
        if (held == CommandInput::Back && block.blockType == BlockType::HoldBack && !physics.isTakingOff &&
            basics.blockEnabled)
            potentialBlock = true;
        const bool tapParry = (held == CommandInput::Back && block.parryType == ParryType::TapBack) ||
                              (held == CommandInput::Foward && block.parryType == ParryType::TapForward);
        // Only the first step of a push opens the parry window, and only when none is open, so
        // holding the direction does not keep renewing it.
        if (tapParry && potentialParry == 0 && reference.heldDown == step && CanTapParry())
            potentialParry = block.parryTiming;
    }

    // A direction together with a button is asked for before the button's own press is looked at.
    for (InputReferences* button : controller.buttons()) {
        if (!controller.GetButtonDown(button)) continue;
        auto found = myMoveSetScript->GetMove({reference.engineRelatedButton, button->engineRelatedButton}, 0,
                                              currentMove.get(), false, true);
        if (StoreFound(std::move(found))) return true;
    }
    return false;
}

bool PlimControlsScript::ProcessButton(PlimAbstractInputController& controller, InputReferences& reference) {
    const CommandInput button = reference.engineRelatedButton;
    const BlockOptions& block = OptionsOrDefault(config().blockOptions);
    const BasicMoves& basics = *myMoveSetScript->basicMoves;
    const bool takingOff = myPhysicsScript->isTakingOff;
    const float step = StepSeconds();

    if (controller.GetButton(&reference)) {
        if (PlimMoveSetScript::CompareBlockButtons(button) && currentSubState != FighterSubState::Stunned && !takingOff &&
            !blockStunned && basics.blockEnabled) {
            // Renewed on every held step, so a block button kept down through a stun makes the
            // fighter ready again afterwards.
            potentialBlock = true;
            CheckBlocking(true);
        }
        // Tested before the step is added below, while 0 still means the button has just gone
        // down.
        if (PlimMoveSetScript::CompareParryButtons(button) && reference.heldDown == 0 && potentialParry == 0 &&
            CanTapParry())
            potentialParry = block.parryTiming;
        reference.heldDown += step;

        // Plinking: a second button soon after the first counts as pressed together with it. The
        // hold is counted in whole steps: summed step times drift past delay / fps (3 x 1/60 > 3/60).
        const int plinkingDelay = config().plinkingDelay;
        // The present step is already counted, so a delay of 3 covers the first three steps of the
        // hold.
        if (std::lround(reference.heldDown * static_cast<float>(EffectiveFps(config()))) <= plinkingDelay) {
            for (InputReferences* other : controller.buttons()) {
                if (other == &reference || !controller.GetButtonDown(other)) continue;
                other->heldDown += step;
                storedMove = myMoveSetScript->GetMove({button, other->engineRelatedButton}, 0, currentMove.get(), false, true);
                // The first button may already have started its own move. While that is no further
                // than the delay it is killed, so the combined move takes its place; a later frame
                // leaves it running.
                if (storedMove && (!currentMove || currentMove->currentFrame <= plinkingDelay)) {
                    KillCurrentMove();
                    return StoreFound(std::move(storedMove));
                }
            }
        }
    }
    if (controller.GetButtonDown(&reference)) {
        if (StoreFound(myMoveSetScript->GetMove({button}, 0, currentMove.get(), false))) return true;
    }
    if (controller.GetButtonUp(&reference)) {
        auto found = myMoveSetScript->GetMove({button}, reference.heldDown, currentMove.get(), true);
        // Cleared before the return below, so a release that stores a move does not leave time on
        // the button.
        reference.heldDown = 0;
        if (StoreFound(std::move(found))) return true;
        // Reached only when the release stored no move; during take-off the block state is left as
        // it is.
        if (PlimMoveSetScript::CompareBlockButtons(button) && !takingOff) {
            potentialBlock = false;
            CheckBlocking(false);
        }
    }
    // A release this fighter never stepped through (it came while the game was paused) still ends
    // the hold, or the button would count as just pressed for ever.
    if (!controller.GetButton(&reference)) reference.heldDown = 0;
    return false;
}

// ---- The execution buffer ----

void PlimControlsScript::ExecuteBufferedMove() {
    // A hit pause holds the whole buffer, including its timer, so a move entered during the pause
    // is still there afterwards.
    if (!myMoveSetScript || (myPhysicsScript && myPhysicsScript->freeze)) return;
    const ExecutionBufferType bufferType = config().executionBufferType;
    // Only a move stored from input runs out; one cast into the buffer waits until it may start.
    if (storedMoveTime > 0) {
        storedMoveTime -= StepSeconds();
        if (storedMoveTime <= 0 && storedMove) {
            storedMoveTime = 0;
            if (bufferType != ExecutionBufferType::NoBuffer) storedMove = nullptr;
        }
    }
    const bool opponentDead = opControlsScript && opControlsScript->isDead;
    // A follow-up of the running move is looked up only when no input is waiting, and not once the
    // opponent is dead.
    if (currentMove && !storedMove && !opponentDead) storedMove = myMoveSetScript->GetNextMove(currentMove.get());
    // Until the running move becomes cancelable, the stored move stays in the buffer. Past this
    // point it is either started or dropped.
    if ((currentMove && !currentMove->cancelable) || !storedMove) return;

    bool allowed = false;
    bool skipConditions = false;
    if (currentMove && bufferType == ExecutionBufferType::OnlyMoveLinks) {
        for (const FrameLink& link : currentMove->frameLinks) {
            if (link.ignorePlayerConditions) skipConditions = true;
            if (!link.cancelable) continue;
            for (const DataRef<PlimMoveInfo>& linkable : link.linkableMoves) {
                if (MoveAssetName(linkable) != storedMove->name) continue;
                allowed = true;
                // Frames are counted from 0 here, so a link to startup frame 5 stores 4. If
                // several open links name the move, the last one decides.
                storedMove->overrideStartupFrame = link.nextMoveStartupFrame - 1;
            }
        }
    } else {
        // Without a running move anything may start. Over a running one only AnyMove gets through,
        // so NoBuffer refuses even a cancelable move.
        allowed = !currentMove || bufferType == ExecutionBufferType::AnyMove;
    }
    if (allowed && (skipConditions || myMoveSetScript->ValidateMoveStances(storedMove->selfConditions, this))) {
        // The new move goes in after the kill because KillCurrentMove ends by clearing
        // currentMove.
        std::shared_ptr<MoveInstance> next = std::move(storedMove);
        KillCurrentMove();
        currentMove = std::move(next);
    }
    // A move that was refused is not tried again in the next step.
    storedMove = nullptr;
    storedMoveTime = 0;
}

// ---- Starting and ending moves ----

void PlimControlsScript::CastMove(const DataRef<PlimMoveInfo>& move, bool overrideCurrentMove, bool forceGrounded,
                                  bool castWarning) {
    if (move) CastCopy(PlimMoveSetScript::InstantiateMove(move), overrideCurrentMove, forceGrounded, castWarning);
}

void PlimControlsScript::CastMove(const MoveInstance* move, bool overrideCurrentMove, bool forceGrounded,
                                  bool castWarning) {
    if (move) CastCopy(PlimMoveSetScript::InstantiateMove(move), overrideCurrentMove, forceGrounded, castWarning);
}

void PlimControlsScript::CastCopy(std::shared_ptr<MoveInstance> copy, bool overrideCurrentMove, bool forceGrounded,
                                  bool castWarning) {
    if (!copy || !myMoveSetScript) return;
    // The message is only a warning; the cast goes ahead.
    if (castWarning && !myMoveSetScript->HasMove(copy->moveName))
        platform::Log::Error("Move '" + copy->moveName + "' could not be found under this character's move set.");
    // An overriding cast starts at once, past the link and stance checks of ExecuteBufferedMove.
    // Otherwise the copy waits in the buffer and has to pass them.
    if (overrideCurrentMove) {
        KillCurrentMove();
        copy->currentFrame = 0;
        copy->currentTick = 0;
        currentMove = std::move(copy);
    } else {
        storedMove = std::move(copy);
    }
    if (forceGrounded && myPhysicsScript) myPhysicsScript->ForceGrounded();
}

void PlimControlsScript::KillCurrentMove() {
    if (!currentMove) return;
    // This refers into the object currentMove holds, so the pointer is cleared only after the last
    // use of `move`.
    MoveInstance& move = *currentMove;
    move.currentFrame = 0;
    move.currentTick = 0;
    if (myHitBoxesScript) {
        myHitBoxesScript->activeHurtBoxes.clear();
        myHitBoxesScript->blockableArea = BlockArea{};
        myHitBoxesScript->HideHitBoxes(false);
    }
    bodyCollidersIgnored = false;

    const BlockType blockType = OptionsOrDefault(config().blockOptions).blockType;
    // Under these block types the opponent may be guarding against the move that ends here, so its
    // blocking is checked again.
    if ((blockType == BlockType::HoldBack || blockType == BlockType::AutoBlock) && opControlsScript)
        opControlsScript->CheckBlocking(false);

    if (move.applyRootMotion && character) {
        // The model's offset is cleared first and positions are read afterwards. The fighter then
        // moves to where the animation left the root, or its chosen node, with z held at 0 to stay
        // on the fighting plane.
        character->transform().SetLocalPosition({0, 0, 0});
        glm::vec3 root = character->transform().position();
        if (move.rootMotionNode != BodyPart::none && myHitBoxesScript)
            if (const platform::Transform* node = myHitBoxesScript->GetTransform(move.rootMotionNode)) root = node->position();
        transform()->SetPosition({root.x, root.y, 0});
        if (move.forceGrounded && myPhysicsScript) myPhysicsScript->ForceGrounded();
    }
    if (move.disableHeadLook) ToggleHeadLook(true);
    UndoFacingChanges();
    // UpdateRotation keeps the side locked during most of a move, so the fighters may have passed
    // each other by now; the high speed turns the model quickly.
    CheckMirror(100, false);
    // Stun still running means the move was cut into it. GetHit kills the move before it works out
    // the new stun, so this is time left from an earlier hit. A stand-up option on the move puts
    // the fighter down.
    if (stunTime > 0) {
        standUpOverride = move.standUpOptions;
        if (standUpOverride != StandUpOptions::None) currentState = FighterState::Down;
    }
    currentMove = nullptr;
    startedMove_.reset();
    // Runs for every killed move and returns at once unless this fighter owns the camera.
    ReleaseCamera();
}

}  // namespace arvex
