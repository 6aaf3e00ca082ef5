// Life and rounds in a running fight: damage that must not kill, a knock-out in slow motion ending
// the round, the next round starting, the match ending, and the three outcomes of a time over.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/PhysicsBout.h"

namespace arvex::test {
namespace {

using Rounds = PhysicsBout;

// `life` is set before the blow and `lifeAfter` expected after it; `out` is what ApplyDamage
// returns, true for a knock-out.
struct DamageCase {
    float life;
    float damage;
    bool doesntKill;
    float lifeAfter;
    bool out;
};

class Damage : public PhysicsBout, public testing::WithParamInterface<DamageCase> {};

TEST_P(Damage, TakesLifeButAHitThatDoesntKillLeavesAPointAndNeverHeals) {
    const DamageCase& c = GetParam();
    StartApart();
    // The knock-out row would otherwise slow down the global time scale.
    config->roundOptions->slowMotionKO = false;
    p2->myInfo->currentLifePoints = c.life;
    EXPECT_EQ(p2->ApplyDamage(c.damage, c.doesntKill), c.out);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, c.lifeAfter);
}

// 30 - 50 stops at 1 when the hit must not kill and at 0 when it may. The row starting at 0.5 is
// already below that one point, so its life must stay at 0.5 and not be raised to 1.
INSTANTIATE_TEST_SUITE_P(Life, Damage,
                         testing::Values(DamageCase{30, 10, false, 20, false}, DamageCase{30, 50, true, 1, false},
                                         DamageCase{0.5f, 5, true, 0.5f, false}, DamageCase{30, 50, false, 0, true}));

// Counts lines containing the text, each once however often it occurs there, so part of an event's
// JSON is enough to find it.
int Count(const std::vector<std::string>& lines, const std::string& text) {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

TEST_F(Rounds, KnockOutsEndTheRoundStartTheNextAndFinishTheMatch) {
    StartApart();
    // Starts the event log afresh, so the counts below cover this knock-out and what follows it.
    game.ClearEvents();
    EXPECT_TRUE(p2->ApplyDamage(30));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.2f);
    // 0.4 s of slow motion is 24 steps, one every fifth frame.
    EXPECT_EQ(RunUntil([] { return platform::Time::timeScale() == 1; }, 200), 24 * 5);
    // The win is not credited as soon as normal speed returns: more than 50 further frames must
    // pass first.
    EXPECT_GT(RunUntil([&] { return p1->roundsWon == 1; }, 100), 50);
    EXPECT_EQ(Count(game.events(), "\"event\":\"OnRoundEnds\""), 1);
    EXPECT_TRUE(config->lockInputs);

    ASSERT_GT(RunUntil([&] { return config->currentRound.get() == 2; }, 600), 0);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 30);
    // The new round puts the fighters back at -0.5 and 0.5, away from where StartApart had placed
    // them.
    EXPECT_FLOAT_EQ(X(p1), -0.5f);
    EXPECT_FLOAT_EQ(X(p2), 0.5f);
    EXPECT_EQ(Count(game.events(), "\"event\":\"OnRoundBegins\",\"round\":2"), 1);
    // Round two has to be brought to its fighting phase before the second knock-out can count.
    StartFight();

    p2->ApplyDamage(30);
    ASSERT_GT(RunUntil([&] { return Count(game.events(), "\"event\":\"OnGameEnds\"") == 1; }, 1200), 0);
    EXPECT_EQ(p1->roundsWon, 2);
    EXPECT_EQ(p2->roundsWon, 0);
    EXPECT_EQ(config->currentRound.get(), 2);  // 2-0: no third round
    EXPECT_TRUE(PlimArvex::cameraScript->killCamMove);
}

TEST_F(Rounds, TheRoundEndsOnlyOnceBothFightersStandOnTheGround) {
    StartApart();
    p1->Physics()->ApplyNewWeight(1e-4f);  // hangs in the air
    Place(p1, {-5, 2, 0});
    // The round is ended on the losing side: p2 makes the call and p1 is the one to receive the
    // win.
    p2->EndRound();
    game.RunFrames(90);
    EXPECT_EQ(p1->roundsWon, 0);
    EXPECT_TRUE(config->lockMovements);
    p1->Physics()->ForceGrounded();
    // Once p1 is grounded the win may take up to 61 frames, a second and one step, to arrive.
    EXPECT_GT(RunUntil([&] { return p1->roundsWon == 1; }, 61), 0);
}

// Without new positions there is no fade: the next round starts two seconds later where the
// fighters stood, and one lying down gets up.
TEST_F(Rounds, WithoutResetPositionsTheNextRoundStartsInPlaceAfterAPause) {
    StartApart(-3, 4);
    config->roundOptions->resetPositions = false;
    p2->currentState = FighterState::Down;
    p2->currentSubState = FighterSubState::Stunned;
    p2->stunTime = 10;  // still lying when the round ends
    p1->NewRound();
    EXPECT_EQ(RunUntil([&] { return config->currentRound.get() == 2; }, 200), 120);
    EXPECT_FLOAT_EQ(X(p1), -3);
    EXPECT_FLOAT_EQ(X(p2), 4);
    EXPECT_TRUE(p2->MoveSet()->IsAnimationPlaying("standUp"));
    EXPECT_EQ(p2->currentState, FighterState::Stand);
    EXPECT_EQ(p2->stunTime, 0);
}

TEST_F(Rounds, ARefillingTrainingLifeNeverReachesAKnockOut) {
    StartApart();
    PlimArvex::gameMode = GameMode::TrainingRoom;
    config->trainingModeOptions.p2Life = TrainingBarMode::Refill;
    config->trainingModeOptions.refillTime = 1;
    EXPECT_FALSE(p2->ApplyDamage(10));
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 20);
    // The blow exceeds the 20 points left, yet it refills the bar to 30 and reports no knock-out,
    // and the time scale stays at 1.
    EXPECT_FALSE(p2->ApplyDamage(30));
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 30);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
    p2->ApplyDamage(5);
    // A refillTime of 1 s is 60 steps: at 59 the life must still be 30 - 5 = 25, and by 61 it must
    // be full again.
    game.RunFrames(59);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 25);
    game.RunFrames(2);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 30);
}

struct TimeOverCase {
    float p1Life, p2Life;
    int p1Wins, p2Wins;
};

class TimeOver : public PhysicsBout, public testing::WithParamInterface<TimeOverCase> {};

TEST_P(TimeOver, TheFighterWithLessLifeLosesAndADrawPlaysTheRoundAgain) {
    const TimeOverCase& c = GetParam();
    StartApart();
    PlimArvex::gameRunning = true;
    p1->myInfo->currentLifePoints = c.p1Life;
    p2->myInfo->currentLifePoints = c.p2Life;
    // The clock is cut to 0.1 s, about 6 steps, and has to be set before it is started.
    PlimArvex::SetTimer(0.1f);
    PlimArvex::PlayTimer();
    ASSERT_GT(RunUntil([&] { return config->currentRound.get() == 2; }, 900), 0);
    EXPECT_EQ(p1->roundsWon, c.p1Wins);
    EXPECT_EQ(p2->roundsWon, c.p2Wins);
}

// In the draw neither fighter gains a win but the round number still moves on to 2, so the same
// wait serves all three rows.
INSTANTIATE_TEST_SUITE_P(Outcomes, TimeOver,
                         testing::Values(TimeOverCase{20, 10, 1, 0}, TimeOverCase{10, 20, 0, 1},
                                         TimeOverCase{15, 15, 0, 0}));

}  // namespace
}  // namespace arvex::test
