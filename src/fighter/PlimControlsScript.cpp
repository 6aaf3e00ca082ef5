/*
 * Runs one fighter of a two-player match: it sets the fighter up from the shared configuration,
 * then advances it one fixed step at a time. Set-up puts a private copy of the character record
 * into the configuration's slot, so code reading that slot sees the live life and gauge values. A
 * step has a set order: training refills, debug text, opponent capture and intro come first, then
 * moves and inputs, pose, body push, shakes, stun and finally forces. A fighter whose set-up
 * failed is marked inert and takes no steps. Each fighter finds the other by object name.
 */
#include "fighter/PlimControlsScript.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "fighter/FighterConfig.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "input/PlimAbstractInputController.h"
#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "platform/BoundAction.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/TextForm.h"
#include "platform/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScreenText.h"
#include "presentation/PlimCameraScript.h"
#include "presentation/PlimHeadLookScript.h"

namespace arvex {

using platform::BoundAction;
using platform::Log::Error;

namespace {

// Starting y of both fighters; their starting x comes from the round options.
constexpr float kSpawnHeight = 0.009f;

// A player number other than 1 reads player 2's setting, here and in GaugeMode.
const TrainingBarMode& LifeMode(const TrainingModeOptions& training, int player) {
    return player == 1 ? training.p1Life : training.p2Life;
}
const TrainingBarMode& GaugeMode(const TrainingModeOptions& training, int player) {
    return player == 1 ? training.p1Gauge : training.p2Gauge;
}

}  // namespace

// Dereferences the shared pointer without a test, so entry points such as Start, DoFixedUpdate and
// OnDestroy must check PlimArvex::config before anything they call gets here.
PlimGlobalInfo& PlimControlsScript::config() const { return *PlimArvex::config; }

// Also false while there is no physics script, so StepBackToIdle cannot treat such a fighter as
// standing.
bool PlimControlsScript::grounded() const { return myPhysicsScript && myPhysicsScript->IsGrounded(); }

// The parry, shake and resting timers advance by this amount, which ties them to the fixed step
// and not to the drawing rate.
float PlimControlsScript::StepSeconds() const { return platform::Time::fixedDeltaTime(); }

// ---- Set-up ----

void PlimControlsScript::Start() {
    // The order matters: SetUpPlayer reads the configuration at once, so it may run only after the
    // pointer has been tested.
    if (!PlimArvex::config || !SetUpPlayer()) {
        inert_ = true;
        return;
    }
    SetUpModel();
    // SetUpModel reports failure through inert_. Stopping here keeps a player 2 without a model
    // from announcing the game.
    if (inert_) return;
    // Both fighters run Start, so one of them has to be picked for this; otherwise the game start
    // would be fired twice.
    if (playerNum == 2) {
        CheckMirror(100, true);
        PlimArvex::FireGameBegins();
    }
    // Movement stays locked or free as the round options say until startFight unlocks it.
    config().lockMovements = !OptionsOrDefault(config().roundOptions).allowMovement;
}

// Who this fighter is, and its own copy of its character. Without a record the fighter stays
// inert: it keeps its seat and side but never reads a character that is not there.
bool PlimControlsScript::SetUpPlayer() {
    PlimGlobalInfo& cfg = config();
    const RoundOptions& rounds = OptionsOrDefault(cfg.roundOptions);
    // The object name alone decides the seat: "Player1" is player 1, and a fighter object with
    // another name is taken as player 2.
    const bool first = gameObject()->name == "Player1";
    playerNum = first ? 1 : 2;
    mirror = first ? -1 : 1;
    transform()->SetPosition({first ? rounds.p1XPosition : rounds.p2XPosition, kSpawnHeight, 0});
    opponent = platform::Scene::Find(first ? "Player2" : "Player1");
    debugger = first ? PlimArvex::debugger1 : PlimArvex::debugger2;
    inputController = PlimArvex::GetController(playerNum);
    // Null when the options hold no debug record for this player. DebugText then ends after its
    // heading and CastInputEvent lists no inputs.
    debugInfo = first ? (cfg.debugOptions.p1DebugInfo ? &*cfg.debugOptions.p1DebugInfo : nullptr)
                      : (cfg.debugOptions.p2DebugInfo ? &*cfg.debugOptions.p2DebugInfo : nullptr);

    Selection<PlimCharacterInfo>& slot = first ? cfg.player1Character : cfg.player2Character;
    // Remembered before the slot is pointed at the copy, because OnDestroy needs the authored
    // record to put back.
    authoredInfo_ = slot.get();
    if (authoredInfo_ == nullptr) {
        Error(std::string("Player ") + (first ? "1" : "2") +
              " character not found! Make sure you have set the characters correctly in the Global Editor");
        return false;
    }
    // Life and gauge change during a match, and the copy keeps those changes out of the authored
    // record. It also keeps the fighters apart when both slots name the same character: each
    // drains its own copy.
    ownedInfo_ = std::make_unique<PlimCharacterInfo>(*authoredInfo_);
    myInfo = ownedInfo_.get();
    slot.Select(myInfo);
    // Life starts full, while the gauge keeps the value copied from the authored record.
    myInfo->currentLifePoints = static_cast<float>(myInfo->lifePoints);
    return true;
}

void PlimControlsScript::SetUpModel() {
    // Shared by both failures below, an empty prefab selection and a failed instantiation: each
    // logs the same message and leaves the fighter inert.
    const auto modelMissing = [this] {
        Error("Character prefab for " + gameObject()->name +
              " not found. Make sure you have selected a prefab character in the Character Editor");
        inert_ = true;
    };
    if (myInfo->characterPrefab.empty()) return modelMissing();
    platform::SceneObject* model = platform::Scene::Instantiate(myInfo->characterPrefab.name(), transform());
    if (model == nullptr) return modelMissing();
    character = model;
    // A model authored without colliders still answers the hit-box queries of the step.
    myHitBoxesScript = model->GetComponent<PlimHitBoxesScript>();
    if (!myHitBoxesScript) myHitBoxesScript = model->AddComponent<PlimHitBoxesScript>();
    myHitBoxesScript->controlsScript = this;
    myMoveSetScript = model->AddComponent<PlimMoveSetScript>();
    // The yaw the model was instantiated with, read before a step can turn it.
    facingAngle_ = model->transform().eulerAngles().y;
    myPhysicsScript = gameObject()->GetComponent<PlimPhysicsScript>();
    // The camera script is looked up on the parent object, so a fighter without a parent gets none
    // from here.
    if (platform::Transform* parent = transform()->parent())
        cameraScript = parent->gameObject()->GetComponent<PlimCameraScript>();
    SetUpHeadLook(*model);
}

// Each chain ends on the bone of its body part and starts at that bone's parent.
void PlimControlsScript::SetUpHeadLook(platform::SceneObject& model) {
    const HeadLook& settings = myInfo->headLook;
    if (!settings.enabled) return;
    // Bones are bound before the loops below ask for them by body part.
    myHitBoxesScript->BindBones();
    auto* headLook = model.AddComponent<PlimHeadLookScript>();
    headLookScript = headLook;
    headLook->segments = settings.segments;
    headLook->nonAffectedJoints = settings.nonAffectedJoints;
    headLook->effect = settings.effect;
    headLook->overrideAnimation = !settings.overrideAnimation;
    for (BendingSegment& segment : headLook->segments) {
        platform::Transform* bone = myHitBoxesScript->GetTransform(segment.bodyPart);
        // A body part without a bone leaves both ends of the chain null.
        segment.lastTransform = bone;
        segment.firstTransform = bone ? bone->parent() : nullptr;
    }
    for (NonAffectedJoints& joint : headLook->nonAffectedJoints) joint.joint = myHitBoxesScript->GetTransform(joint.bodyPart);
}

// The insert succeeds only for a message not yet in the set, so a problem met again in every step
// is logged once and does not flood the log.
void PlimControlsScript::ReportMissing(const std::string& message) const {
    if (reportedMissing_.insert(message).second) Error(message);
}

// The configuration must never point at a copy that is gone: the authored record takes its place.
void PlimControlsScript::OnDestroy() {
    // Without an owned copy the slot was never repointed, so there is nothing to put back.
    if (!ownedInfo_ || !PlimArvex::config) return;
    Selection<PlimCharacterInfo>& slot = playerNum == 1 ? config().player1Character : config().player2Character;
    // The slot may have been given another character since set-up; it is changed only if it still
    // holds this fighter's copy.
    if (slot.get() == ownedInfo_.get()) slot.Select(authoredInfo_);
}

// ---- The step ----

void PlimControlsScript::DoFixedUpdate() {
    if (inert_ || !PlimArvex::config) return;
    const PlimArvexController* seat1 = PlimArvex::GetPlayer1Controller();
    const PlimArvexController* seat2 = PlimArvex::GetPlayer2Controller();
    // Both seats are tested, so one fighter does not start stepping while the other's controller
    // is still missing or not ready.
    if (seat1 == nullptr || seat2 == nullptr || !seat1->isReady() || !seat2->isReady()) return;

    StepTrainingRefills();
    // This assignment replaces last step's text. It must stay ahead of CastInputEvent, which
    // appends the input list to the same text.
    if (debugger && config().debugOptions.debugMode) debugger->text = DebugText();
    // Tried again in each step until the opponent's hit-box script is found, since the opponent
    // adds its model in its own Start.
    if (!opHitBoxesScript) CaptureOpponent();
    StepIntro();

    // A buffered move gets its chance before this step's new inputs are read.
    ExecuteBufferedMove();
    if (inputController) ProcessInputs(inputController.get());
    UpdateRotation();

    CastInputEvent();
    // Puts the model back on the fighter object, so motion inside a clip cannot carry it away. A
    // move with root motion is exempt, because there the offset is wanted.
    if (character && !(currentMove && currentMove->applyRootMotion)) character->transform().SetLocalPosition({0, 0, 0});
    StepBackToIdle();
    StepRestingClips();

    if (opponent) {
        const float maxDistance = OptionsOrDefault(config().cameraOptions).maxDistance;
        const float distance = glm::distance(transform()->position(), opponent->transform().position());
        // Scaled to the range 0 to 1: with a maximum of 20, a distance of 5 gives 0.25 and one of
        // 30 is clamped to 1. A maximum of 0 or less counts as fully apart, which avoids dividing
        // by zero.
        normalizedDistance = maxDistance > 0 ? platform::Clamp01(distance / maxDistance) : 1.0f;
    }
    StepBodyPush();
    StepShakes();
    if (potentialParry > 0) {
        potentialParry -= StepSeconds();
        if (potentialParry <= 0) potentialParry = 0;
    }

    if (headLookScript && opHitBoxesScript) headLookScript->target = opHitBoxesScript->GetPosition(myInfo->headLook.target);
    if (currentMove) ReadMove(currentMove.get());
    // Stun is stepped whatever its sign: a stun of 0 or less is released only by this step.
    const bool frozen = myPhysicsScript && myPhysicsScript->freeze;
    // A frozen fighter's stun does not run down, and a dead fighter is not released from it.
    if ((currentSubState == FighterSubState::Stunned || blockStunned) && !frozen && !isDead) ApplyStun();
    // Forces come last so that they see the move and stun as the calls above left them. The move
    // may be null.
    if (myPhysicsScript) myPhysicsScript->ApplyForces(currentMove);
}

void PlimControlsScript::StepTrainingRefills() {
    if (PlimArvex::gameMode != GameMode::TrainingRoom) return;
    const TrainingModeOptions& training = config().trainingModeOptions;
    const BoundAction refillLife = BoundAction::Bind(this, &PlimControlsScript::RefillLife);
    const BoundAction refillGauge = BoundAction::Bind(this, &PlimControlsScript::RefillGauge);
    // A refill is scheduled only when none is pending for this fighter and method. Without that
    // test, every step would queue another one.
    if (LifeMode(training, playerNum) == TrainingBarMode::Refill && !PlimArvex::FindDelaySynchronizedAction(refillLife))
        PlimArvex::DelaySynchronizedAction(refillLife, training.refillTime);
    if (GaugeMode(training, playerNum) == TrainingBarMode::Refill && !PlimArvex::FindDelaySynchronizedAction(refillGauge))
        PlimArvex::DelaySynchronizedAction(refillGauge, training.refillTime);
    // Infinite bars skip the delay: a bar found below its maximum is filled within the same step.
    if (GaugeMode(training, playerNum) == TrainingBarMode::Infinite && myInfo->currentGaugePoints < myInfo->maxGaugePoints)
        RefillGauge();
    if (LifeMode(training, playerNum) == TrainingBarMode::Infinite && myInfo->currentLifePoints < myInfo->lifePoints)
        RefillLife();
}

void PlimControlsScript::CaptureOpponent() {
    if (!opponent) return;
    opControlsScript = opponent->GetComponent<PlimControlsScript>();
    opPhysicsScript = opponent->GetComponent<PlimPhysicsScript>();
    opHitBoxesScript = opponent->GetComponentInChildren<PlimHitBoxesScript>();
    opInfo = opControlsScript ? opControlsScript->myInfo : nullptr;
    if (!character) return;

    const auto renderers = character->GetComponentsInChildren<platform::Renderer>(true);
    // The same model on both sides: player 2 wears the alternative colour.
    const platform::SceneObject* opponentModel = opControlsScript ? opControlsScript->character.get() : nullptr;
    if (myInfo->enableAlternativeColor && gameObject()->name == "Player2" && opponentModel &&
        opponentModel->name == character->name)
        for (platform::Renderer* renderer : renderers)
            for (platform::Material& material : renderer->materials) material.color = myInfo->alternativeColor;
    // After the tint, so the parry highlight later restores the tinted colours.
    originalMaterials.clear();
    // A renderer can hold several materials, so each entry stores the index beside the renderer.
    // The list is emptied first because the capture can run more than once, and old entries would
    // otherwise be doubled.
    for (platform::Renderer* renderer : renderers)
        for (std::size_t i = 0; i < renderer->materials.size(); ++i)
            originalMaterials.push_back({renderer, i, renderer->materials[i].shader, renderer->materials[i].color});

    if (myMoveSetScript && myMoveSetScript->basicMoves) myMoveSetScript->PlayBasicMove(myMoveSetScript->basicMoves->idle);
}

void PlimControlsScript::StepIntro() {
    if (introPlayed_ || currentMove || !myMoveSetScript) return;
    // Player 2 holds back until player 1's intro is done, so the intros play one after the other.
    if (playerNum == 2 && !(opControlsScript && opControlsScript->introPlayed())) return;
    KillCurrentMove();
    CastMove(myMoveSetScript->intro.get(), true, true, false);
    // If the cast left no current move, there is no intro to wait for: it counts as played at once
    // and the new round is requested here.
    if (!currentMove) {
        introPlayed_ = true;
        PlimArvex::CastNewRound();
    }
}

// Inputs pressed within the last two steps, so a press is announced on its first and second step.
void PlimControlsScript::CastInputEvent() {
    std::vector<InputReferences> pressed;
    if (inputController) {
        // At 60 steps a second the window is about 0.033 seconds: a button held for 0.017 is
        // announced, one held for 0.05 is not. A held time of 0 means not pressed.
        const float window = 2.0f / static_cast<float>(EffectiveFps(config()));
        const bool listInputs = debugger && config().debugOptions.debugMode && debugInfo && debugInfo->inputs;
        for (const InputReferences& reference : inputController->inputReferences()) {
            const float held = reference.heldDown;
            if (held > 0 && held <= window) pressed.push_back(reference);
            if (listInputs) debugger->text += reference.inputButtonName + " - " + platform::ToText(held) + "\n";
        }
    }
    // Called in every step, with an empty list when nothing was pressed or there is no controller.
    PlimArvex::CastInput(pressed, playerNum);
}

void PlimControlsScript::StepBackToIdle() {
    if (!myMoveSetScript || !myMoveSetScript->basicMoves || !myPhysicsScript) return;
    const PlimPhysicsScript& physics = *myPhysicsScript;
    BasicMoves& basics = *myMoveSetScript->basicMoves;
    // Idle may start only when nothing else governs the pose: a single true condition, such as a
    // running move, a held direction or a landing, leaves the fighter as it is. The test for idle
    // already playing keeps the clip from restarting in each step.
    if (physics.freeze || isDead || currentSubState == FighterSubState::Stunned || !introPlayed_ || !grounded() ||
        physics.IsMoving() || currentMove || myMoveSetScript->IsBasicMovePlaying(basics.idle) ||
        myMoveSetScript->IsAnimationPlaying("fallStraight") || !IsDirectionNeutral(inputController.get()) ||
        physics.isTakingOff || physics.isLanding || blockStunned || currentState == FighterState::Crouch || isBlocking)
        return;
    myMoveSetScript->PlayBasicMove(basics.idle);
    currentState = FighterState::Stand;
    currentSubState = FighterSubState::Resting;
    // With auto block, a fighter back in idle is ready to block without any input.
    if (OptionsOrDefault(config().blockOptions).blockType == BlockType::AutoBlock && basics.blockEnabled)
        potentialBlock = true;
}

void PlimControlsScript::StepRestingClips() {
    // The interval must pass in one unbroken stretch of the "idle" clip; another clip or a lock
    // starts the count again from 0.
    if (!myMoveSetScript || !myMoveSetScript->basicMoves || !myMoveSetScript->IsAnimationPlaying("idle") ||
        config().lockInputs || config().lockMovements) {
        restingTimer = 0;
        return;
    }
    BasicMoveInfo& idle = myMoveSetScript->basicMoves->idle;
    restingTimer += StepSeconds();
    if (restingTimer < idle.restingClipInterval) return;
    restingTimer = 0;
    // A whole number from 2 to 6, each as likely, so every extra idle clip comes up as often.
    const int number = platform::Random::Range(2, 7);
    const std::string clip = "idle_" + std::to_string(number);
    // If the character lacks the drawn clip, nothing plays and a full interval passes before the
    // next draw.
    if (myMoveSetScript->AnimationExists(clip)) myMoveSetScript->PlayBasicMove(idle, clip, false);
}

// Only the right boundary pins a fighter; the fighter objects keep their spawn orientation, so
// their own x axis is the world's.
void PlimControlsScript::StepBodyPush() {
    if (!opponent || !opControlsScript || !myHitBoxesScript || !opHitBoxesScript) return;
    if (bodyCollidersIgnored || opControlsScript->bodyCollidersIgnored) return;
    platform::Transform& me = *transform();
    platform::Transform& them = opponent->transform();
    const bool leftOfOpponent = me.position().x < them.position().x;
    const StageOptions* stage = config().selectedStage.get();
    // Evaluated anew for each push, because the first one may already have moved the opponent off
    // the boundary.
    const auto pinnedRight = [&] { return stage && them.position().x == stage->rightBoundary; };

    // Overlapping hit boxes are eased apart over several steps. With an overlap of 0.5, a fighter
    // on the left moves by -0.05, and an opponent on the right boundary moves by -0.1.
    const float overlap = myHitBoxesScript->TestCollision(opHitBoxesScript->hitBoxes);
    if (overlap > 0) {
        me.Translate({overlap * (leftOfOpponent ? -0.1f : 0.1f), 0, 0});
        if (pinnedRight()) them.Translate({overlap * -0.2f, 0, 0});
    }
    // A second push keeps the bodies a minimum distance apart, measured after the first push. With
    // a collision mass of 2 and a distance of 1.5, the shortfall is 0.5: a fighter on the left
    // moves by -0.25, a pinned opponent by -0.1.
    const float mass = myInfo->physics.groundCollisionMass - glm::distance(me.position(), them.position());
    if (mass > 0) {
        me.Translate({mass * (leftOfOpponent ? -0.5f : 0.5f), 0, 0});
        if (pinnedRight()) them.Translate({mass * -0.2f, 0, 0});
    }
}

void PlimControlsScript::StepShakes() {
    if (shakeDensity > 0) {
        // shakeDensity is the shake time left, and it runs down whether or not something shakes in
        // this step.
        shakeDensity -= StepSeconds();
        const bool pausedByHit = myHitBoxesScript && myHitBoxesScript->isHit && myPhysicsScript && myPhysicsScript->freeze;
        // Shakes asked for by a hit show only while that hit freezes the fighter. Outside the
        // freeze, only a bounce can shake the camera.
        if (pausedByHit) {
            if (shakeCharacterOnHit) ShakeCharacter();
            if (shakeCameraOnHit) ShakeCamera();
        } else if (OptionsOrDefault(config().bounceOptions).shakeCamOnBounce && myPhysicsScript &&
                   myPhysicsScript->isBouncing) {
            ShakeCamera();
        }
    } else if (shakeDensity < 0) {
        // The countdown usually overshoots: 0.01 left minus a step of 0.02 gives -0.01. The next
        // step then lands here, returns the timer to 0 and drops the hit's shake requests.
        shakeDensity = 0;
        shakeCharacterOnHit = shakeCameraOnHit = false;
    }
}

std::string PlimControlsScript::DebugText() const {
    std::string text = "-----Character Info-----\n";
    if (!debugInfo || !myInfo) return text;
    const CharacterDebugInfo& show = *debugInfo;
    if (show.lifePoints) text += "Life Points: " + platform::ToText(myInfo->currentLifePoints) + "\n";
    if (show.position) text += "Position: " + platform::ToText(transform()->position()) + "\n";
    if (show.currentState) text += "State: " + std::string(EnumName(currentState)) + "\n";
    if (show.currentSubState) text += "Sub State: " + std::string(EnumName(currentSubState)) + "\n";
    if (show.stunTime && stunTime > 0) text += "Stun Time: " + platform::ToText(stunTime) + "\n";
    // The combo counters are read from the opponent's script, not from this fighter's own.
    if (opControlsScript && opControlsScript->comboHits() > 0) {
        text += "Current Combo\n";
        if (show.comboHits) text += "- Total Hits: " + std::to_string(opControlsScript->comboHits()) + "\n";
        if (show.comboDamage) {
            text += "- Total Damage: " + platform::ToText(opControlsScript->comboDamage()) + "\n";
            text += "- Hit Damage: " + platform::ToText(opControlsScript->comboHitDamage()) + "\n";
        }
    }
    if (show.currentMove && currentMove)
        text += "Move: " + currentMove->name + " (" + std::to_string(currentMove->currentFrame.get()) + "/" +
                std::to_string(currentMove->totalFrames) + ") \n";
    if (!aiDebugger_.empty() && show.aiWeightList) text += aiDebugger_;
    return text;
}

// ---- Gauge, refills and time ----

void PlimControlsScript::AddGauge(float points) {
    // Without a gauge in the game's GUI options, gauge points neither rise nor fall.
    if (!myInfo || !OptionsOrDefault(config().gameGUI).hasGauge) return;
    // Capped at the maximum: 950 plus 100 with a maximum of 1000 gives 1000.
    myInfo->currentGaugePoints = std::min(myInfo->currentGaugePoints + points, static_cast<float>(myInfo->maxGaugePoints));
}

void PlimControlsScript::RemoveGauge(float points) {
    if (!myInfo || !OptionsOrDefault(config().gameGUI).hasGauge) return;
    const TrainingModeOptions& training = config().trainingModeOptions;
    const bool trainingRoom = PlimArvex::gameMode == GameMode::TrainingRoom;
    // In training, an infinite gauge pays no cost at all.
    if (trainingRoom && GaugeMode(training, playerNum) == TrainingBarMode::Infinite) return;
    // Floored at 0: taking 50 from 30 leaves 0.
    myInfo->currentGaugePoints = std::max(myInfo->currentGaugePoints - points, 0.0f);
    if (trainingRoom && GaugeMode(training, playerNum) == TrainingBarMode::Refill) {
        const BoundAction refill = BoundAction::Bind(this, &PlimControlsScript::RefillGauge);
        // A refill already pending gets the full delay again, so the gauge refills only once
        // spending has paused. StepTrainingRefills, in contrast, leaves a pending refill alone.
        if (!PlimArvex::FindAndUpdateDelaySynchronizedAction(refill, training.refillTime))
            PlimArvex::DelaySynchronizedAction(refill, training.refillTime);
    }
}

void PlimControlsScript::RefillLife() {
    myInfo->currentLifePoints = static_cast<float>(myInfo->lifePoints);
    PlimArvex::SetLifePoints(static_cast<float>(myInfo->lifePoints), myInfo);
}

// Adding the whole maximum fills the gauge from any level, because AddGauge cuts off the excess.
void PlimControlsScript::RefillGauge() { AddGauge(static_cast<float>(myInfo->maxGaugePoints)); }

// The round announcement is over: the fight starts.
void PlimControlsScript::startFight() {
    const LanguageOptions* language = config().selectedLanguage.get();
    // With no language selected the alert is still fired, with empty text.
    PlimArvex::FireAlert(language ? language->fight : std::string(), nullptr);
    config().lockInputs = false;
    config().lockMovements = false;
    PlimArvex::PlayTimer();
}

// Returns to the configured game speed, which need not be 1.
void PlimControlsScript::RestoreTimeScale() { platform::Time::SetTimeScale(config().gameSpeed); }

}  // namespace arvex
