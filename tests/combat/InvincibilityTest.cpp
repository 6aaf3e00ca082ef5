// Invincibility windows of a move: the boxes they hide while open, and whether the fighter's body
// still pushes the opponent's (`ignoreBodyColliders`); both come back once the window closes.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "combat/PhysicsBout.h"

namespace arvex::test {
namespace {

struct WindowCase {
    const char* move;
    bool allHidden;   // else the first collider of each listed part: the head and the upper torso's
                      // body, not its throw box
    bool bodiesPush;  // while the window is open
};

class Invincibility : public PhysicsBout, public testing::WithParamInterface<WindowCase> {
protected:
    // The indexes of the hidden colliders, in the model's order.
    std::vector<int> Hidden() const {
        const auto& boxes = p2->HitBoxes()->hitBoxes;
        std::vector<int> hidden;
        for (size_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].hide.get()) hidden.push_back(static_cast<int>(i));
        return hidden;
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
    std::vector<int> every(p2->HitBoxes()->hitBoxes.size());
    std::iota(every.begin(), every.end(), 0);
    p2->CastMove(Move(c.move), true);
    game.RunFrames(3);
    // The model lists the upper torso (0), the lower torso, the head (2), ... and last the upper
    // torso's throw box.
    EXPECT_EQ(Hidden(), c.allHidden ? every : std::vector<int>({0, 2}));
    const float pushed = PushedInOneStep();
    if (c.bodiesPush)
        EXPECT_GT(pushed, 0);
    else
        EXPECT_FLOAT_EQ(pushed, 0);

    ASSERT_GT(RunUntil([&] { return p2->currentMove && p2->currentMove->currentFrame >= 12; }, 30), 0);
    game.RunFrames(1);
    EXPECT_TRUE(Hidden().empty());
    EXPECT_GT(PushedInOneStep(), 0) << "the bodies push again once the window closed";
}

INSTANTIATE_TEST_SUITE_P(Windows, Invincibility,
                         testing::Values(WindowCase{"combat/common/moves/dodge.json", true, false},
                                         WindowCase{"combat/common/moves/duck.json", false, true}));

}  // namespace
}  // namespace arvex::test
