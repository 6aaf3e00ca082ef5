#pragma once
// The CPU opponent that decides with fuzzy rules. Without an instruction set that builds, or while
// the configuration's engine is the random one, it is the random opponent. Otherwise, every
// rendered frame it may take a reading of the fight (on the real-time clock) and have the rules
// weigh its possible reactions; every simulation step it hands its seat one input frame from a
// queue, and when the queue runs dry it draws a reaction from the latest weights and queues the
// frames that perform it.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/AIRecords.h"
#include "input/PlimRandomAI.h"
#include "input/ai/FuzzyEvaluator.h"

namespace arvex {

class PlimControlsScript;
struct PlimCharacterInfo;
struct StageOptions;

class RuleBasedAI : public PlimRandomAI {
public:
    using Frame = std::vector<CommandInput>;  // what is pressed during one step
    using Sequence = std::vector<Frame>;
    using Weights = FuzzyEvaluator::Results;

    struct ReactionCandidate {
        std::string name;  // an output name, a move's name, or "Random: " and a move's name
        Sequence sequence;
        float weight = 0;
    };

    // The label names of GaugeUsage None..All and of DamageLevel VeryWeak..VeryStrong.
    static const std::vector<std::string>& gaugeLabels();
    static const std::vector<std::string>& damageLabels();

    const AIInfo* aiInfo = nullptr;
    const AIInfo* startupAIInfo = nullptr;
    std::optional<glm::vec3> previousSelfPosition;
    std::optional<glm::vec3> previousOpponentPosition;
    std::shared_ptr<const Weights> reactionWeights;
    std::unique_ptr<FuzzyEvaluator> evaluator;
    Frame emptyFrame;
    std::vector<ReactionCandidate> candidates;
    const FuzzyVariable* gaugeUsageVariable = nullptr;
    const FuzzyVariable* damageVariable = nullptr;
    Sequence idleSequence, moveForwardSequence, moveBackSequence, crouchSequence, crouchBlockSequence,
        jumpBackSequence, jumpBlockSequence, jumpForwardSequence, jumpStraightSequence, standBlockSequence;
    // Each attack move's inputs, made when the game begins. Kept here, not in the move: both
    // fighters share the authored moves.
    std::map<const PlimMoveInfo*, Sequence> simulatedInputs;

    RuleBasedAI();

    // The manager's hand-over when a battle is built: this set (or none) is also the one every
    // later round returns to, so a later battle never falls back to an earlier character's set.
    void SetAIInformation(const AIInfo* info);
    const AIInfo* GetAIInformation() const { return aiInfo; }

    InputSample ReadInput(const InputReferences* reference) override;
    void DoFixedUpdate() override;
    void DoUpdate() override;

    void EvaluateSituation(const PlimControlsScript& self, const PlimControlsScript& opponent, float elapsed);
    std::optional<ReactionCandidate> ChooseReaction(PlimControlsScript* self, const PlimControlsScript* opponent,
                                                    float stepTime);
    void AddAttackCandidates(const PlimControlsScript& self, const PlimControlsScript& opponent, bool ruleCompliant);
    bool CanReact(AIReactionType type, const PlimControlsScript* self, const PlimControlsScript* opponent) const;
    // The most steps one piece of a reaction's frames may hold: an absurd authored time (a charge of
    // months) is cut to it, never allocated. Far longer than any reaction a CPU means to hold.
    static constexpr int kMaxSteps = 1200;
    // floor(steps) as a frame count: 0 when negative or not a number, at most kMaxSteps.
    static int FrameCount(float steps);
    // `count` entries (at most kMaxSteps), all the same frame.
    static Sequence RepeatFrame(const Frame& frame, int count);
    // Highest weight first; a NaN weight sorts last.
    static bool CompareCandidates(const ReactionCandidate& a, const ReactionCandidate& b);

    void HandleRoundBegins(int round);
    void HandleGameBegin(const PlimCharacterInfo*, const PlimCharacterInfo*, const StageOptions*);

protected:
    void OnDestroy() override;

private:
    // Takes a set into use: its evaluator, and an empty queue that makes the next frame read.
    void Install(const AIInfo* info);
    bool FuzzyMode() const;
    PlimControlsScript* Self() const;
    // The tuning values, from the selected difficulty where it overrides them.
    float Tuned(bool AIDifficultySettings::*overridden, float AIDifficultySettings::*value, float AIAdvancedOptions::*own) const;
    float RuleCompliance() const;
    float Aggressiveness() const;
    float TimeBetweenDecisions() const;
    float TimeBetweenActions() const;
    float ComboEfficiency() const;

    InputMap EmptyMap() const;
    InputMap MapOf(const Frame& frame, float facing) const;
    void BuildSequences(const PlimControlsScript& self);
    void ChangeBehavior(const std::string& outputName);
    float Weight(const char* output) const;
    Sequence ChargeFrames(const PlimMoveInfo& move, float facing) const;
};

// Makes the rule-based CPU known by its class name, so the manager finds the add-on installed.
void RegisterRuleBasedAI();

}  // namespace arvex
