// Invincibility windows of a move: the boxes they hide while open, and whether the fighter's body
// still pushes the opponent's (`ignoreBodyColliders`); both come back once the window closes.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/PhysicsBout.h"

namespace arvex::test {
namespace {

struct WindowCase {
    const char* move;
    bool allHidden;   // else only the head and the upper torso (its body and its throw box)
    bool bodiesPush;  // while the window is open
};

class Invincibility : public PhysicsBout, public testing::WithParamInterface<WindowCase> {
protected:
    int Hidden() const {
        const auto& boxes = p2->HitBoxes()->hitBoxes;
        return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [](const HitBox& box) { return box.hide.get(); }));
    }
    // Both fighters closer than their bodies allow, for one step; how far player 2 was moved.
    float PushedInOneStep() {
        Place(p1, {0, 0, 0});
        Place(p2, {0.4f, 0, 0});
        game.RunFrames(1);
        return X(p2) - 0.4f;
    }
};

TEST_P(Invincibility, TheWindowHidesItsBoxesAndMayLetTheBodiesPass) {
    const WindowCase& c = GetParam();
    StartApart();
    const int boxes = static_cast<int>(p2->HitBoxes()->hitBoxes.size());
    p2->CastMove(Move(c.move), true);
    game.RunFrames(3);
    EXPECT_EQ(Hidden(), c.allHidden ? boxes : 3);
    const float pushed = PushedInOneStep();
    if (c.bodiesPush)
        EXPECT_GT(pushed, 0);
    else
        EXPECT_FLOAT_EQ(pushed, 0);

    ASSERT_GT(RunUntil([&] { return p2->currentMove && p2->currentMove->currentFrame >= 12; }, 30), 0);
    game.RunFrames(1);
    EXPECT_EQ(Hidden(), 0);
    EXPECT_GT(PushedInOneStep(), 0) << "the bodies push again once the window closed";
}

INSTANTIATE_TEST_SUITE_P(Windows, Invincibility,
                         testing::Values(WindowCase{"combat/common/moves/dodge.json", true, false},
                                         WindowCase{"combat/common/moves/duck.json", false, true}));

}  // namespace
}  // namespace arvex::test
