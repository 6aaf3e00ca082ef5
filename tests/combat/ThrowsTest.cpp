// Throws in a fixture bout: a grab that connects casts its throw, a grab met by the opponent's own
// techable grab (at once or a step later) turns both into their tech moves with no damage, and a
// grab that cannot be teched throws whatever the opponent starts.
#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "combat/CombatBout.h"

namespace arvex::test {
namespace {

constexpr const char* kGrab = "combat/common/moves/grab.json";
constexpr const char* kFirmGrab = "combat/common/moves/firm-grab.json";

struct ThrowCase {
    const char* what;
    const char* attackerGrab;
    const char* defenderGrab;  // none: the defender stands
    int defenderDelay;         // steps after the attacker's grab
    const char* attackerFollowUp;
    const char* defenderFollowUp;  // none: the defender runs no tech move
    float defenderLife;
};

class Throws : public CombatBout, public testing::WithParamInterface<ThrowCase> {
protected:
    // The names of the moves a fighter ran, sampled after each step.
    std::set<std::string> ran1, ran2;
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) {
            game.RunFrames(1);
            if (p1->currentMove) ran1.insert(p1->currentMove->name);
            if (p2->currentMove) ran2.insert(p2->currentMove->name);
        }
    }
};

TEST_P(Throws, TheGrabFirstInReachDecidesBetweenThrowAndTech) {
    const ThrowCase& c = GetParam();
    Fight();
    p1->CastMove(Move(c.attackerGrab), true);
    if (c.defenderGrab && c.defenderDelay == 0) p2->CastMove(Move(c.defenderGrab), true);
    if (c.defenderGrab && c.defenderDelay > 0) {
        Run(c.defenderDelay);
        p2->CastMove(Move(c.defenderGrab), true);
    }
    Run(60);

    EXPECT_TRUE(ran1.contains(c.attackerFollowUp));
    EXPECT_EQ(ran2.contains("escape"), c.defenderFollowUp != nullptr);
    EXPECT_FALSE(ran2.contains("slam")) << "the defender never throws back";
    EXPECT_FLOAT_EQ(p1->myInfo->currentLifePoints, 30);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, c.defenderLife);
}

INSTANTIATE_TEST_SUITE_P(
    Grabs, Throws,
    testing::Values(ThrowCase{"a grab on a standing opponent", kGrab, nullptr, 0, "slam", nullptr, 25},
                    ThrowCase{"both grab at once", kGrab, kGrab, 0, "escape", "escape", 30},
                    ThrowCase{"a grab met by a tech a step later", kGrab, kGrab, 1, "escape", "escape", 30},
                    // The slam lands on the defender's own grab: a counter hit.
                    ThrowCase{"an untechable grab against a later grab", kFirmGrab, kGrab, 1, "slam", nullptr, 24.5f}),
    [](const testing::TestParamInfo<ThrowCase>& info) {
        std::string name;
        for (const char* c = info.param.what; *c; ++c)
            if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
        return name;
    });

}  // namespace
}  // namespace arvex::test
