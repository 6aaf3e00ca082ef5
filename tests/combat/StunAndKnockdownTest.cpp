// Stun in a running fight: a knock-down lying out its time and standing up (with or without a
// stand-up clip), the release of a stun that is already spent, and a stun held while a fighter that
// never recovers in the air flies.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/CombatBout.h"
#include "combat/PhysicsBout.h"
#include "platform/Log.h"

namespace arvex::test {
namespace {

using Stun = PhysicsBout;

bool AllHidden(const PlimHitBoxesScript& boxes) {
    return std::all_of(boxes.hitBoxes.begin(), boxes.hitBoxes.end(), [](const HitBox& box) { return box.hide.get(); });
}

TEST_F(Stun, AKnockedDownFighterLiesOutItsTimeThenStandsUpForTheLastPartAndIsReleased) {
    StartApart();
    const SubKnockdownOptions air;  // knocked out 2 s, standing up 0.6 s
    p2->currentSubState = FighterSubState::Stunned;
    p2->stunTime = p2->ApplyKnockdown(air);
    EXPECT_FLOAT_EQ(p2->stunTime, 2.6f);
    EXPECT_EQ(p2->currentState, FighterState::Down);

    const int lying = RunUntil([&] { return p2->MoveSet()->IsAnimationPlaying("standUp"); }, 400);
    ASSERT_GT(lying, 0);
    EXPECT_EQ(p2->currentState, FighterState::Down);
    EXPECT_LE(p2->stunTime, 0.6f);
    EXPECT_GT(p2->stunTime, 0.6f - Dt() * 1.5f);

    const int standing = RunUntil([&] { return p2->currentSubState != FighterSubState::Stunned; }, 400);
    EXPECT_NEAR((lying + standing) * Dt(), 2.6f, 1.5f * Dt());
    EXPECT_EQ(p2->currentState, FighterState::Stand);
    EXPECT_EQ(p2->currentSubState, FighterSubState::Resting);
    EXPECT_EQ(p2->stunTime, 0);
}

using SweptDown = CombatBout;

// The sweep's knock-down lies 2 s, then stands up over 0.6 s with its body boxes hidden.
TEST_F(SweptDown, ASweepFromTheButtonsKnocksDownAndTheFighterStandsUpUntouchable) {
    Fight();
    Tap(1, CommandInput::Button3);
    ASSERT_TRUE(RunUntil([&] { return p2->currentState == FighterState::Down; }, 60));
    ASSERT_TRUE(RunUntil([&] { return p2->MoveSet()->IsAnimationPlaying("standUp"); }, 400));
    EXPECT_EQ(p2->currentState, FighterState::Down);
    EXPECT_LE(p2->stunTime, 0.6f);
    EXPECT_TRUE(AllHidden(*p2->HitBoxes()));
    ASSERT_TRUE(RunUntil([&] { return p2->currentSubState != FighterSubState::Stunned; }, 60));
    EXPECT_EQ(p2->currentState, FighterState::Stand);
    EXPECT_FALSE(std::any_of(p2->HitBoxes()->hitBoxes.begin(), p2->HitBoxes()->hitBoxes.end(),
                             [](const HitBox& box) { return box.hide.get(); }));
}

// The stand-up timing hides the boxes even when there is no clip to stand up with.
TEST_F(Stun, WithoutAStandUpClipTheHitBoxesAreHiddenForTheStandUpAllTheSame) {
    StartApart();
    config->knockDownOptions.emplace().air.standUpHitBoxes = false;
    p2->MoveSet()->basicMoves->standUp.clip1 = {};
    p2->currentSubState = FighterSubState::Stunned;
    p2->stunTime = p2->ApplyKnockdown(config->knockDownOptions->air);
    ASSERT_GT(RunUntil([&] { return p2->stunTime <= 0.6f; }, 400), 0);
    game.RunFrames(1);
    EXPECT_TRUE(game.log().Contains(platform::LogLevel::Error, "Stand Up animation not found!"));
    EXPECT_TRUE(AllHidden(*p2->HitBoxes()));
    ASSERT_GT(RunUntil([&] { return p2->currentSubState != FighterSubState::Stunned; }, 60), 0);
    EXPECT_FALSE(std::any_of(p2->HitBoxes()->hitBoxes.begin(), p2->HitBoxes()->hitBoxes.end(),
                             [](const HitBox& box) { return box.hide.get(); }));
}

// A stun already at or below zero must still end: nothing else would ever count it down.
struct SpentStun {
    bool blockStun;
    float stunTime;
};

class SpentStunRelease : public PhysicsBout, public testing::WithParamInterface<SpentStun> {};

TEST_P(SpentStunRelease, IsReleasedAtTheNextStep) {
    const SpentStun& c = GetParam();
    StartApart();
    if (c.blockStun) {
        p2->currentSubState = FighterSubState::Blocking;
        p2->blockStunned = true;
    } else {
        p2->currentSubState = FighterSubState::Stunned;
    }
    p2->stunTime = c.stunTime;
    game.RunFrames(1);
    EXPECT_EQ(p2->currentSubState, FighterSubState::Resting);
    EXPECT_FALSE(p2->blockStunned);
    EXPECT_EQ(p2->stunTime, 0);
}

INSTANTIATE_TEST_SUITE_P(Spent, SpentStunRelease,
                         testing::Values(SpentStun{false, 0}, SpentStun{false, -0.5f}, SpentStun{true, 0},
                                         SpentStun{true, -2}));

TEST_F(Stun, WithoutAirRecoveryAnAirborneStunHoldsUntilTheFighterLands) {
    StartApart();
    ComboOptions combo;
    combo.neverAirRecover = true;
    config->comboOptions = combo;
    p2->currentSubState = FighterSubState::Stunned;
    p2->stunTime = 0.1f;
    p2->Physics()->ApplyNewWeight(20);
    Place(p2, {5, 0.5f, 0});
    game.RunFrames(10);
    ASSERT_GT(Y(p2), 0.02f);
    EXPECT_EQ(p2->stunTime, 1);
    EXPECT_EQ(p2->currentSubState, FighterSubState::Stunned);
}

}  // namespace
}  // namespace arvex::test
