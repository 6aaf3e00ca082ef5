// Hit reception in a fixture bout: a clean hit's damage, stun and event, combos and the first-hit
// alert, scaled damage, the three stun types, counter hits, armor, juggles and the release of a stun
// that ran out before it began.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "combat/CombatBout.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "platform/Scene.h"

namespace arvex::test {
namespace {

// Seconds in one 60 Hz step. Hits give their stun in frames while stunTime holds seconds, so a
// 20-frame stun is expected as 20 * kStep, about 0.333.
constexpr float kStep = 1.0f / 60.0f;

class HitReception : public CombatBout {
protected:
    void SetUp() override { Fight(); }

    // A hit for direct reception, in points unless a case says otherwise.
    static Hit PointsHit(float damage) {
        // Fields not set here keep the defaults of Hit, so each case changes just what it tests.
        // The 20 stun frames are the base of most stun expectations below.
        Hit hit;
        hit.damageType = DamageType::Points;
        hit.damageOnHit = damage;
        hit.hitStunType = HitStunType::Frames;
        hit.hitStunOnHit = 20;
        return hit;
    }
    // Sets full and current life together, because percentage damage is taken from the full value.
    // Cases that land many hits raise it so that no knock-out replaces the stun they measure. The
    // full value is an int and drops any fraction.
    void GiveLife(PlimControlsScript* fighter, float life) {
        fighter->myInfo->lifePoints = static_cast<int>(life);
        fighter->myInfo->currentLifePoints = life;
    }
    // Returns the live options of the running bout, created on first use. A write therefore
    // applies from the next GetHit, and a later call keeps what an earlier one set.
    ComboOptions& Combo() {
        if (!config->comboOptions) config->comboOptions.emplace();
        return *config->comboOptions;
    }
};

TEST_F(HitReception, ACleanJabDealsItsDamageStunsAndRaisesOnHitThenTheStunRunsOut) {
    Tap(1, CommandInput::Button1);
    ASSERT_TRUE(RunUntil([&] { return p2->comboHits() == 1; }));
    // One jab takes 3 of the 30 life points.
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 27);
    EXPECT_EQ(p2->currentSubState, FighterSubState::Stunned);
    EXPECT_GT(p2->stunTime, 0);
    // A range, not an exact value, since part of the 20 frames may already have run off when the
    // loop sees the hit.
    EXPECT_LE(p2->stunTime, 20 * kStep);
    EXPECT_EQ(CountEvents("\"event\":\"OnHit\""), 1);
    EXPECT_EQ(CountEvents("First Hit!"), 1);
    // The attack on show is the one just tested, where the hand was measured in this step.
    const auto& shown = p1->HitBoxes()->activeHurtBoxes;
    // Must stop the test on failure, because the next lines index the first element.
    ASSERT_EQ(shown.size(), 1u);
    // Rules out an unset position, with which the comparison below could agree by both sides being
    // zero.
    EXPECT_NE(shown[0].position.get(), glm::vec3{});
    EXPECT_EQ(shown[0].position.get(), p1->HitBoxes()->GetPosition(BodyPart::rightHand));

    // The limit of 60 steps leaves ample room for a stun of at most 20 frames.
    ASSERT_TRUE(RunUntil([&] { return p2->currentSubState != FighterSubState::Stunned; }, 60));
    EXPECT_EQ(p2->comboHits(), 0);
    EXPECT_EQ(p2->stunTime, 0);
}

TEST_F(HitReception, AJabCancelledIntoAnotherMakesATwoHitComboAndOneFirstHit) {
    Tap(1, CommandInput::Button1);
    ASSERT_TRUE(RunUntil([&] { return p2->comboHits() == 1; }));
    // The second jab has to land while the first stun still runs; the release of a stun sets
    // comboHits back to 0, and the count would then start again at 1.
    Tap(1, CommandInput::Button1);
    ASSERT_TRUE(RunUntil([&] { return p2->comboHits() == 2; }, 30));
    EXPECT_FLOAT_EQ(p2->comboDamage(), 6);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 24);
    // The combo text is counted only after the stun has ended, when the combo is over and its
    // total known.
    ASSERT_TRUE(RunUntil([&] { return p2->comboHits() == 0; }, 90));
    EXPECT_EQ(CountEvents(R"("text":"2 hit combo!")"), 1);  // as the HUD shows it
    EXPECT_EQ(CountEvents("First Hit!"), 1);
}

TEST_F(HitReception, ScaledDamageFallsPerEarlierHitButNeverBelowTheMinimum) {
    GiveLife(p2, 1000);
    Combo().damageDeterioration = Intensity::Medium;
    Combo().minDamage = 5;
    Hit hit = PointsHit(10);
    hit.damageScaling = true;
    // 10 - 10 x earlier hits x 0.2, floored at 5.
    for (float expected : {10.0f, 8.0f, 6.0f, 5.0f, 5.0f}) {
        // No step runs between the landings, so the stun cannot run out and every call adds to the
        // same combo. With 0 to 4 earlier hits the formula gives 10, 8, 6, 4 and 2, and the last
        // two are raised to 5: 34 in all, leaving 966 of 1000.
        p2->GetHit(hit, 12, {});
        EXPECT_FLOAT_EQ(p2->comboHitDamage(), expected) << "hit " << p2->comboHits();
    }
    EXPECT_FLOAT_EQ(p2->comboDamage(), 34);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 966);

    // The minimum holds even for a hit authored with no damage: it deals 5, not 0.
    Hit harmless = PointsHit(0);
    p2->GetHit(harmless, 12, {});
    EXPECT_FLOAT_EQ(p2->comboHitDamage(), 5);
}

// A percentage is of the defender's life, worked out again on every landing from the hit as
// authored, so a continuous hit deals the same each time.
TEST_F(HitReception, PercentageDamageIsConvertedAfreshOnEveryLanding) {
    // 10 percent of 200 is 20. Current life drops to 180 and 160 between landings, yet the damage
    // stays 20, so the share is of full life, not of what is left.
    GiveLife(p2, 200);
    Hit hit = PointsHit(10);
    hit.damageType = DamageType::Percentage;
    for (int landing = 0; landing < 3; ++landing) {
        p2->GetHit(hit, 12, {});
        EXPECT_FLOAT_EQ(p2->comboHitDamage(), 20);
    }
    // If the converted 20 were written back into the hit, the next landing would read it as 20
    // percent and deal 40.
    EXPECT_FLOAT_EQ(hit.damageOnHit, 10);
}

struct StunCase {
    const char* what;
    HitStunType type;
    // Read in the unit of the type: frames for Frames, seconds for Seconds. The FrameAdvantage
    // rows leave it at 0.
    float stunOnHit;
    // Frames the attacker's move still has to run, passed as the second argument of GetHit.
    // FrameAdvantage adds the advantage to it.
    int remainingFrames;
    int frameAdvantage;
    Intensity deterioration;
    bool resetPreviousHitStun;
    float expected;
};

class HitStun : public HitReception, public testing::WithParamInterface<StunCase> {};

// Each row lands a single hit on a fresh fixture. The combo loss already applies to that first
// hit, unlike damage scaling, which counts only the hits before it.
TEST_P(HitStun, StunByItsTypeLessTheComboDeterioration) {
    const StunCase& c = GetParam();
    Combo().hitStunDeterioration = c.deterioration;
    Hit hit = PointsHit(1);
    hit.hitStunType = c.type;
    hit.hitStunOnHit = c.stunOnHit;
    hit.frameAdvantageOnHit = c.frameAdvantage;
    hit.resetPreviousHitStun = c.resetPreviousHitStun;
    p2->GetHit(hit, c.remainingFrames, {});
    EXPECT_NEAR(p2->stunTime, c.expected, 1e-5f) << c.what;
    EXPECT_EQ(p2->currentSubState, FighterSubState::Stunned) << c.what;
}

// A fraction of a frame is dropped, so 20.9 gives 20. Frame advantage gives 12 + 8 = 20 frames,
// while 12 - 20 = -8 is raised to one frame. Medium deterioration takes 0.02 s from 0.333 s and
// leaves 0.313 s; with the reset flag even High takes nothing.
INSTANTIATE_TEST_SUITE_P(
    Types, HitStun,
    testing::Values(StunCase{"frames", HitStunType::Frames, 20, 0, 0, Intensity::None, false, 20 * kStep},
                    StunCase{"frames are whole", HitStunType::Frames, 20.9f, 0, 0, Intensity::None, false, 20 * kStep},
                    StunCase{"frame advantage", HitStunType::FrameAdvantage, 0, 12, 8, Intensity::None, false, 20 * kStep},
                    StunCase{"frame advantage at least a frame", HitStunType::FrameAdvantage, 0, 12, -20, Intensity::None,
                             false, kStep},
                    StunCase{"seconds", HitStunType::Seconds, 0.5f, 0, 0, Intensity::None, false, 0.5f},
                    StunCase{"deteriorated", HitStunType::Frames, 20, 0, 0, Intensity::Medium, false, 20 * kStep - 0.02f},
                    StunCase{"deterioration reset", HitStunType::Frames, 20, 0, 0, Intensity::High, true, 20 * kStep}));

// The combo loss stops at the minimum stun; a hit that resets the loss keeps its own stun.
TEST_F(HitReception, TheComboLossNeverTakesTheStunBelowTheMinimum) {
    struct Case {
        float minHitStun;
        bool resetPreviousHitStun;
        float expected;
    };
    Combo().hitStunDeterioration = Intensity::High;  // 0.04 s a combo hit, more than the 2 frames
    // The cases build one combo, so their order counts. Two frames are 0.033 s. The first hit
    // loses 0.04 s and is raised to 1 frame; the second loses 0.08 s and is raised to 3 frames,
    // more than it was authored with. The third resets the loss and keeps its 2 frames, although
    // the minimum is 3.
    for (const Case& c : {Case{1, false, kStep}, Case{3, false, 3 * kStep}, Case{3, true, 2 * kStep}}) {
        Combo().minHitStun = c.minHitStun;
        Hit hit = PointsHit(1);
        hit.hitStunType = HitStunType::Frames;
        hit.hitStunOnHit = 2;
        hit.resetPreviousHitStun = c.resetPreviousHitStun;
        p2->GetHit(hit, 0, {});
        EXPECT_NEAR(p2->stunTime, c.expected, 1e-5f) << "minimum " << c.minHitStun << ", reset " << c.resetPreviousHitStun;
    }
}

// A stun worked out to nothing or less is still released at the next stun step, never left standing.
TEST_F(HitReception, AStunAtOrBelowZeroIsReleasedAtOnce) {
    Combo().hitStunDeterioration = Intensity::High;
    // A negative minimum lets the loss push the stun below zero. Frame advantage 0 - 20 is first
    // raised to one frame, 0.017 s; the High loss of 0.04 s then leaves about -0.023 s, still
    // above the minimum of -10 frames.
    Combo().minHitStun = -10;
    Hit hit = PointsHit(1);
    hit.hitStunType = HitStunType::FrameAdvantage;
    hit.frameAdvantageOnHit = -20;
    p2->GetHit(hit, 0, {});
    // Confirms the setup: with a positive stun the release below would prove nothing about this
    // case.
    ASSERT_LT(p2->stunTime, 0);
    ASSERT_TRUE(RunUntil([&] { return p2->currentSubState != FighterSubState::Stunned; }, 20));
    EXPECT_EQ(p2->comboHits(), 0);
}

TEST_F(HitReception, ACounterHitInTheStartUpStunsLongerHurtsMoreAndEndsTheMove) {
    p2->CastMove(Move(kJab), true);
    game.RunFrames(1);
    ASSERT_TRUE(p2->currentMove);
    // The counter bonus depends on the phase, so the test stops here if the jab has already left
    // its start-up.
    ASSERT_EQ(p2->currentMove->currentFrameData.get(), FramePhase::StartupFrames);
    Hit hit = PointsHit(10);
    p2->GetHit(hit, 0, {});
    EXPECT_EQ(p2->currentMove, nullptr);
    // The counter stretches the stun by half, from 20 to 30 frames or 0.5 s, and raises the damage
    // by a tenth, from 10 to 11.
    EXPECT_NEAR(p2->stunTime, 20 * kStep * 1.5f, 1e-5f);
    EXPECT_FLOAT_EQ(p2->comboHitDamage(), 11);
    EXPECT_EQ(CountEvents("Counter!"), 1);
}

// A swallowed hit costs no life, causes no stun and leaves the defender's move running and
// cancelable. The swallowed cases must come first: a hit that lands leaves the fighter stunned,
// and no step runs here to release it before the next case.
TEST_F(HitReception, AnOpenCounterLinkSwallowsAMatchingHit) {
    struct Case {
        const char* what;
        bool anyHitType;
        HitType linkHitType;
        bool disableHitImpact;
        bool swallowed;
    } cases[] = {
        {"any hit", true, HitType::Mid, true, true},
        {"the hit type it waits for", false, HitType::Mid, true, true},
        {"another hit type", false, HitType::Low, true, false},
        {"a counter that lets the hit land", true, HitType::Mid, false, false},
    };
    GiveLife(p2, 1000);
    for (const Case& c : cases) {
        p2->CastMove(Move(kJab), true);
        FrameLink counter;
        counter.linkType = LinkType::CounterMove;
        counter.activeFramesBegins = 0;
        counter.activeFramesEnds = 20;
        counter.anyHitType = c.anyHitType;
        counter.hitType = c.linkHitType;
        counter.disableHitImpact = c.disableHitImpact;
        // The link goes onto the running execution, so each case casts the move again and starts
        // without the links of the case before.
        p2->currentMove->frameLinks.push_back(counter);
        const float life = p2->myInfo->currentLifePoints;
        Hit hit = PointsHit(10);
        p2->GetHit(hit, 0, {});
        // Exact comparison is right here, since a swallowed hit must leave the life value
        // untouched.
        EXPECT_EQ(p2->myInfo->currentLifePoints == life, c.swallowed) << c.what;
        EXPECT_EQ(p2->currentSubState != FighterSubState::Stunned, c.swallowed) << c.what;
        if (c.swallowed) {
            EXPECT_TRUE(p2->currentMove->cancelable) << c.what;
            EXPECT_FALSE(p2->HitBoxes()->isHit) << c.what;
        }
        // After a swallowed hit the move is still running and has to be ended before the next
        // cast.
        p2->KillCurrentMove();
    }
}

TEST_F(HitReception, APullingHitDrawsTheDefenderToTheAttackersPart) {
    Hit hit = PointsHit(1);
    hit.pullEnemyIn.enemyBodyPart = BodyPart::upperTorso;
    hit.pullEnemyIn.characterBodyPart = BodyPart::rightHand;
    // Measured before the hit, while both fighters still stand in the pose from which the pull is
    // worked out.
    const glm::vec3 offset =
        p1->HitBoxes()->GetPosition(BodyPart::rightHand) - p2->HitBoxes()->GetPosition(BodyPart::upperTorso);
    const glm::vec3 from = p2->transform()->position();
    p2->GetHit(hit, 0, {});
    ASSERT_TRUE(p2->activePullIn);
    EXPECT_NEAR(p2->activePullIn->position.x, from.x + offset.x, 1e-5f);
    // Only the horizontal part of the offset is used. The hand and the torso may differ in height,
    // but the pull must not lift the defender off the ground.
    EXPECT_EQ(p2->activePullIn->position.y, 0);
    EXPECT_EQ(p2->activePullIn->position.z, 0);

    // A hit without a pull also clears the target left by the one before, so the defender is not
    // drawn on by an old hit.
    Hit plain = PointsHit(1);
    p2->GetHit(plain, 0, {});
    EXPECT_FALSE(p2->activePullIn);
}

TEST_F(HitReception, ArmorAbsorbsItsHitsThenTheNextOneStunsAndEndsTheMove) {
    GiveLife(p2, 100);
    p2->CastMove(Move(kJab), true);
    // A reference into the running move, valid only while that move lives. The third hit ends it,
    // so armor is not touched after that.
    ArmorOptions& armor = p2->currentMove->armorOptions;
    armor.activeFramesBegin = 0;
    armor.activeFramesEnds = 20;
    armor.hitAbsorption = 2;
    armor.damageAbsorption = 50;
    // Kept only to compare addresses: an absorbed hit must leave the very same execution running,
    // not restart it.
    const MoveInstance* execution = p2->currentMove.get();
    Hit hit = PointsHit(10);
    for (int absorbed = 0; absorbed < 2; ++absorbed) {
        p2->GetHit(hit, 0, {});
        // Half of the 10 points is absorbed. Once both absorptions are used up, the third hit
        // deals the full 10.
        EXPECT_FLOAT_EQ(p2->comboHitDamage(), 5);
        EXPECT_EQ(p2->currentMove.get(), execution);
        EXPECT_NE(p2->currentSubState, FighterSubState::Stunned);
    }
    p2->GetHit(hit, 0, {});
    EXPECT_FLOAT_EQ(p2->comboHitDamage(), 10);
    EXPECT_EQ(p2->currentMove, nullptr);
    EXPECT_EQ(p2->currentSubState, FighterSubState::Stunned);
    // The authored move keeps its armor for the next execution.
    EXPECT_EQ(Move(kJab)->armorOptions.hitAbsorption, 0);
}

TEST_F(HitReception, ALauncherLiftsOnlyWithAnUpwardPush) {
    Hit hit = PointsHit(1);
    hit.hitType = HitType::Launcher;
    p2->GetHit(hit, 0, {});
    // Without an upward push the launcher acts as an ordinary hit: no lift, and the usual 20
    // frames of stun.
    EXPECT_EQ(p2->Physics()->verticalSpeed(), 0);
    EXPECT_NEAR(p2->stunTime, 20 * kStep, 1e-5f);

    hit.pushForce = {0, 12};
    hit.resetPreviousVerticalPush = true;
    p2->GetHit(hit, 0, {});
    EXPECT_FLOAT_EQ(p2->Physics()->verticalSpeed(), 12);
}

TEST_F(HitReception, AKnockBackFliesAwayFromTheAttackerWithItsOwnReaction) {
    struct Case {
        // The horizontal push picks the reaction: with 3 the knock-back clip plays, with 0 the
        // airborne one.
        glm::vec2 push;
        const char* reaction;
    } cases[] = {{{3, 5}, "getHitKnockBack"}, {{0, 5}, "getHitAir"}};
    for (const Case& c : cases) {
        Hit hit = PointsHit(1);
        hit.hitType = HitType::KnockBack;
        hit.pushForce = c.push;
        // Both resets make the push replace the speed left by the case before. Otherwise the
        // second case, which expects a horizontal speed of 0, would still carry the 3 of the
        // first.
        hit.resetPreviousHorizontalPush = hit.resetPreviousVerticalPush = true;
        p2->GetHit(hit, 0, {});
        EXPECT_TRUE(p2->MoveSet()->IsAnimationPlaying(c.reaction)) << c.reaction;
        // Player 1 faces right from the left, so away is to the right.
        EXPECT_FLOAT_EQ(p2->Physics()->horizontalSpeed(), c.push.x) << c.reaction;
        EXPECT_FLOAT_EQ(p2->Physics()->verticalSpeed(), 5) << c.reaction;
    }
}

struct JuggleCase {
    const char* what;
    Intensity deterioration;
    float minPushForce;
    std::vector<float> lifts;
};

class Juggle : public HitReception, public testing::WithParamInterface<JuggleCase> {};

// Each launch of a combo lifts less than the one before, down to the minimum push.
TEST_P(Juggle, EachJuggleHitLiftsLess) {
    // Each earlier launch costs a fixed share of the authored push of 12: a tenth at Medium (12,
    // 10.8, 9.6) and three tenths at High (12, 8.4, then 4.8 and 1.2, both raised to 5). No step
    // runs between hits, so gravity does not enter the numbers.
    const JuggleCase& c = GetParam();
    GiveLife(p2, 1000);
    Combo().airJuggleDeterioration = c.deterioration;
    Combo().minPushForce = c.minPushForce;
    Hit hit = PointsHit(1);
    hit.hitType = HitType::Launcher;
    hit.pushForce = {0, 12};
    hit.resetPreviousVerticalPush = true;
    for (std::size_t i = 0; i < c.lifts.size(); ++i) {
        p2->GetHit(hit, 0, {});
        EXPECT_NEAR(p2->Physics()->verticalSpeed(), c.lifts[i], 1e-4f) << c.what << " hit " << i + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(AirJuggles, Juggle,
                         testing::Values(JuggleCase{"none", Intensity::None, 5, {12, 12, 12}},
                                         JuggleCase{"medium", Intensity::Medium, 5, {12, 10.8f, 9.6f}},
                                         JuggleCase{"high to the floor", Intensity::High, 5, {12, 8.4f, 5, 5}}));

TEST_F(HitReception, NoHitLandsOnceTheComboIsAtItsMaximum) {
    Combo().maxCombo = 2;
    Hit hit = PointsHit(1);
    // The same hit is accepted before the combo, so the refusal after two landings comes from the
    // maximum and not from the hit itself.
    EXPECT_TRUE(p2->ValidateHit(hit));
    p2->GetHit(hit, 0, {});
    p2->GetHit(hit, 0, {});
    EXPECT_FALSE(p2->ValidateHit(hit));
}

TEST_F(HitReception, WhichHitsMayTouchAFighterByItsState) {
    struct Case {
        const char* what;
        bool groundHit, airHit, stunHit, downHit;
        FighterState state;
        FighterSubState subState;
        bool valid;
    } cases[] = {
        {"a plain hit on a standing fighter", true, true, true, false, FighterState::Stand, FighterSubState::Resting, true},
        {"an air-only hit on the ground", false, true, true, false, FighterState::Stand, FighterSubState::Resting, false},
        {"no hit on a stunned fighter", true, true, false, false, FighterState::Stand, FighterSubState::Stunned, false},
        {"a stun hit on a stunned fighter", true, true, true, false, FighterState::Stand, FighterSubState::Stunned, true},
        {"a plain hit on a fighter down", true, true, true, false, FighterState::Down, FighterSubState::Resting, false},
        {"a down hit on a fighter down", true, true, true, true, FighterState::Down, FighterSubState::Resting, true},
    };
    for (const Case& c : cases) {
        Hit hit;
        hit.groundHit = c.groundHit;
        hit.airHit = c.airHit;
        hit.stunHit = c.stunHit;
        hit.downHit = c.downHit;
        // State and sub-state are set directly and no step runs before the check, so each row is
        // judged on exactly these values, whatever the row before left behind.
        p2->currentState = c.state;
        p2->currentSubState = c.subState;
        EXPECT_EQ(p2->ValidateHit(hit), c.valid) << c.what;
    }
}

// A knock-down lasts its reaction clip (one second in these bouts), then lying and standing up.
TEST_F(HitReception, KnockDownsAndCrumplesAddTheirLyingAndStandingTimes) {
    struct Case {
        const char* what;
        HitType type;
        HitStrength strength;
        FighterState state;
        // Knock-downs ignore the 20 authored frames: 1 s of clip, 2 s lying and 0.6 s standing up
        // make 3.6 s. A crumple keeps its own stun and adds only the 0.6 s, about 0.93 s, and the
        // fighter's state stays Stand.
        float stun;
    } cases[] = {
        {"a sweep", HitType::Sweep, HitStrength::Weak, FighterState::Down, 1 + 2 + 0.6f},
        {"a high knock-down", HitType::HighKnockdown, HitStrength::Weak, FighterState::Down, 1 + 2 + 0.6f},
        {"a crumple", HitType::Mid, HitStrength::Crumple, FighterState::Stand, 20 * kStep + 0.6f},
    };
    GiveLife(p2, 1000);
    for (const Case& c : cases) {
        // The knock-down cases leave the fighter Down, so each case has to stand it up again.
        p2->currentState = FighterState::Stand;
        Hit hit = PointsHit(1);
        hit.hitType = c.type;
        hit.hitStrength = c.strength;
        hit.resetPreviousHitStun = true;
        p2->GetHit(hit, 0, {});
        EXPECT_EQ(p2->currentState, c.state) << c.what;
        EXPECT_NEAR(p2->stunTime, c.stun, 1e-4f) << c.what;
    }
}

TEST_F(HitReception, AMissingReactionClipIsLoggedAndTheHitStillLands) {
    Hit hit = PointsHit(1);
    hit.hitType = HitType::MidKnockdown;
    p2->GetHit(hit, 0, {});
    EXPECT_TRUE(game.log().Contains(platform::LogLevel::Error,
                                    "Get Hit High-Low Knockdown animation not found! Make sure you have it set on "
                                    "Character -> Basic Moves -> Get Hit High-Low Knockdown"));
    // The missing clip costs only the animation; the state change and the combo count still take
    // place.
    EXPECT_EQ(p2->currentState, FighterState::Down);
    EXPECT_EQ(p2->comboHits(), 1);
}

TEST_F(HitReception, TheFirstHitAlertComesOncePerBattleNotOncePerRound) {
    Hit hit = PointsHit(1);
    p2->GetHit(hit, 0, {});
    // Resetting both fighters stands for a new round. The flag belongs to the attacker and has to
    // survive the reset, or the next hit would raise the alert again.
    p1->ResetData(true);
    p2->ResetData(true);
    p2->GetHit(hit, 0, {});
    // Now player 2 is the attacker for the first time, and still gets neither the alert nor the
    // flag, because player 1 took them.
    p1->GetHit(hit, 0, {});
    EXPECT_EQ(CountEvents("First Hit!"), 1);
    EXPECT_TRUE(p1->firstHit);
    EXPECT_FALSE(p2->firstHit);
}

TEST_F(HitReception, TheHitEffectAppearsAtTheContactAndGoesAfterItsTime) {
    Hit hit = PointsHit(1);
    hit.overrideHitEffects = true;
    hit.hitEffects.hitParticle = platform::AssetHandle<platform::Template>("combat/hits/spark.json");
    hit.hitEffects.killTime = 0.1f;
    p2->GetHit(hit, 0, {1, 2, 0});
    platform::SceneObject* spark = platform::Scene::Find("Spark");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->transform().position(), glm::vec3(1, 2, 0));
    // The kill time of 0.1 s is 6 steps, so 10 steps are enough for the effect to be gone.
    game.RunFrames(10);
    EXPECT_EQ(platform::Scene::Find("Spark"), nullptr);

    // No contact point, no effect.
    p2->GetHit(hit, 0, {});
    EXPECT_EQ(platform::Scene::Find("Spark"), nullptr);
}

TEST_F(HitReception, AKnockOutStunsForGood) {
    // 30 points are the fighter's whole life, so this single hit knocks it out. Its authored 20
    // frames give way to a stun of 9999 seconds, far longer than a bout runs.
    Hit hit = PointsHit(30);
    p2->GetHit(hit, 0, {});
    EXPECT_TRUE(p2->isDead);
    EXPECT_FLOAT_EQ(p2->stunTime, 9999);
}

}  // namespace
}  // namespace arvex::test
