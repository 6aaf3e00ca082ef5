/*
 * Plays a fighter from fuzzy rules and falls back to the random opponent when no usable set or
 * another engine is in force. Install turns an instruction set into an evaluator, and the
 * game-begin handler then builds the input sequences for the fighter's movements and attacks. From
 * there DoUpdate collects weights and starts new evaluations at the decision interval, while
 * DoFixedUpdate picks a reaction and queues its frames in inputHistory, from which the inputs are
 * read. The queue moves on by one entry per fixed step, and a new reaction is chosen only when it
 * has run down.
 */
#include "input/ai/RuleBasedAI.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "fighter/PlimControlsScript.h"
#include "input/ai/AIInfoInference.h"
#include "input/ai/FighterReadings.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"

namespace arvex {
namespace {

template <ContentEnum E>
std::vector<std::string> LabelNames(E first, E last) {
    // Both ends are included, and the enum's values between them must be consecutive because the
    // loop counts through the integers.
    std::vector<std::string> names;
    for (int i = static_cast<int>(first); i <= static_cast<int>(last); ++i)
        names.emplace_back(EnumName(static_cast<E>(i)));
    return names;
}

std::optional<CommandInput> BlockButton(BlockType type) {
    if (type == BlockType::HoldBack) return CommandInput::Back;
    // Maps by distance from the first button: HoldButton1 gives Button1, and a type two places
    // later gives the command two places after Button1. Both enums must therefore list their
    // buttons in the same order.
    if (type >= BlockType::HoldButton1 && type <= BlockType::HoldButton12)
        return static_cast<CommandInput>(static_cast<int>(CommandInput::Button1) + static_cast<int>(type) -
                                         static_cast<int>(BlockType::HoldButton1));
    // Types that hold no input, automatic blocking among them, end here. BuildSequences tells them
    // apart itself.
    return std::nullopt;
}

void Append(RuleBasedAI::Sequence& sequence, const RuleBasedAI::Sequence& more) {
    sequence.insert(sequence.end(), more.begin(), more.end());
}

}  // namespace

void RegisterRuleBasedAI() { platform::TypeRegistry::Register<RuleBasedAI>("RuleBasedAI"); }

const std::vector<std::string>& RuleBasedAI::gaugeLabels() {
    static const std::vector<std::string> labels = LabelNames(GaugeUsage::None, GaugeUsage::All);
    return labels;
}

const std::vector<std::string>& RuleBasedAI::damageLabels() {
    static const std::vector<std::string> labels = LabelNames(DamageLevel::VeryWeak, DamageLevel::VeryStrong);
    return labels;
}

RuleBasedAI::RuleBasedAI() { PlimArvex::OnRoundBegins.Subscribe(RoundBeginsHandler::Bind(this, &RuleBasedAI::HandleRoundBegins)); }

void RuleBasedAI::OnDestroy() {
    PlimArvex::OnRoundBegins.Unsubscribe(RoundBeginsHandler::Bind(this, &RuleBasedAI::HandleRoundBegins));
    PlimArvex::OnGameBegin.Unsubscribe(GameBeginHandler::Bind(this, &RuleBasedAI::HandleGameBegin));
}

void RuleBasedAI::SetAIInformation(const AIInfo* info) {
    // Kept apart from aiInfo so that a later round can go back to this set after another one was
    // installed.
    startupAIInfo = info;
    Install(info);
}

void RuleBasedAI::Install(const AIInfo* info) {
    aiInfo = info;
    // Destroying the old evaluator joins its worker. The two variable pointers lead into that
    // evaluator's rule base, so they are cleared with it and fetched again from the new one.
    evaluator.reset();
    gaugeUsageVariable = nullptr;
    damageVariable = nullptr;
    if (info) {
        std::string error;
        // On failure the evaluator stays null, which is what makes FuzzyMode false and hands play
        // to the random opponent.
        if (auto system = SharedInferenceSystem(*info, error)) {
            const float defaultValue = info->GetDesirabilityValue(info->advancedOptions->defaultDesirability);
            evaluator = std::make_unique<FuzzyEvaluator>(*system, defaultValue);
            gaugeUsageVariable = evaluator->GetInputVariable(AIInputNames::Attacking_GaugeUsage_Self);
            damageVariable = evaluator->GetInputVariable(AIInputNames::Attacking_Damage_Self);
        } else {
            platform::Log::Error("AI instruction set '" + info->instructionsName + "' cannot be used: " + error +
                                 "; player " + std::string(std::to_string(player())) + " plays as the random CPU instead");
        }
    }
    const auto gameBegins = GameBeginHandler::Bind(this, &RuleBasedAI::HandleGameBegin);
    // Removing the handler before adding it keeps a single subscription however often a set is
    // installed.
    PlimArvex::OnGameBegin.Unsubscribe(gameBegins);
    PlimArvex::OnGameBegin.Subscribe(gameBegins);
    // As the random opponent's Initialize, without resetting the seat's held times: a change of set
    // in the middle of a charge must not release it.
    lastInputTime = -std::numeric_limits<float>::infinity();
    // Two neutral entries are the least ReadInput accepts, so the seat reads as idle until a
    // reaction is queued.
    inputHistory.assign(2, EmptyMap());
}

bool RuleBasedAI::FuzzyMode() const {
    // Checked on each call, so a change of engine in the config takes effect without a new
    // Install.
    return evaluator && PlimArvex::config && PlimArvex::config->aiOptions.engine == AIEngine::FuzzyAI;
}

PlimControlsScript* RuleBasedAI::Self() const { return PlimArvex::GetControlsScript(player()); }

// Picks one setting through member pointers: the difficulty's value if its override flag is set,
// else the instruction set's own. With an override of 0.8 and an own value of 0.5 the result is
// 0.8, and with the flag off it is 0.5. Without an override aiInfo must be set.
float RuleBasedAI::Tuned(bool AIDifficultySettings::*overridden, float AIDifficultySettings::*value,
                         float AIAdvancedOptions::*own) const {
    const AIDifficultySettings* difficulty = PlimArvex::GetAIDifficulty();
    return difficulty && difficulty->*overridden ? difficulty->*value : (*aiInfo->advancedOptions).*own;
}

float RuleBasedAI::RuleCompliance() const {
    return Tuned(&AIDifficultySettings::overrideRuleCompliance, &AIDifficultySettings::ruleCompliance, &AIAdvancedOptions::ruleCompliance);
}
float RuleBasedAI::Aggressiveness() const {
    return Tuned(&AIDifficultySettings::overrideAggressiveness, &AIDifficultySettings::aggressiveness, &AIAdvancedOptions::aggressiveness);
}
float RuleBasedAI::TimeBetweenDecisions() const {
    return Tuned(&AIDifficultySettings::overrideTimeBetweenDecisions, &AIDifficultySettings::timeBetweenDecisions,
                 &AIAdvancedOptions::timeBetweenDecisions);
}
// Goes into the attack sequences when they are built at game begin, so a difficulty changed later
// does not alter those already built. TimeBetweenDecisions, in contrast, is read again on each
// update.
float RuleBasedAI::TimeBetweenActions() const {
    return Tuned(&AIDifficultySettings::overrideTimeBetweenActions, &AIDifficultySettings::timeBetweenActions,
                 &AIAdvancedOptions::timeBetweenActions);
}
float RuleBasedAI::ComboEfficiency() const {
    return Tuned(&AIDifficultySettings::overrideComboEfficiency, &AIDifficultySettings::comboEfficiency, &AIAdvancedOptions::comboEfficiency);
}

// Decided on fuzzy mode, not on the engine alone: with the fuzzy engine but no usable set the
// random opponent plays, and it reads its own draws here.
InputSample RuleBasedAI::ReadInput(const InputReferences* reference) {
    if (!FuzzyMode()) return PlimRandomAI::ReadInput(reference);
    if (inputHistory.size() < 2) return InputSample::empty;
    return GetCurrentInput(reference).value_or(InputSample::empty);
}

void RuleBasedAI::DoUpdate() {
    if (!FuzzyMode()) return PlimRandomAI::DoUpdate();
    PlimControlsScript* self = Self();
    PlimControlsScript* opponent = self ? self->opControlsScript.get() : nullptr;
    if (!self || !initialized() || !opponent) return;
    // An evaluation started in the last frame, on the worker or not, is always collected in this
    // one, so a seeded match plays the same however fast the machine is and whatever the setting.
    evaluator->Wait();
    if (!evaluator->IsDone()) return;
    // Null after a failed evaluation or before the first one.
    reactionWeights = evaluator->results();
    const float now = platform::Time::realtimeSinceStartup();
    const float elapsed = now - lastInputTime;
    // Install sets lastInputTime to minus infinity, so elapsed is infinite and the next update
    // evaluates at once. The test against 0 stops a second evaluation at the same clock reading
    // when the interval is 0.
    if (elapsed > 0 && elapsed > TimeBetweenDecisions()) {
        lastInputTime = now;
        EvaluateSituation(*self, *opponent, elapsed);
    }
}

PlimAbstractInputController::InputMap RuleBasedAI::EmptyMap() const {
    InputMap map;
    // The keys are the addresses of the controller's own references, so a map is usable only while
    // those stay in place.
    for (const InputReferences& reference : inputReferences()) map[&reference] = InputSample::empty;
    return map;
}

// Translates one frame of commands into samples for the controller's references. Forward and back
// become signs through facing: with a facing of -1, Foward gives -1 and Back gives 1. Commands on
// different axes combine, as in a diagonal, while of two on the same axis the later one wins.
PlimAbstractInputController::InputMap RuleBasedAI::MapOf(const Frame& frame, float facing) const {
    InputMap map = EmptyMap();
    for (const InputReferences& reference : inputReferences()) {
        for (const CommandInput command : frame) {
            switch (reference.inputType) {
                case InputType::HorizontalAxis:
                    if (command == CommandInput::Foward) map[&reference] = InputSample(facing);
                    if (command == CommandInput::Back) map[&reference] = InputSample(-facing);
                    break;
                case InputType::VerticalAxis:
                    if (command == CommandInput::Up) map[&reference] = InputSample(1.0f);
                    if (command == CommandInput::Down) map[&reference] = InputSample(-1.0f);
                    break;
                case InputType::Button:
                    if (reference.engineRelatedButton == command) map[&reference] = InputSample(true);
                    break;
            }
        }
    }
    return map;
}

void RuleBasedAI::DoFixedUpdate() {
    // Covers a set that reached aiInfo without SetAIInformation, so that HandleRoundBegins has
    // something to restore.
    if (!startupAIInfo && aiInfo) startupAIInfo = aiInfo;
    if (!FuzzyMode()) return PlimAbstractInputController::DoFixedUpdate();
    PlimControlsScript* self = Self();
    PlimControlsScript* opponent = self ? self->opControlsScript.get() : nullptr;
    if (!self || !initialized() || !opponent) return;

    if (inputHistory.empty()) inputHistory.push_back(EmptyMap());
    else if (inputHistory.size() >= 2) inputHistory.erase(inputHistory.begin());
    if (inputHistory.size() > 1) return;

    const std::optional<ReactionCandidate> chosen = ChooseReaction(self, opponent, platform::Time::fixedDeltaTime());
    if (!chosen || chosen->sequence.empty()) {
        // One neutral entry keeps the history at two, so the fighter idles for a single step and
        // chooses again on the next.
        inputHistory.push_back(EmptyMap());
        return;
    }
    // Read once for the whole reaction, so its frames keep their direction even if the fighters
    // change sides while it plays.
    const float facing = fighter_readings::Facing(*self, *opponent);
    for (const Frame& frame : chosen->sequence) inputHistory.push_back(MapOf(frame, facing));
}

// Through the one seconds-to-steps conversion (its floor and its clamps), the count already
// worked out as each timing is authored: a product with the rate or a quotient by the step.
int RuleBasedAI::FrameCount(float steps) { return std::min(platform::Time::SecondsToSteps(1, steps), kMaxSteps); }

RuleBasedAI::Sequence RuleBasedAI::RepeatFrame(const Frame& frame, int count) {
    // The test for counts below 1 comes before the cast, which would turn a negative count into a
    // huge size. The cap also covers counts that did not pass through FrameCount, such as
    // buttonSequenceInterval.
    return count < 1 ? Sequence{} : Sequence(static_cast<std::size_t>(std::min(count, kMaxSteps)), frame);
}

void RuleBasedAI::HandleRoundBegins(int round) {
    const bool persistent = PlimArvex::config && PlimArvex::config->aiOptions.persistentBehavior;
    // Round 1 keeps the set as handed over. From round 2 on the startup set is installed afresh
    // unless the behaviour is meant to persist.
    if (round >= 2 && !persistent && startupAIInfo) Install(startupAIInfo);
}

void RuleBasedAI::HandleGameBegin(const PlimCharacterInfo*, const PlimCharacterInfo*, const StageOptions*) {
    PlimControlsScript* self = Self();
    if (!self || !self->myInfo) {
        // Without a fighter or its character data nothing can be built, so what an earlier game
        // left behind is emptied rather than played.
        for (Sequence* sequence : {&idleSequence, &moveForwardSequence, &moveBackSequence, &crouchSequence,
                                   &crouchBlockSequence, &jumpBackSequence, &jumpBlockSequence, &jumpForwardSequence,
                                   &jumpStraightSequence, &standBlockSequence})
            sequence->clear();
        simulatedInputs.clear();
        return;
    }
    if (!aiInfo) {
        platform::Log::Error("AI Instruction file for character '" + self->myInfo->characterName + "' not found!");
        return;
    }
    if (!evaluator) return;  // a set that did not build was reported when it was handed over
    BuildSequences(*self);
}

// Needs a config, an aiInfo and the fighter's myInfo, which HandleGameBegin has checked in part:
// it returns early when either of the last two is null.
void RuleBasedAI::BuildSequences(const PlimControlsScript& self) {
    const PlimGlobalInfo& config = *PlimArvex::config;
    const AIAdvancedOptions& options = *aiInfo->advancedOptions;
    const float fps = static_cast<float>(config.fps);
    // Durations in seconds become step counts: 0.5 at 60 fps asks for 30 steps, subject to the
    // limits in FrameCount.
    const int moveFrames = FrameCount(fps * options.movementDuration);
    const int actionFrames = FrameCount(fps * TimeBetweenActions());
    const float step = 1.0f / fps;
    // Makes the pause after a jump longer than both the plinking delay and the execution timing.
    // At 64 fps a timing of 0.25 gives 16 + 1 = 17 and a plinkingDelay of 1 gives 2, so 17 is
    // used.
    const int jumpDelay = std::max(config.plinkingDelay + 1, FrameCount(self.myInfo->executionTiming / step) + 1);

    // A config without block options counts as one with the default block type.
    const BlockType blockType = config.blockOptions ? config.blockOptions->blockType : BlockOptions{}.blockType;
    const std::optional<CommandInput> button = BlockButton(blockType);
    const bool autoBlock = blockType == BlockType::AutoBlock;
    // Without a block button the fighter blocks by holding back; with auto block by doing nothing.
    Frame standing;
    if (button) standing = {*button};
    else if (!autoBlock) standing = {CommandInput::Back};
    Frame crouching = {CommandInput::Down};
    // With auto block standing is empty, so a crouching block is just Down and equals the plain
    // crouch.
    crouching.insert(crouching.end(), standing.begin(), standing.end());

    idleSequence = RepeatFrame(emptyFrame, moveFrames);
    moveForwardSequence = RepeatFrame({CommandInput::Foward}, moveFrames);
    moveBackSequence = RepeatFrame({CommandInput::Back}, moveFrames);
    crouchSequence = RepeatFrame({CommandInput::Down}, moveFrames);
    // The direction and Up go into separate consecutive frames, followed by the neutral pause.
    jumpBackSequence = {{CommandInput::Back}, {CommandInput::Up}};
    Append(jumpBackSequence, RepeatFrame(emptyFrame, jumpDelay));
    jumpForwardSequence = {{CommandInput::Foward}, {CommandInput::Up}};
    Append(jumpForwardSequence, RepeatFrame(emptyFrame, jumpDelay));
    jumpStraightSequence = {{CommandInput::Up}};
    standBlockSequence = RepeatFrame(standing, moveFrames);
    crouchBlockSequence = RepeatFrame(crouching, moveFrames);
    // Holds the blocking input alone, with no Up in it, so this sequence does not start a jump by
    // itself.
    jumpBlockSequence = RepeatFrame(standing, moveFrames);

    // Entries are keyed by move address, so those of the previous character must go before the new
    // ones are added.
    simulatedInputs.clear();
    for (const MoveSetData& moveSet : self.myInfo->moves) {
        for (const DataRef<PlimMoveInfo>& attack : moveSet.attackMoves) {
            if (!attack) continue;
            const PlimMoveInfo& move = *attack;
            Sequence frames;
            for (const CommandInput command : move.buttonSequence) {
                frames.push_back({command});
                // The neutral frames separate the presses. Two commands with an interval of 2, one
                // execution frame and 10 action frames make 2 * (1 + 2) + 1 + 10 = 17 frames.
                Append(frames, RepeatFrame(emptyFrame, options.buttonSequenceInterval));
            }
            const auto& states = move.selfConditions.possibleMoveStates;
            // Only a move that can start from a crouch and nothing else takes this path. One that
            // also allows another state is entered without crouching.
            if (states.size() == 1 && states.front().possibleState == FighterState::Crouch) {
                // Down is held for the full movement time first and then again together with the
                // execution buttons, so the crouch is not released on the frame that triggers the
                // move.
                Append(frames, crouchSequence);
                Frame execution = move.buttonExecution;
                execution.push_back(CommandInput::Down);
                frames.push_back(std::move(execution));
            } else {
                frames.push_back(move.buttonExecution);
            }
            // Neutral frames after the press put the time between actions into the sequence
            // itself, since no new reaction is chosen until they have played.
            Append(frames, RepeatFrame(emptyFrame, actionFrames));
            // A move found in several move sets keeps one entry, rebuilt the same way each time.
            simulatedInputs[&move] = std::move(frames);
        }
    }
}

}  // namespace arvex
