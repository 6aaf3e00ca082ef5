// The situation variables' labels as the instruction set's anchors place them.
#include <gtest/gtest.h>

#include <limits>

#include "input/ai/AIInfoInference.h"

namespace arvex::test {
namespace {

// The labels in which `value` has any membership, with that membership.
std::map<std::string, float> LabelsOf(const FuzzyVariable& variable, float value) {
    // Labels with no membership are left out. A NaN membership is left out too, because its
    // comparison with 0 is false, so a reading that fits nowhere gives an empty map.
    std::map<std::string, float> memberships;
    for (const FuzzyLabel& label : variable.labels)
        if (const float m = label.Membership(value); m > 0) memberships[label.name()] = m;
    return memberships;
}

// Covers readings inside one label, readings shared by two neighbours, and values that stand for
// no reading at all.
TEST(AIVariables, ReadingsFallIntoTheLabelsTheirAnchorsPlace) {
    struct Case {
        const char* what;
        FuzzyVariable variable;
        float value;
        std::map<std::string, float> labels;
    };
    // Neighbouring labels may overlap and need not add up to 1: a gauge of 0.25 is fully Quarter
    // and still half None. The damage reading is a share of life, 50 / 1000 = 0.05. Values such as
    // -1 for a start-up, or the lowest float for a hit type, lie outside every label.
    const Case cases[] = {
        {"full life", CreateHealthVariable("h", HealthDefinitions{}), 1, {{"Healthy", 1}}},
        {"50 damage on 1000 life", CreateDamageVariable("d", DamageDefinitions{}), 50.0f / 1000, {{"VeryWeak", 1}}},
        {"a very slow start-up", CreateAttackSpeedVariable("s"), 0, {{"VerySlow", 1}}},
        {"any start-up", CreateAttackSpeedVariable("s"), -1, {}},
        {"no move", CreateHitTypeVariable("t"), std::numeric_limits<float>::lowest(), {}},
        {"a quarter gauge", CreateGaugeVariable("g"), 0.25f, {{"None", 0.5f}, {"Quarter", 1}}},
        {"a full gauge", CreateGaugeVariable("g"), 1, {{"All", 1}, {"ThreeQuarters", 0.5f}}},
        {"a gauge over a max of 0", CreateGaugeVariable("g"), std::numeric_limits<float>::quiet_NaN(), {}},
        {"an attack", CreateBooleanVariable("b"), 0, {{"TRUE", 1}}},
        {"mid distance", CreateDistanceVariable("x", DistanceDefinitions{}), 0.5f, {{"Mid", 1}}},
        {"top of a jump", CreateJumpArcVariable("j"), 0.65f, {{"Top", 1}}},
    };
    for (const Case& c : cases) {
        const auto found = LabelsOf(c.variable, c.value);
        // Equal sizes rule out extra labels, and the lookup by name below fails on a missing one,
        // so together they demand exactly the expected set.
        ASSERT_EQ(found.size(), c.labels.size()) << c.what;
        for (const auto& [label, membership] : c.labels) EXPECT_NEAR(found.at(label), membership, 1e-5) << c.what << ": " << label;
    }
}

// A label's centre is halfway between its left and right ends. The two extreme labels are centred
// outside 0 to 1, at -0.425 and 1.4, because they stretch beyond the range.
TEST(AIVariables, ReactionLabelCentresWithTheDefaultAnchors) {
    const FuzzyVariable reaction = CreateReactionVariable("r", DesirabilityDefinitions{});
    const std::map<std::string, float> expected = {{"TheWorstOption", -0.425f}, {"VeryUndesirable", 0.15f}, {"Undesirable", 0.3f},
                                                   {"NotBad", 0.45f},          {"Desirable", 0.625f},      {"VeryDesirable", 0.8f},
                                                   {"TheBestOption", 1.4f}};
    ASSERT_EQ(reaction.labels.size(), expected.size());
    for (const FuzzyLabel& label : reaction.labels)
        EXPECT_FLOAT_EQ((label.left() + label.right()) / 2, expected.at(label.name())) << label.name();
}

}  // namespace
}  // namespace arvex::test
