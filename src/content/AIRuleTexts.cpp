// The rule texts of instruction sets: user rules built from their events and reactions, and the
// rules the generator's switches stand for. Every text is made of the AIRule tokens, variable names
// and label names (the enumeration members), so the one rule parser reads all of them.
#include <stdexcept>
#include <string>
#include <vector>

#include "content/AIRecords.h"

namespace arvex {
namespace {

using R = AIRule;
using O = AIOutputNames;

// Returns a std::string so that the callers can join it with tokens using +. The label is the
// enumeration member's own name, so renaming a member changes the rule text the parser has to
// recognise.
template <ContentEnum E>
std::string Label(E value) {
    return std::string(EnumName(value));
}

// Negation goes inside the clause, between IS and the label, and covers this one variable only. A
// condition made of several clauses needs Negatable instead, which puts NOT in front of the whole
// group.
std::string Clause(const std::string& variable, const std::string& label, bool negated = false) {
    return variable + R::Rule_IS + (negated ? R::Rule_NOT : "") + label;
}

// Turns a missing classification into an exception that names the owner, so a half-filled record
// stops the text building instead of giving a rule without its filters. The result refers into the
// caller's optional and lives only as long as that record.
const MoveClassification& RequireClassification(const std::optional<MoveClassification>& classification,
                                                const char* owner) {
    if (!classification) throw std::invalid_argument(std::string(owner) + " has no moveClassification");
    return *classification;
}

// A group the condition's FALSE negates as a whole: " NOT  (" ... ") ".
std::string Negatable(const std::string& inner, bool negated) {
    return negated ? std::string(R::Rule_NOT) + R::Rule_Open_Parenthesis + inner + R::Rule_Close_Parenthesis : inner;
}

// Every filter starts with its own AND, so the result can only follow another clause;
// ConditionText puts it after "Attacking IS TRUE". A field set to Any, or whose any... flag is
// set, adds nothing, and with no filters at all the text is empty and the condition matches every
// attack.
std::string AttackingFilters(const AICondition& condition, TargetCharacter x) {
    const MoveClassification& mc = RequireClassification(condition.moveClassification, "an Attacking condition");
    std::string text;
    const auto filter = [&](AISituation situation, const std::string& label) {
        text += R::Rule_AND + Clause(AIInputName(situation, x), label);
    };
    if (condition.moveFrameData != FramePhase::Any) filter(AISituation::Attacking_FrameData, Label(condition.moveFrameData));
    if (!mc.anyAttackType) filter(AISituation::Attacking_AttackType, Label(mc.attackType));
    if (!mc.anyHitConfirmType) filter(AISituation::Attacking_HitConfirmType, Label(mc.hitConfirmType));
    if (mc.startupSpeed != SpeedRating::Any) filter(AISituation::Attacking_StartupSpeed, Label(mc.startupSpeed));
    if (mc.recoverySpeed != SpeedRating::Any) filter(AISituation::Attacking_RecoverySpeed, Label(mc.recoverySpeed));
    if (!mc.anyHitType) filter(AISituation::Attacking_HitType, Label(mc.hitType));
    if (condition.moveDamage != DamageLevel::Any) filter(AISituation::Attacking_Damage, Label(condition.moveDamage));
    if (mc.gaugeUsage != GaugeUsage::Any) filter(AISituation::Attacking_GaugeUsage, Label(mc.gaugeUsage));
    // Other is left out as well as Any: neither narrows the move's distance here, just as the
    // Distance condition gives no clause for them.
    if (mc.preferableDistance != DistanceBand::Any && mc.preferableDistance != DistanceBand::Other)
        filter(AISituation::Attacking_PreferableDistance, Label(mc.preferableDistance));
    return text;
}

// Builds the text of one condition without any IF or THEN. An empty result means the condition
// says nothing, and GetConditionText then leaves it out instead of joining an empty clause with
// AND. The condition's FALSE is applied in one of three ways: around a group, as IS NOT in a
// single clause, or as the label itself.
std::string ConditionText(const AICondition& c) {
    const TargetCharacter x = c.targetCharacter;
    const bool negated = c.boolean == AIBoolean::FALSE;
    const auto name = [x](AISituation situation) { return std::string(AIInputName(situation, x)); };
    switch (c.conditionType) {
        case AIConditionType::Idle:
            // Idle needs two clauses, standing and still, so FALSE has to negate them together:
            // NOT (A AND B) also holds for a fighter who stands but walks. Negating each clause
            // separately would demand both a different posture and movement.
            return Negatable(Clause(name(AISituation::VerticalMovement), Label(VerticalMovement::Standing)) + R::Rule_AND +
                                 Clause(name(AISituation::HorizontalMovement), Label(HorizontalMovement::Still)),
                             negated);
        case AIConditionType::HorizontalMovement: {
            std::string text = Clause(name(AISituation::HorizontalMovement), Label(c.horizontalMovement));
            // A speed is added only to an actual movement; for Still, the speed set in the record
            // is ignored.
            if (c.horizontalMovement != HorizontalMovement::Still && c.movementSpeed != MovementSpeed::Any)
                text += R::Rule_AND + Clause(name(AISituation::HorizontalMovementSpeed), Label(c.movementSpeed));
            return Negatable(text, negated);
        }
        case AIConditionType::VerticalMovement: {
            std::string text = Clause(name(AISituation::VerticalMovement), Label(c.verticalMovement));
            // The arc counts only for Jumping, so a value left in the record for another vertical
            // movement has no effect.
            if (c.verticalMovement == VerticalMovement::Jumping && c.jumping != JumpArc::Any && c.jumping != JumpArc::Other)
                text += R::Rule_AND + Clause(name(AISituation::JumpArc), Label(c.jumping));
            return Negatable(text, negated);
        }
        case AIConditionType::HealthStatus: return Clause(name(AISituation::Health), Label(c.healthStatus), negated);
        case AIConditionType::GaugeStatus: return Clause(name(AISituation::Gauge), Label(c.gaugeStatus), negated);
        case AIConditionType::Distance:
            // Without a definite band there is nothing to compare, so the condition drops out of
            // its event, even when its boolean is FALSE.
            if (c.playerDistance == DistanceBand::Any || c.playerDistance == DistanceBand::Other) return {};
            return Clause(name(AISituation::Distance), Label(c.playerDistance), negated);
        case AIConditionType::Attacking:
            return Negatable(Clause(name(AISituation::Attacking), Label(AIBoolean::TRUE)) + AttackingFilters(c, x), negated);
        case AIConditionType::Blocking: return Clause(name(AISituation::Blocking), Label(c.blocking), negated);
        // Stunned and Down use the boolean itself as the label, so FALSE reads "IS FALSE" and must
        // not be negated again. Blocking differs: its label comes from its own field and FALSE
        // adds NOT.
        case AIConditionType::Stunned: return Clause(name(AISituation::Stunned), Label(c.boolean));
        case AIConditionType::Down: return Clause(name(AISituation::Down), Label(c.boolean));
    }
    return {};
}

// Collects one output for each property the classification pins down. They become separate rules
// with the same condition, not one combined demand, so a move classified by attack type and damage
// raises two outputs independently.
std::vector<std::string> PlayMoveOutputs(const AIReaction& reaction) {
    const MoveClassification& mc = RequireClassification(reaction.moveClassification, "a PlayMove reaction");
    std::vector<std::string> outputs;
    const auto add = [&](const char* output) {
        // The lookups may give null for a value that has no output, and building a std::string
        // from null is undefined, so null is dropped here.
        if (output) outputs.emplace_back(output);
    };
    if (!mc.anyAttackType) add(AttackTypeOutput(mc.attackType));
    if (!mc.anyHitConfirmType) add(HitConfirmTypeOutput(mc.hitConfirmType));
    add(StartupSpeedOutput(mc.startupSpeed));
    add(RecoverySpeedOutput(mc.recoverySpeed));
    if (!mc.anyHitType) add(HitTypeOutput(mc.hitType));
    add(DamageOutput(reaction.moveDamage));
    add(GaugeUsageOutput(mc.gaugeUsage));
    add(PreferableDistanceOutput(mc.preferableDistance));
    // A reaction that pins nothing down still has to attack, so it falls back to the random attack
    // and the list is never empty.
    if (outputs.empty()) outputs.emplace_back(O::PlayMove_RandomAttack);
    return outputs;
}

// One reaction can drive several output variables, hence a list. GetReactionClauses gives each of
// them the reaction's one desirability. A type without a case gives an empty list and so no
// clause.
std::vector<std::string> ReactionOutputs(const AIReaction& reaction) {
    switch (reaction.reactionType) {
        case AIReactionType::Idle: return {O::Idle};
        case AIReactionType::MoveForward: return {O::MoveForward};
        case AIReactionType::Crouch: return {O::Crouch};
        case AIReactionType::JumpStraight: return {O::JumpStraight};
        case AIReactionType::JumpForward: return {O::JumpForward};
        case AIReactionType::CrouchBlock: return {O::CrouchBlock};
        case AIReactionType::StandBlock: return {O::StandBlock};
        case AIReactionType::JumpBlock: return {O::JumpBlock};
        case AIReactionType::MoveBack:
        case AIReactionType::JumpBack: return {O::MoveBackward, O::JumpBackward};
        case AIReactionType::PlayMove: return PlayMoveOutputs(reaction);
        // Only the temperament the reaction names: a clause for every member would make a
        // behaviour change pick any set at random.
        case AIReactionType::ChangeBehavior: return {ChangeBehaviourOutput(reaction.behavior)};
    }
    return {};
}

// "IF <variable> IS <label> THEN <output> IS D(value)"
std::string SimpleRule(const std::string& condition, const std::string& output, int value) {
    return R::Rule_IF + condition + R::Rule_THEN + Clause(output, Label(DesirabilityOf(value)));
}

std::string DistanceClause(DistanceBand band) {
    return Clause(AIInputName(AISituation::Distance, TargetCharacter::Self), Label(band));
}

// Writes a single rule for this one label. Unlike AddRulesByDistance it has no check for zero, so
// a frequency of 0 still produces a rule.
void AddRulesAtDistance(std::vector<std::string>& rules, DistanceBand band, const std::string& output, int frequency) {
    rules.push_back(SimpleRule(DistanceClause(band), output, frequency));
}

// Five rules over the distance labels: a walk grows with the distance beyond the band (a backward
// walk the other way about), an attack peaks at its band and falls by 1, 2, 3, 5 on both sides.
void AddRulesByDistance(std::vector<std::string>& rules, DistanceBand band, const std::string& output, int direction,
                        int frequency, bool attack) {
    // A frequency of zero writes no rules at all, which differs from writing five rules with value
    // 0.
    if (frequency == 0) return;
    constexpr int kSteps[] = {0, 1, 2, 3, 5};
    const int b = static_cast<int>(band);
    // The check also protects the table: with band and label both within 1 to 5, their difference
    // is at most 4, the last index of kSteps. A band outside that range gives five rules with
    // value 0.
    const bool inRange = b >= 1 && b <= 5;
    // Flips the sign on the far side only. With direction 1 an attack therefore falls both ways
    // from its band, while a walk falls on the near side and rises on the far side.
    const int m = attack ? -1 : 1;
    for (int label = 1; label <= 5; ++label) {
        int value = 0;
        if (inRange) {
            const int delta = label - b;
            // With frequency 5 and band 2, labels 1 to 5 get 4, 2, 6, 7, 8 for a forward walk, 6,
            // 2, 4, 3, 2 for a backward one, and 4, 5, 4, 3, 2 for an attack. Nothing is clamped
            // here: a walk of frequency 1 passes -2 at its band to DesirabilityOf.
            if (delta == 0) value = attack ? frequency : frequency - 3;
            else if (delta > 0) value = frequency + m * direction * kSteps[delta];
            else value = frequency - direction * kSteps[-delta];
        }
        rules.push_back(SimpleRule(DistanceClause(static_cast<DistanceBand>(label)), output, value));
    }
}

// "Health IS NOT Dead" serves as a condition that holds throughout the fight, for outputs that
// should not depend on distance. The rule format needs some condition between IF and THEN.
void AddHealthRule(std::vector<std::string>& rules, const std::string& output, int frequency) {
    const std::string alive = Clause(AIInputName(AISituation::Health, TargetCharacter::Self), Label(HealthStatus::Dead), true);
    rules.push_back(SimpleRule(alive, output, frequency));
}

std::string OpponentAttacking() {
    return Clause(AIInputName(AISituation::Attacking, TargetCharacter::Opponent), Label(AIBoolean::TRUE));
}

std::string OpponentFrameData(FramePhase phase) {
    return Clause(AIInputName(AISituation::Attacking_FrameData, TargetCharacter::Opponent), Label(phase));
}

// Joins up to three parts with AND: the opponent attacks, the hit type is one this block can stop,
// and the move is in one of two phases. The hit type part applies only to the standing and
// crouching blocks, and only when obeyHitType is set.
void AddBlockRules(std::vector<std::string>& rules, FramePhase phase1, FramePhase phase2, const std::string& output,
                   int accuracy, bool obeyHitType) {
    std::string condition = OpponentAttacking();
    if (obeyHitType && (output == O::StandBlock || output == O::CrouchBlock)) {
        // A standing block cannot stop low hits, a crouching one cannot stop overheads.
        const bool standing = output == O::StandBlock;
        const std::string hitType = AIInputName(AISituation::Attacking_HitType, TargetCharacter::Opponent);
        condition += R::Rule_AND + std::string(R::Rule_Open_Parenthesis) +
                     Clause(hitType, Label(standing ? HitType::Low : HitType::Overhead), true) + R::Rule_AND +
                     Clause(hitType, Label(standing ? HitType::Sweep : HitType::HighKnockdown), true) +
                     R::Rule_Close_Parenthesis;
    }
    // The parentheses keep the OR between the two phases. Without them the second phase could
    // satisfy the condition without the attack and hit type parts.
    condition += R::Rule_AND + std::string(R::Rule_Open_Parenthesis) + OpponentFrameData(phase1) + R::Rule_OR +
                 OpponentFrameData(phase2) + R::Rule_Close_Parenthesis;
    rules.push_back(SimpleRule(condition, output, accuracy));
}

// The overload for a single phase, without a hit type part. GenerateRules uses it with value 0 for
// the recovery frames, when the opponent's move is past its active frames.
void AddBlockRules(std::vector<std::string>& rules, FramePhase phase, const std::string& output, int value) {
    rules.push_back(SimpleRule(OpponentAttacking() + R::Rule_AND + OpponentFrameData(phase), output, value));
}

}  // namespace

// Gives "IF (a AND b) OR NOT (c) THEN": conditions within an event are joined by AND, events by
// OR. Disabled events and conditions are skipped, and so are conditions without text. If nothing
// is left the result is empty, without a bare IF or THEN, and GetRuleTexts takes that as no rule.
std::string AIRule::GetConditionText() const {
    std::string text;
    for (const AIEvent& event : events) {
        if (!event.enabled || event.conditions.empty()) continue;
        std::string conditions;
        for (const AICondition& condition : event.conditions) {
            if (!condition.enabled) continue;
            const std::string clause = ConditionText(condition);
            if (clause.empty()) continue;
            // The first usable condition opens the parenthesis, not the loop's start, so skipped
            // conditions leave neither a stray AND nor an open group. An event with no usable
            // condition is passed over before the closing parenthesis is added.
            conditions += (conditions.empty() ? Rule_Open_Parenthesis : Rule_AND) + clause;
        }
        if (conditions.empty()) continue;
        // Whether text is still empty decides between IF and OR, so the first event that
        // contributes gets IF even if earlier ones were skipped.
        text += text.empty() ? Rule_IF : Rule_OR;
        if (event.boolean == AIBoolean::FALSE) text += Rule_NOT;
        text += conditions + Rule_Close_Parenthesis;
    }
    return text.empty() ? text : text + Rule_THEN;
}

std::vector<std::string> AIRule::GetReactionClauses() const {
    std::vector<std::string> clauses;
    for (const AIReaction& reaction : reactions)
        for (const std::string& output : ReactionOutputs(reaction))
            clauses.push_back(Clause(output, Label(reaction.desirability)));
    return clauses;
}

// Writes one full rule per output clause, each repeating the same condition. The clauses are built
// first, so a PlayMove reaction without a classification throws even when the condition would turn
// out empty.
std::vector<std::string> AIRule::GetRuleTexts() const {
    const std::vector<std::string> clauses = GetReactionClauses();
    const std::string condition = GetConditionText();
    std::vector<std::string> texts;
    if (clauses.empty() || condition.empty()) return texts;
    for (const std::string& clause : clauses) texts.push_back(condition + clause);
    return texts;
}

// Turns the switches into rule texts in the order move, jump, attack, block. Movement decides the
// form of the others: with autoMove, jumps and random attacks are graded by distance from the
// preferred band; without it they depend only on being alive.
std::vector<std::string> AIRulesGenerator::GenerateRules() const {
    std::vector<std::string> rules;
    const DistanceBand pcd = preferableCombatDistance;
    if (autoMove) {
        if (restOnLocation) AddRulesAtDistance(rules, pcd, O::Idle, moveFrequency);
        AddRulesByDistance(rules, pcd, O::MoveForward, 1, moveFrequency, false);
        AddRulesByDistance(rules, pcd, O::MoveBackward, -1, moveFrequency, false);
        if (autoJump) {
            AddRulesAtDistance(rules, pcd, O::JumpStraight, jumpStraightFrequency);
            AddRulesByDistance(rules, pcd, O::JumpForward, 1, jumpForwardFrequency, false);
            AddRulesByDistance(rules, pcd, O::JumpBackward, -1, jumpBackFrequency, false);
        }
    } else if (autoJump) {
        // AddHealthRule has no zero check of its own, so the frequencies are tested here to keep
        // unused jumps out of the rules.
        if (jumpStraightFrequency >= 1) AddHealthRule(rules, O::JumpStraight, jumpStraightFrequency);
        if (jumpBackFrequency >= 1) AddHealthRule(rules, O::JumpBackward, jumpBackFrequency);
        if (jumpForwardFrequency >= 1) AddHealthRule(rules, O::JumpForward, jumpForwardFrequency);
    }
    if (autoAttack) {
        if (obeyPreferableDistances) {
            // Each band has its own attack output, graded over all five labels, so a non-zero
            // frequency gives 25 rules. At any distance the output for that band gets the full
            // frequency and the others less, the further away their band is.
            for (int band = 1; band <= 5; ++band) {
                const auto distance = static_cast<DistanceBand>(band);
                AddRulesByDistance(rules, distance, PreferableDistanceOutput(distance), 1, attackFrequency, true);
            }
        } else if (autoMove) {
            AddRulesByDistance(rules, pcd, O::PlayMove_RandomAttack, 1, attackFrequency, true);
        } else {
            AddHealthRule(rules, O::PlayMove_RandomAttack, attackFrequency);
        }
    }
    if (autoBlock) {
        AddBlockRules(rules, FramePhase::StartupFrames, FramePhase::ActiveFrames, O::StandBlock, standBlockAccuracy, obeyHitType);
        AddBlockRules(rules, FramePhase::StartupFrames, FramePhase::ActiveFrames, O::CrouchBlock, crouchBlockAccuracy, obeyHitType);
        // These rules cover the phase the two above leave out, giving both blocks value 0 while
        // the opponent recovers, whatever the accuracies are.
        AddBlockRules(rules, FramePhase::RecoveryFrames, O::StandBlock, 0);
        AddBlockRules(rules, FramePhase::RecoveryFrames, O::CrouchBlock, 0);
    }
    return rules;
}

}  // namespace arvex
