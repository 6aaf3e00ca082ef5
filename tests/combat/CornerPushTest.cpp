// The corner push: a hit on an opponent within 2 of a stage boundary pushes the grounded attacker
// back by the hit's push instead, unless the combo options or the hit itself turn it off.
#include <gtest/gtest.h>

#include "combat/PhysicsBout.h"

namespace arvex::test {
namespace {

struct CornerCase {
    const char* what;
    float defenderX;  // the stage runs from -20 to 20
    bool neverCornerPush;
    bool pushed;
};

class CornerPush : public PhysicsBout, public testing::WithParamInterface<CornerCase> {};

TEST_P(CornerPush, TheAttackerIsPushedOffACorneredOpponent) {
    const CornerCase& c = GetParam();
    StartApart(c.defenderX - 1, c.defenderX);
    config->comboOptions.emplace().neverCornerPush = c.neverCornerPush;
    // The shove pushes by 3 along the stage.
    p1->CastMove(Move("combat/common/moves/shove.json"), true);
    ASSERT_GT(RunUntil([&] { return p2->comboHits() > 0; }, 30), 0);
    // Player 1 faces right: pushed away from the corner is to the left.
    EXPECT_FLOAT_EQ(p1->Physics()->horizontalSpeed(), c.pushed ? -3.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, CornerPush,
                         testing::Values(CornerCase{"mid-stage", 0.5f, false, false},
                                         CornerCase{"outside the corner", 16.5f, false, false},
                                         CornerCase{"in the corner", 18.5f, false, true},
                                         CornerCase{"in the corner without corner pushes", 18.5f, true, false}));

}  // namespace
}  // namespace arvex::test
