// How the rule-based opponent picks a reaction from the weights of its last reading: the basic
// reactions, behaviour changes and attack moves that are possible now become candidates, the rule
// compliance may keep only the best, and a weighted draw takes one.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>
#include <string_view>

#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimMoveSetScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "input/ai/AttackFilters.h"
#include "input/ai/FighterReadings.h"
#include "input/ai/RuleBasedAI.h"
#include "match/PlimArvex.h"
#include "platform/Random.h"

namespace arvex {
namespace {

using O = AIOutputNames;
using namespace fighter_readings;
namespace filters = attack_filters;

// The tolerance is relative for large values but never below 1e-6: two weights near 0.5 match
// within 0.000001, two values near 100 within 0.0001. A NaN on either side matches nothing,
// because the comparison is then false.
bool Approximately(float a, float b) { return std::fabs(a - b) <= 1e-6f * std::max({1.0f, std::fabs(a), std::fabs(b)}); }

// floor(seconds / step), 0 for a step that is not positive.
int StepsOf(float seconds, float stepTime) { return stepTime > 0 ? RuleBasedAI::FrameCount(seconds / stepTime) : 0; }

// The platform's shortest round-trip form of a float ("0.45").
std::string FormatWeight(float weight) {
    // The shortest form of a float fits well inside 32 characters, sign and exponent included, so
    // the conversion cannot run out of room and its error code is not read.
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, weight).ptr;
    // std::to_chars writes no terminator, so the text has to be built from the returned end
    // pointer.
    return std::string(buffer, end);
}

// The frames are named through a pointer to member, so one constant table serves every opponent
// while each supplies the sequences it built for its own fighter. The jump flag marks the
// reactions that must be preceded by empty frames after a walk.
struct BasicReaction {
    const char* output;
    AIReactionType type;
    RuleBasedAI::Sequence RuleBasedAI::*sequence;
    bool jump;
};

// Table order is the order in which candidates are added, and therefore the order that equal
// weights keep after the stable sort. The jump block has no jump flag because CanReact only allows
// it to a fighter who is already airborne.
constexpr BasicReaction kBasicReactions[] = {
    {O::Crouch, AIReactionType::Crouch, &RuleBasedAI::crouchSequence, false},
    {O::Idle, AIReactionType::Idle, &RuleBasedAI::idleSequence, false},
    {O::JumpBackward, AIReactionType::JumpBack, &RuleBasedAI::jumpBackSequence, true},
    {O::JumpForward, AIReactionType::JumpForward, &RuleBasedAI::jumpForwardSequence, true},
    {O::JumpStraight, AIReactionType::JumpStraight, &RuleBasedAI::jumpStraightSequence, true},
    {O::MoveBackward, AIReactionType::MoveBack, &RuleBasedAI::moveBackSequence, false},
    {O::MoveForward, AIReactionType::MoveForward, &RuleBasedAI::moveForwardSequence, false},
    {O::CrouchBlock, AIReactionType::CrouchBlock, &RuleBasedAI::crouchBlockSequence, false},
    {O::JumpBlock, AIReactionType::JumpBlock, &RuleBasedAI::jumpBlockSequence, false},
    {O::StandBlock, AIReactionType::StandBlock, &RuleBasedAI::standBlockSequence, false},
};

// These reactions carry no frames. ChooseReaction recognises them by their empty sequence, and
// ChangeBehavior finds the behaviour again by the output name.
struct BehaviourReaction {
    const char* output;
    AIBehavior behavior;
};

// The Any entry matches no particular set: ChangeBehavior treats it as a random draw among the
// character's sets.
constexpr BehaviourReaction kBehaviourReactions[] = {
    {O::ChangeBehaviour_Aggressive, AIBehavior::Aggressive},
    {O::ChangeBehaviour_Any, AIBehavior::Any},
    {O::ChangeBehaviour_Balanced, AIBehavior::Balanced},
    {O::ChangeBehaviour_Defensive, AIBehavior::Defensive},
    {O::ChangeBehaviour_VeryAggressive, AIBehavior::VeryAggressive},
    {O::ChangeBehaviour_VeryDefensive, AIBehavior::VeryDefensive},
};

// The weights of the attack filters' outputs, read once per choice: every move is scored from them.
class FilterWeights {
public:
    // An output absent from the last reading is stored as 0, so scoring needs no separate test for
    // it. The names are kept as views, not copies, so their text must outlive this object. Only
    // the groups listed here can be found by Of; a new filter group needs its own read call, or
    // its weight counts as 0.
    explicit FilterWeights(const RuleBasedAI::Weights& all) {
        const auto read = [&](const auto& group) {
            for (const char* output : group) {
                const auto found = all.find(output);
                entries_.emplace_back(output, found == all.end() ? 0.0f : found->second);
            }
        };
        read(filters::kAttackType);
        read(filters::kGauge);
        read(filters::kDistance);
        read(filters::kDamage);
        read(filters::kHitConfirm);
        read(filters::kStartupSpeed);
        read(filters::kRecoverySpeed);
        read(filters::kHitType);
    }
    // By text: equal literals need not share an address across files.
    float Of(std::string_view output) const {
        for (const auto& [name, weight] : entries_)
            if (name == output) return weight;
        return 0;
    }
    // Absent outputs count as 0 in the mean: a group of three with weights 0.9, 0.3 and none gives
    // 0.4. The group must not be empty, since its size is the divisor.
    float Average(const auto& group) const {
        float sum = 0;
        for (const char* output : group) sum += Of(output);
        return sum / static_cast<float>(group.size());
    }

private:
    std::vector<std::pair<std::string_view, float>> entries_;
};

// Scores one move by turning each enabled filter into a component and combining the components as
// the options ask. With just two components, 0.6 and 0.2, Average gives 0.4, ClampedSum 0.8, Max
// 0.6 and Min 0.2. Both fighters' myInfo and the set's advancedOptions must exist; the callers
// check them before coming here.
float AttackScore(const RuleBasedAI& ai, const FilterWeights& weights, const PlimMoveInfo& m, const PlimControlsScript& self,
                  const PlimControlsScript& opponent) {
    const AIAdvancedOptions& options = *ai.aiInfo->advancedOptions;
    const AIReactionParameters& rp = options.reactionParameters;
    const MoveClassification& mc = m.moveClassification;
    const auto Weight = [&weights](std::string_view output) { return weights.Of(output); };
    const auto average = [&weights](const auto& group) { return weights.Average(group); };
    // Each component with whether its filter counts; Min reads a disabled one as plus infinity.
    struct Component {
        float value = 0;
        bool enabled = false;
    };
    // The slots have fixed meanings and must stay in step with filterOn below, which is indexed
    // the same way. A slot left untouched adds 0 to the sum and does not raise the divisor.
    std::array<Component, 8> parts{};
    // A move whose classification has no output of its own gets the mean weight of the whole group
    // instead, so it is neither favoured nor ruled out. Distance, startup and recovery follow the
    // same rule.
    if (rp.enableAttackTypeFilter) parts[0] = {AttackTypeOutput(mc.attackType) ? Weight(AttackTypeOutput(mc.attackType)) : average(filters::kAttackType), true};
    // The gauge cost is graded rather than matched: its share of the full gauge is looked up in
    // every label, and each label's weight counts by the degree of membership. If the share is
    // half in a label weighing 0.8 and half in one weighing 0.4, the component is 0.4 + 0.2 = 0.6.
    // Labels and outputs are paired by index, so both lists must keep the same order. Without the
    // variable the component is 0 but still counts.
    if (rp.enableGaugeFilter) {
        const float v = Fraction(static_cast<float>(m.gaugeUsage), static_cast<float>(self.myInfo->maxGaugePoints));
        float sum = 0;
        for (std::size_t i = 0; i < filters::kGauge.size() && ai.gaugeUsageVariable; ++i) {
            const int label = ai.gaugeUsageVariable->FindLabel(RuleBasedAI::gaugeLabels()[i]);
            if (label >= 0) sum += Weight(filters::kGauge[i]) * ai.gaugeUsageVariable->labels[static_cast<std::size_t>(label)].Membership(v);
        }
        parts[1] = {sum, true};
    }
    if (rp.enableDistanceFilter) {
        const char* output = PreferableDistanceOutput(mc.preferableDistance);
        parts[2] = {output ? Weight(output) : average(filters::kDistance), true};
    }
    // A move without hits has no damage, hit type or speed to judge, so these components stay
    // uncounted and do not lower its average.
    if (!m.hits.empty()) {
        if (rp.enableDamageFilter) {
            // Damage is measured against the opponent's full life, not what is left of it, which
            // is also how the situation reading measures it.
            const float v = Fraction(TotalDamage(m), static_cast<float>(opponent.myInfo->lifePoints));
            float sum = 0;
            for (std::size_t i = 0; i < filters::kDamage.size() && ai.damageVariable; ++i) {
                const int label = ai.damageVariable->FindLabel(RuleBasedAI::damageLabels()[i]);
                if (label >= 0) sum += Weight(filters::kDamage[i]) * ai.damageVariable->labels[static_cast<std::size_t>(label)].Membership(v);
            }
            parts[3] = {sum, true};
        }
        if (rp.enableHitConfirmTypeFilter) parts[4] = {Weight(HitConfirmTypeOutput(mc.hitConfirmType)), true};
        if (rp.enableAttackSpeedFilter) {
            const char* startup = StartupSpeedOutput(mc.startupSpeed);
            const char* recovery = RecoverySpeedOutput(mc.recoverySpeed);
            // One filter fills two slots here, so attack speed weighs twice in Average and in
            // ClampedSum.
            parts[5] = {startup ? Weight(startup) : average(filters::kStartupSpeed), true};
            parts[6] = {recovery ? Weight(recovery) : average(filters::kRecoverySpeed), true};
        }
        if (rp.enableHitTypeFilter) parts[7] = {Weight(HitTypeOutput(mc.hitType)), true};
    }
    // The filters an empty move leaves uncounted still take part in Min as a 0 when enabled.
    const std::array<bool, 8> filterOn = {rp.enableAttackTypeFilter, rp.enableGaugeFilter,          rp.enableDistanceFilter,
                                          rp.enableDamageFilter,     rp.enableHitConfirmTypeFilter, rp.enableAttackSpeedFilter,
                                          rp.enableAttackSpeedFilter, rp.enableHitTypeFilter};
    int n = 0;
    float sum = 0;
    float largest = parts[0].value;
    float smallest = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < parts.size(); ++i) {
        n += parts[i].enabled;
        sum += parts[i].value;
        largest = std::max(largest, parts[i].value);
        if (filterOn[i]) smallest = std::min(smallest, parts[i].value);
    }
    // Reached with every filter off, or for a move without hits when only the hit-related filters
    // are on. It keeps Average from dividing by zero and Min from returning infinity.
    if (n == 0) return 0;
    switch (options.attackDesirabilityCalculation) {
        case AttackDesirabilityCalculation::Average: return sum / static_cast<float>(n);
        case AttackDesirabilityCalculation::ClampedSum: return std::clamp(sum, 0.0f, 1.0f);
        case AttackDesirabilityCalculation::Max: return largest;
        case AttackDesirabilityCalculation::Min: return smallest;
    }
    return 0;
}

}  // namespace

// The NaN tests keep this a strict weak ordering, which the sort requires. With a plain comparison
// a NaN would seem equal to every weight, although those weights differ from each other.
bool RuleBasedAI::CompareCandidates(const ReactionCandidate& a, const ReactionCandidate& b) {
    if (std::isnan(a.weight)) return false;
    if (std::isnan(b.weight)) return true;
    return a.weight > b.weight;
}

// A missing reading, a null name and an output that was not evaluated all give 0. Callers that
// must tell "absent" from "weighs nothing" ask the map with contains first.
float RuleBasedAI::Weight(const char* output) const {
    if (!reactionWeights || !output) return 0;
    const auto found = reactionWeights->find(output);
    return found == reactionWeights->end() ? 0 : found->second;
}

// Returns no value only when a fighter, a reading or an instruction set is missing; otherwise
// there is always a reaction, idling if nothing has weight. The steps depend on their order:
// candidates are collected, sorted, perhaps pruned, and only then drawn.
std::optional<RuleBasedAI::ReactionCandidate> RuleBasedAI::ChooseReaction(PlimControlsScript* self,
                                                                           const PlimControlsScript* opponent,
                                                                           float stepTime) {
    if (!self || !opponent || !reactionWeights || !aiInfo) return std::nullopt;
    const float ruleCompliance = RuleCompliance();
    float aggressiveness = Aggressiveness();
    // This single draw decides compliance for the whole choice. Both the attack weights and the
    // pruning below compare it with ruleCompliance, so they always agree on whether the rules are
    // being followed strictly.
    const float r = platform::Random::Value();
    candidates.clear();
    // While the AI is in a move and the opponent is stunned, combo efficiency replaces
    // aggressiveness for the basic reactions. At an efficiency of 1 they keep half their weight,
    // at 0 all of it.
    if (self->currentMove && opponent->currentSubState == FighterSubState::Stunned)
        aggressiveness = ComboEfficiency() * 0.5f;
    const int decisionFrames = StepsOf(TimeBetweenDecisions(), stepTime);
    // The wait outlasts both the plinking delay and the fighter's execution timing by at least one
    // step. With a plinking delay of 1, a timing of 0.25 s and steps of 0.0625 s, it is max(2, 4 +
    // 1) = 5 frames.
    const int jumpDelay =
        std::max(PlimArvex::config->plinkingDelay + 1, StepsOf(self->myInfo ? self->myInfo->executionTiming : 0, stepTime) + 1);
    // Basic reactions lose weight as aggressiveness rises: at 0.75, a rule weight of 0.8 becomes
    // 0.2. Behaviour changes are not scaled by it.
    const float k = 1 - aggressiveness;

    // A jump right after a walk waits, or the walk's direction would turn it into a diagonal jump.
    bool walking = false;
    if (!inputHistory.empty() && horizontalAxis) {
        const auto& last = inputHistory.back();
        const auto found = last.find(horizontalAxis);
        walking = found != last.end() && !Approximately(found->second.axisRaw, 0);
    }
    for (const BasicReaction& reaction : kBasicReactions) {
        // Possibility is tested again here although the reading tested it too, because the
        // fighters may have changed state between the reading and this step.
        if (!reactionWeights->contains(reaction.output) || !CanReact(reaction.type, self, opponent)) continue;
        Sequence frames;
        if (reaction.jump && walking) frames = RepeatFrame(emptyFrame, jumpDelay);
        const Sequence& own = this->*reaction.sequence;
        frames.insert(frames.end(), own.begin(), own.end());
        candidates.push_back({reaction.output, std::move(frames), Weight(reaction.output) * k});
    }
    for (const BehaviourReaction& reaction : kBehaviourReactions)
        if (reactionWeights->contains(reaction.output)) candidates.push_back({reaction.output, {}, Weight(reaction.output)});
    if (reactionWeights->contains(O::PlayMove_RandomAttack) && CanReact(AIReactionType::PlayMove, self, opponent))
        AddAttackCandidates(*self, *opponent, r < ruleCompliance);

    // A stable sort leaves equal weights in the order they were added, so the draw below gives the
    // same result for the same random numbers whatever the library's sorting method.
    std::stable_sort(candidates.begin(), candidates.end(), CompareCandidates);

    std::string debugText;
    const PlimGlobalInfo& config = *PlimArvex::config;
    if (config.debugOptions.debugMode && aiInfo->debugMode && aiInfo->debug_ReactionWeight) {
        debugText = "-----AI Reaction Weights-----\nInstruction Set: " + aiInfo->instructionsName + "\n";
        for (const ReactionCandidate& candidate : candidates)
            debugText += candidate.name + " = " + FormatWeight(candidate.weight) + "\n";
    }
    self->aiDebugger(std::move(debugText));

    if (r < ruleCompliance) {
        const auto withFrames = std::find_if(candidates.begin(), candidates.end(),
                                             [](const ReactionCandidate& c) { return !c.sequence.empty(); });
        // The bar is the best reaction that has frames, so a heavier behaviour change cannot push
        // out every real action. With a change at 0.9, a kick and idling at 0.7 and a crouch at
        // 0.3, only the crouch is dropped.
        const float best = withFrames == candidates.end() ? 0 : withFrames->weight;
        // Walking from the back keeps the indices still to be visited valid after an erase. Index
        // 0 is never tested: after the sort nothing outweighs it.
        for (std::size_t i = candidates.size(); i-- > 1;)
            if (candidates[i].weight < best && !Approximately(candidates[i].weight, best))
                candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // A NaN weight is never drawn and never spoils the sum.
    float sum = 0;
    for (const ReactionCandidate& candidate : candidates)
        if (!std::isnan(candidate.weight)) sum += candidate.weight;
    // Written as a negation so that a NaN sum also lands here, along with an empty list. The list
    // is therefore not empty below, where its size is reduced by one. The added frame keeps the
    // idle sequence from being empty, which would mark it as a behaviour change.
    if (!(sum > 0))
        return ReactionCandidate{O::Idle, RepeatFrame(emptyFrame, decisionFrames + 1), 1};

    // The draw picks the first candidate whose running total exceeds p. With weights 0.6, 0.3 and
    // 0.1, a p of 0.7 passes 0.6 and stops at 0.9, the second one. The last candidate is the
    // default when no earlier total exceeds p.
    const float p = platform::Random::Range(0.0f, sum);
    std::size_t taken = candidates.size() - 1;
    float total = 0;
    for (std::size_t i = 0; i + 1 < candidates.size(); ++i) {
        if (candidates[i].weight > 0) total += candidates[i].weight;
        if (p < total) {
            taken = i;
            break;
        }
    }
    ReactionCandidate chosen = std::move(candidates[taken]);
    candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(taken));
    // A reaction without frames is a behaviour change; it costs the step one empty frame.
    if (chosen.sequence.empty()) ChangeBehavior(chosen.name);
    return chosen;
}

// Switches to the character's instruction set for the named behaviour. A name that is not in the
// table, or a behaviour for which no set has information, leaves the current set in use.
void RuleBasedAI::ChangeBehavior(const std::string& outputName) {
    const PlimControlsScript* self = Self();
    if (!self || !self->myInfo) return;
    const auto& sets = self->myInfo->aiInstructionsSet;
    const auto reaction = std::find_if(std::begin(kBehaviourReactions), std::end(kBehaviourReactions),
                                       [&](const BehaviourReaction& entry) { return outputName == entry.output; });
    if (reaction == std::end(kBehaviourReactions)) return;
    if (reaction->behavior != AIBehavior::Any) {
        // The first usable set in the character's list wins if several share a behaviour.
        const auto found = std::find_if(sets.begin(), sets.end(), [&](const AIInstructionsSet& set) {
            return set.aiInfo && set.behavior == reaction->behavior;
        });
        if (found != sets.end()) Install(found->aiInfo.get());
        return;
    }
    // Draws without replacement, so entries without information are discarded and each usable set
    // is equally likely, the current one included. With sets A, none and B, drawing the middle one
    // leaves A and B for the next round; an exhausted list changes nothing. The integer Range has
    // to exclude its upper bound, as its result is used directly as an index.
    std::vector<std::size_t> remaining(sets.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    while (!remaining.empty()) {
        const auto pick = static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(remaining.size())));
        const AIInstructionsSet& set = sets[remaining[pick]];
        if (set.aiInfo) return Install(set.aiInfo.get());
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

// A charge move first holds its first command for what is left of its charge time.
RuleBasedAI::Sequence RuleBasedAI::ChargeFrames(const PlimMoveInfo& move, float facing) const {
    // Moves without a charge, or without a sequence whose first command could be held, need no
    // lead-in frames.
    if (!move.chargeMove || move.buttonSequence.empty()) return {};
    const CommandInput first = move.buttonSequence.front();
    const auto current = [this](const InputReferences* reference) {
        return reference ? GetAxisRaw(reference) : 0.0f;
    };
    const auto heldOf = [](const InputReferences* reference) { return reference ? reference->heldDown.get() : 0.0f; };
    float held = 0;
    switch (first) {
        // Back and forward are relative to the opponent: a fighter on the right holds back with +x.
        case CommandInput::Back: held = current(horizontalAxis) * facing < 0 ? heldOf(horizontalAxis) : 0; break;
        // The sign of axis times facing tells the direction: for a fighter on the right, facing is
        // negative, so -x gives a positive product and counts as forward. A stick that is released
        // or pushed the other way contributes no held time.
        case CommandInput::Foward: held = current(horizontalAxis) * facing > 0 ? heldOf(horizontalAxis) : 0; break;
        case CommandInput::Up: held = current(verticalAxis) > 0 ? heldOf(verticalAxis) : 0; break;
        case CommandInput::Down: held = current(verticalAxis) < 0 ? heldOf(verticalAxis) : 0; break;
        default:
            // Any other command is looked up among the buttons; if none carries it, the full
            // charge time remains.
            for (const InputReferences* button : buttons())
                if (button->engineRelatedButton == first) {
                    held = heldOf(button);
                    break;
                }
    }
    // With a charge of 1 s, 0.25 s already held and 60 frames per second, 45 frames remain. A
    // charge held longer than needed gives a negative number, which FrameCount turns into 0.
    const int chargeFrames = FrameCount((move.chargeTiming - held) * static_cast<float>(PlimArvex::config->fps));
    return RepeatFrame({first}, chargeFrames);
}

// Adds one candidate for each castable attack that is valid now, plus an optional random one. The
// caller must have checked that aiInfo, its advancedOptions and reactionWeights exist.
void RuleBasedAI::AddAttackCandidates(const PlimControlsScript& self, const PlimControlsScript& opponent, bool ruleCompliant) {
    const AIAdvancedOptions& options = *aiInfo->advancedOptions;
    const float aggressiveness = options.aggressiveness;
    // Marks where the attacks begin, so that the division and the random pick below leave the
    // basic reactions and behaviour changes alone.
    const std::size_t first = candidates.size();
    const PlimMoveSetScript* moveSet = self.MoveSet();
    if (!self.myInfo || !opponent.myInfo || !moveSet) return;
    const float facing = Facing(self, opponent);
    const FilterWeights weights(*reactionWeights);
    for (const MoveSetData& set : self.myInfo->moves) {
        for (const DataRef<PlimMoveInfo>& attack : set.attackMoves) {
            if (!attack || !moveSet->ValidateMoveExecution(attack.get())) continue;
            const PlimMoveInfo& move = *attack;
            // A move no button casts (a throw's hit, a counter's strike) follows from another one;
            // choosing it would only waste the decision.
            if (move.buttonExecution.empty()) continue;
            // The charge has to come before the move's own inputs. A move without simulated inputs
            // keeps just its charge frames.
            Sequence frames = ChargeFrames(move, facing);
            if (const auto found = simulatedInputs.find(&move); found != simulatedInputs.end())
                frames.insert(frames.end(), found->second.begin(), found->second.end());
            candidates.push_back({move.moveName, std::move(frames), aggressiveness * AttackScore(*this, weights, move, self, opponent)});
        }
    }
    const std::size_t added = candidates.size() - first;
    if (added == 0) return;
    // Without strict compliance the attacks share their weight, or a long move list would swamp
    // the other reactions in the draw: ten attacks at 0.5 become 0.05 each. Under compliance they
    // stay whole, because pruning compares each one with the best.
    if (!ruleCompliant)
        for (std::size_t i = first; i < candidates.size(); ++i) candidates[i].weight /= static_cast<float>(added);
    if (options.playRandomMoves && reactionWeights->contains(O::PlayMove_RandomAttack)) {
        const auto pick = static_cast<std::size_t>(platform::Random::Range(static_cast<int>(first), static_cast<int>(candidates.size())));
        // The entry is built as a separate copy before it is appended, since growing the vector
        // may move the candidate it was copied from. It comes after the division, so its weight is
        // not shared out.
        ReactionCandidate random{"Random: " + candidates[pick].name, candidates[pick].sequence,
                                 aggressiveness * Weight(O::PlayMove_RandomAttack)};
        candidates.push_back(std::move(random));
    }
}

// Tells whether a reaction is possible in the present state. Both the reading, to choose which
// outputs to request, and the choice, to filter them, rely on it, so a change here affects both.
bool RuleBasedAI::CanReact(AIReactionType type, const PlimControlsScript* self, const PlimControlsScript* opponent) const {
    if (!self || !opponent) return false;
    // Idling is accepted before any other test, so it remains possible during take-off, input
    // locks and stuns.
    if (type == AIReactionType::Idle) return true;
    if (const PlimPhysicsScript* physics = self->Physics(); physics && physics->isTakingOff) return false;
    if (!aiInfo || !aiInfo->advancedOptions) return false;
    const AIReactionParameters& rp = aiInfo->advancedOptions->reactionParameters;
    const PlimGlobalInfo& config = *PlimArvex::config;
    const bool locked = config.lockInputs && !OptionsOrDefault(config.roundOptions).allowMovement;
    // A running or stored move rules out movement, jumps and blocks but not PlayMove, so attacks
    // can still follow one another; AddAttackCandidates then asks the move set about each move.
    const bool busy = self->currentMove || self->storedMove;
    const bool downStop = !rp.inputWhenDown && self->currentState == FighterState::Down;
    const bool stunStop = !rp.inputWhenStunned && self->currentSubState == FighterSubState::Stunned;
    // Applies to attacks alone: a blocking fighter may still move, jump or keep blocking.
    const bool blockStop = !rp.inputWhenBlocking && self->currentSubState == FighterSubState::Blocking;
    const bool airborne = Airborne(self->currentState);
    const bool blockAllowed = opponent->currentSubState != FighterSubState::Stunned || !rp.stopBlockingWhenEnemyIsStunned;
    const bool free = !stunStop && !locked && !downStop;
    switch (type) {
        case AIReactionType::MoveForward:
        case AIReactionType::MoveBack:
        case AIReactionType::Crouch: return free && !airborne && !busy;
        case AIReactionType::JumpStraight:
        case AIReactionType::JumpForward:
        case AIReactionType::JumpBack: {
            const int airJumps = self->Physics() ? self->Physics()->currentAirJumps : 0;
            // There is no airborne test, so further jumps in the air are allowed until the count
            // is used up. With multiJumps at 2, counts of 0 and 1 permit a jump and 2 does not.
            return free && !busy && self->myInfo && airJumps < self->myInfo->physics.multiJumps;
        }
        case AIReactionType::StandBlock:
        case AIReactionType::CrouchBlock: return free && !busy && !airborne && blockAllowed;
        case AIReactionType::JumpBlock:
            return OptionsOrDefault(config.blockOptions).allowAirBlock && free && !busy && airborne && blockAllowed;
        case AIReactionType::PlayMove:
            return !config.lockMovements && free && !blockStop &&
                   (opponent->currentState != FighterState::Down || rp.attackWhenEnemyIsDown) &&
                   (opponent->currentSubState != FighterSubState::Blocking || rp.attackWhenEnemyIsBlocking);
        case AIReactionType::Idle:
        case AIReactionType::ChangeBehavior: return true;
    }
    return false;
}

}  // namespace arvex
