// Rule texts token by token and, for a few, as they stand (the variables' names are texts the
// instruction sets are written against), the generated rules' desirabilities, and how a set's
// rules are named in its rule base.
#include <gtest/gtest.h>

#include "content/AIRecords.h"
#include "input/ai/AIInfoInference.h"

namespace arvex::test {
namespace {

using R = AIRule;
using N = AIInputNames;
using O = AIOutputNames;

// Wraps the first token of a concatenation. Two const char* tokens can't be added with +, so each
// chain of tokens needs a std::string at its left end.
std::string S(const char* text) { return text; }

// Fills only the type and the boolean. The record that the type reads, such as healthStatus for
// HealthStatus, keeps its default until the test sets it, and so does targetCharacter, which for
// the health condition below comes out as the fighter itself.
AICondition Condition(AIConditionType type, AIBoolean boolean = AIBoolean::TRUE) {
    AICondition condition;
    condition.conditionType = type;
    condition.boolean = boolean;
    return condition;
}

AIReaction Reaction(AIReactionType type, Desirability desirability) {
    AIReaction reaction;
    reaction.reactionType = type;
    reaction.desirability = desirability;
    return reaction;
}

// A move of any kind, and a fast anti-air one.
AIReaction AnyMove() {
    AIReaction any = Reaction(AIReactionType::PlayMove, Desirability::VeryDesirable);
    // Fills the optional classification. A PlayMove reaction without one makes GetReactionClauses
    // throw, while a default one accepts anything and yields the single random-attack clause.
    any.moveClassification = MoveClassification{};
    return any;
}

AIReaction FastAntiAir() {
    AIReaction antiAir = AnyMove();
    // The attack type counts only once anyAttackType is off. Attack type and startup speed are
    // then scored separately, so this reaction yields two clauses instead of the random-attack
    // one.
    antiAir.moveClassification->anyAttackType = false;
    antiAir.moveClassification->attackType = AttackType::AntiAir;
    antiAir.moveClassification->startupSpeed = SpeedRating::Fast;
    return antiAir;
}

// The name never shows in the rule texts. It matters only in BuildInferenceSystem, which names the
// rule base's entries after it, so most callers keep the default.
AIRule Rule(std::vector<AIEvent> events, std::vector<AIReaction> reactions, const char* name = "Guard") {
    AIRule rule;
    rule.ruleName = name;
    rule.events = std::move(events);
    rule.reactions = std::move(reactions);
    return rule;
}

// A false condition on one variable puts NOT after IS, inside the event's parentheses: Health_Self
// IS NOT Dead. The event itself isn't negated, so no NOT stands in front of the parenthesis.
TEST(RuleTexts, ANegatedHealthConditionBlocks) {
    AICondition alive = Condition(AIConditionType::HealthStatus, AIBoolean::FALSE);
    alive.healthStatus = HealthStatus::Dead;
    const AIRule rule = Rule({AIEvent{.conditions = {alive}}}, {Reaction(AIReactionType::StandBlock, Desirability::Desirable)});
    EXPECT_EQ(rule.GetRuleTexts(), std::vector<std::string>{S(R::Rule_IF) + R::Rule_Open_Parenthesis + N::Health_Self + R::Rule_IS +
                                                            R::Rule_NOT + "Dead" + R::Rule_Close_Parenthesis + R::Rule_THEN +
                                                            O::StandBlock + R::Rule_IS + "Desirable"});
}

TEST(RuleTexts, EventsJoinByOrAndAFalseEventIsNegatedWhole) {
    AICondition down = Condition(AIConditionType::Down);
    down.targetCharacter = TargetCharacter::Opponent;
    AICondition idle = Condition(AIConditionType::Idle, AIBoolean::FALSE);
    // Idle covers two variables, so its negation can't sit after one IS: NOT goes in front of a
    // parenthesised pair instead. The second event is false as well, which adds another NOT before
    // the event's own parenthesis. The shape is IF (down) OR NOT (NOT (standing AND still) AND
    // down) THEN.
    const AIRule rule = Rule({AIEvent{.conditions = {down}}, AIEvent{.boolean = AIBoolean::FALSE, .conditions = {idle, down}}},
                             {Reaction(AIReactionType::Idle, Desirability::NotBad)});
    const std::string idleText = S(R::Rule_NOT) + R::Rule_Open_Parenthesis + N::VerticalMovement_Self + R::Rule_IS + "Standing" +
                                 R::Rule_AND + N::HorizontalMovement_Self + R::Rule_IS + "Still" + R::Rule_Close_Parenthesis;
    const std::string downText = S(N::Down_Opponent) + R::Rule_IS + "TRUE";
    // The condition text already ends with THEN, so a rule text is this prefix followed directly
    // by a reaction clause.
    EXPECT_EQ(rule.GetConditionText(), S(R::Rule_IF) + R::Rule_Open_Parenthesis + downText + R::Rule_Close_Parenthesis + R::Rule_OR +
                                           R::Rule_NOT + R::Rule_Open_Parenthesis + idleText + R::Rule_AND + downText +
                                           R::Rule_Close_Parenthesis + R::Rule_THEN);
}

// The band Any restricts nothing, so the condition gives no term and the event has nothing to put
// in parentheses. The condition text is then empty, without IF or THEN, and no rule text is made
// even though the rule has a reaction.
TEST(RuleTexts, AnEventOfOnlyAnAnyDistanceAddsNothing) {
    AICondition anywhere = Condition(AIConditionType::Distance);
    anywhere.playerDistance = DistanceBand::Any;
    const AIRule rule = Rule({AIEvent{.conditions = {anywhere}}}, {Reaction(AIReactionType::Idle, Desirability::NotBad)});
    EXPECT_EQ(rule.GetConditionText(), "");
    EXPECT_TRUE(rule.GetRuleTexts().empty());
}

// One reaction can give several clauses, one for each output it scores, and all of them carry the
// reaction's own desirability.
TEST(RuleTexts, ReactionClauses) {
    const AIReaction any = AnyMove();
    const AIReaction antiAir = FastAntiAir();
    AIReaction mid = any;
    // Only the flag is cleared. The hit type keeps its default, and the random-attack clause gives
    // way to a hit type clause.
    mid.moveClassification->anyHitType = false;  // Mid is scored as HighLow
    AIReaction aggressive = Reaction(AIReactionType::ChangeBehavior, Desirability::Desirable);
    aggressive.behavior = AIBehavior::Aggressive;
    struct Case {
        AIReaction reaction;
        std::vector<std::string> outputs;
    };
    // Each case lists its outputs in the order the clauses must come. MoveBack scores both the
    // walk and the jump backwards, so one reaction gives two clauses.
    const Case cases[] = {
        {any, {O::PlayMove_RandomAttack}},
        {antiAir, {O::PlayMove_AttackType_AntiAir, O::PlayMove_StartupSpeed_Fast}},
        {mid, {O::PlayMove_HitType_HighLow}},
        {Reaction(AIReactionType::MoveBack, Desirability::VeryDesirable), {O::MoveBackward, O::JumpBackward}},
        // One clause, for the temperament the reaction names.
        {aggressive, {O::ChangeBehaviour_Aggressive}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> expected;
        for (const auto& output : c.outputs) expected.push_back(output + R::Rule_IS + std::string(EnumName(c.reaction.desirability)));
        // Clauses don't depend on the events, so the rules here have none. The failure message
        // reads expected.front(), so every case must list at least one output.
        EXPECT_EQ(Rule({}, {c.reaction}).GetReactionClauses(), expected) << expected.front();
    }
    // Here the optional classification stays empty. There is no sensible clause for a move without
    // one, so the call throws instead of returning an empty list.
    AIReaction unclassified = Reaction(AIReactionType::PlayMove, Desirability::NotBad);
    EXPECT_THROW(Rule({}, {unclassified}).GetReactionClauses(), std::invalid_argument);
}

// The texts themselves, so that a renamed variable or a changed token shows.
TEST(RuleTexts, AFewTextsAsTheyStand) {
    AICondition alive = Condition(AIConditionType::HealthStatus, AIBoolean::FALSE);
    alive.healthStatus = HealthStatus::Dead;
    AICondition down = Condition(AIConditionType::Down);
    down.targetCharacter = TargetCharacter::Opponent;
    const AIReaction any = AnyMove();
    const AIReaction antiAir = FastAntiAir();
    AIReaction veryDefensive = Reaction(AIReactionType::ChangeBehavior, Desirability::NotBad);
    veryDefensive.behavior = AIBehavior::VeryDefensive;
    // With Mid as the preferred distance, the first generated rule is the rest at that distance.
    // Only that first rule is compared below.
    AIRulesGenerator walk;
    walk.autoMove = true;
    walk.preferableCombatDistance = DistanceBand::Mid;
    // The first generated block is the standing one. It applies to an attack that is neither Low
    // nor Sweep, during its startup or active frames.
    AIRulesGenerator block;
    block.autoBlock = true;
    // The expected texts are written out literally, doubled spaces included. Tokens bring their
    // own spaces, so IS followed by NOT leaves two between them; trimming a token changes these
    // texts. In the clauses case the four reactions give 1 + 2 + 1 + 2 = 6 clauses in reaction
    // order, as JumpBack scores the same two outputs as MoveBack.
    const struct {
        const char* name;
        std::vector<std::string> texts;
        std::vector<std::string> expected;
    } cases[] = {
        {"a user rule",
         Rule({AIEvent{.conditions = {alive}}}, {Reaction(AIReactionType::StandBlock, Desirability::Desirable)}).GetRuleTexts(),
         {"IF  (028_Health_Self IS  NOT Dead)  THEN 009_StandBlock IS Desirable"}},
        {"two events", {Rule({AIEvent{.conditions = {down}}, AIEvent{.boolean = AIBoolean::FALSE, .conditions = {down}}},
                             {Reaction(AIReactionType::Idle, Desirability::NotBad)}).GetConditionText()},
         {"IF  (025_Down_Opponent IS TRUE)  OR  NOT  (025_Down_Opponent IS TRUE)  THEN "}},
        {"clauses", Rule({}, {any, antiAir, veryDefensive, Reaction(AIReactionType::JumpBack, Desirability::Undesirable)})
                        .GetReactionClauses(),
         {"090_PlayMove_Random IS VeryDesirable", "010_PlayMove_AttackType_AntiAir IS VeryDesirable",
          "041_PlayMove_StartupSpeed_Fast IS VeryDesirable", "A105_ChangeBehavior_VeryDefensive IS NotBad",
          "008_MoveBackward IS Undesirable", "003_JumpBackward IS Undesirable"}},
        {"a generated rest", {walk.GenerateRules().front()}, {"IF 022_Distance_Self IS Mid THEN 002_Idle IS Desirable"}},
        {"a generated block", {block.GenerateRules().front()},
         {"IF 001_AttackingOpponent IS TRUE AND  (009_Attacking_HitType_Opponent IS  NOT Low AND 009_Attacking_HitType_Opponent IS "
          " NOT Sweep)  AND  (017_Attacking_FrameData_Opponent IS StartupFrames OR 017_Attacking_FrameData_Opponent IS "
          "ActiveFrames)  THEN 009_StandBlock IS TheBestOption"}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.texts, c.expected) << c.name;
}

// The desirability names of the five distance rules of one output, VeryClose to VeryFar.
std::vector<std::string> DistanceLabels(const std::vector<std::string>& rules, const char* output) {
    // Labels are collected in the order of the rules, so the result runs from VeryClose to VeryFar
    // only as long as the generator emits the bands in that order.
    std::vector<std::string> labels;
    for (const std::string& text : rules) {
        // The output is matched with THEN before it and IS after it, so a longer output name that
        // merely contains this one doesn't match.
        const std::string conclusion = S(R::Rule_THEN) + output + R::Rule_IS;
        const auto at = text.find(conclusion);
        // Rules that reach the same output through something other than the distance are left out.
        // What follows the conclusion is taken whole as the label, which relies on each text
        // ending with its one desirability.
        if (at != std::string::npos && text.find(N::Distance_Self) != std::string::npos)
            labels.push_back(text.substr(at + conclusion.size()));
    }
    return labels;
}

TEST(RuleTexts, GeneratedWalksAndAttacksFollowTheDistance) {
    AIRulesGenerator walk;
    walk.autoMove = true;
    walk.preferableCombatDistance = DistanceBand::Mid;
    const auto walking = walk.GenerateRules();
    EXPECT_EQ(walking.front(), S(R::Rule_IF) + N::Distance_Self + R::Rule_IS + "Mid" + R::Rule_THEN + O::Idle + R::Rule_IS + "Desirable");
    // With Mid preferred, walking forward is worst at Mid itself, where the fighter should rest,
    // and best at VeryFar. The bands nearer than Mid score low but not lowest.
    EXPECT_EQ(DistanceLabels(walking, O::MoveForward),
              (std::vector<std::string>{"Undesirable", "NotBad", "VeryUndesirable", "VeryDesirable", "TheBestOption"}));

    AIRulesGenerator attack;
    attack.autoAttack = true;
    attack.obeyPreferableDistances = true;
    // The desirability falls with the number of bands between the current distance and the move's
    // preferred one: VeryDesirable at Close, Desirable one band away on either side, NotBad at Far
    // and Undesirable at VeryFar.
    EXPECT_EQ(DistanceLabels(attack.GenerateRules(), O::PlayMove_PreferableDistance_Close),
              (std::vector<std::string>{"Desirable", "VeryDesirable", "Desirable", "NotBad", "Undesirable"}));

    // A frequency of 0 walks nowhere but still rests, as the worst option; above 6 is the best.
    for (const auto& [frequency, idle] : {std::pair{0, "TheWorstOption"}, std::pair{9, "TheBestOption"}}) {
        // The copy keeps autoMove and the preferred distance Mid, so only the frequency differs
        // between the two passes.
        AIRulesGenerator rest = walk;
        rest.moveFrequency = frequency;
        const auto rules = rest.GenerateRules();
        // Desirability names contain no spaces, so the text after the last space is the label of
        // the rest rule.
        EXPECT_EQ(rules.front().substr(rules.front().rfind(' ') + 1), idle);
        // At frequency 0 the rest rule is all that is generated. At 9 it comes with ten walking
        // rules, 11 in total.
        EXPECT_EQ(rules.size(), frequency == 0 ? 1u : 11u);
    }
}

// The smallest set these tests build from: options, a generator and all five definitions, each
// with default values. Tests break one part at a time, so a failure can be traced to that part.
AIInfo BuildableSet() {
    AIInfo info;
    info.instructionsName = "Test set";
    info.advancedOptions.emplace();
    info.rulesGenerator.emplace();
    // Blocking alone accounts for the four generated rules expected in the rule base below.
    // Switching on another generator option here would change their count and names.
    info.rulesGenerator->autoBlock = true;
    info.aiDefinitions = AIDefinitions{DamageDefinitions{}, DistanceDefinitions{}, DesirabilityDefinitions{}, HealthDefinitions{},
                                       SpeedDefinitions{}};
    return info;
}

TEST(RuleTexts, ARuleBaseNamesGeneratedAndUserRules) {
    AIInfo info = BuildableSet();
    AICondition stunned = Condition(AIConditionType::Stunned);
    AIReaction play = Reaction(AIReactionType::PlayMove, Desirability::TheBestOption);
    play.moveClassification = MoveClassification{};
    // Clearing anyAttackType and setting a startup speed scores two outputs, so a rule with this
    // reaction becomes two entries in the rule base.
    play.moveClassification->anyAttackType = false;
    play.moveClassification->startupSpeed = SpeedRating::Fast;
    // The three rules cover the naming cases. Duck has one clause and keeps its plain name, Press
    // has two and gets the suffixes _1 and _2, and the unnamed rule also has two clauses but adds
    // no entry at all.
    info.aiRules = {Rule({AIEvent{.conditions = {stunned}}}, {Reaction(AIReactionType::Crouch, Desirability::NotBad)}, "Duck"),
                    Rule({AIEvent{.conditions = {stunned}}}, {play}, "Press"),
                    Rule({AIEvent{.conditions = {stunned}}}, {play}, "")};
    const InferenceSystem system = BuildInferenceSystem(info);
    std::vector<std::string> names;
    for (const FuzzyRule& rule : system.rules().rules) names.push_back(rule.name);
    // Generated rules come first, numbered from 1, and user rules follow in the order of the set.
    EXPECT_EQ(names, (std::vector<std::string>{"Generated Rule: 1", "Generated Rule: 2", "Generated Rule: 3", "Generated Rule: 4",
                                               "User Rule: Duck", "User Rule: Press_1", "User Rule: Press_2"}));
    // Seven rules can't use this many variables, so the rule base declares them whether or not a
    // rule mentions them. The counts and the check of position 20 hold the set and order of the
    // inputs in place.
    EXPECT_EQ(system.rules().inputs.size(), 40u);
    EXPECT_EQ(system.rules().outputs.size(), 59u);
    EXPECT_EQ(system.rules().inputs[20].name, N::Attacking_Opponent);
}

TEST(RuleTexts, SetsThatCannotBeBuiltSayWhy) {
    AIInfo missing = BuildableSet();
    missing.aiDefinitions->speed.reset();
    // MissingRecords finds the gap without building anything and names it by its path within the
    // set.
    EXPECT_EQ(MissingRecords(missing), "no aiDefinitions.speed");
    AIInfo anyBand = BuildableSet();
    anyBand.rulesGenerator->autoMove = true;  // an idle rule at the band Any names no label
    try {
        BuildInferenceSystem(anyBand);
        // Reached only if the build didn't throw. An exception of another type isn't caught here
        // and fails the test as well.
        FAIL() << "built";
    } catch (const std::invalid_argument& failure) {
        // Only this part of the message is compared, so its surroundings may change, but it must
        // name both the rejected label and the variable.
        EXPECT_NE(std::string(failure.what()).find("\"Any\" is not a label of 022_Distance_Self"), std::string::npos) << failure.what();
    }
}

}  // namespace
}  // namespace arvex::test
