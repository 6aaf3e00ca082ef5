// Blocking and parrying in a fixture bout: a jab blocked by holding back or by the automatic guard,
// the pose that needs reset animations, the stances each hit type gets past, the reaction each state
// plays, a block that would knock out, a parry inside its window, one tapped too early and one tapped
// the wrong way, the parry's share of the block stun, and the parry highlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatBout.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"

namespace arvex::test {
namespace {

// The length of one frame at 60 frames a second. Stun times are in seconds, so the expectations
// write them as a frame count times this: 10 * kStep is ten frames, about 0.167 s.
constexpr float kStep = 1.0f / 60.0f;

class Blocking : public CombatBout {
protected:
    void SetUp() override { Fight(); }

    // Gives the running bout's own options rather than a copy, so a test can change a rule between
    // two hits and the next call follows it. blockOptions must be set, since it is dereferenced
    // here.
    BlockOptions& Block() { return *config->blockOptions; }
    // Tests hand this hit straight to GetHitBlocking or GetHitParry, which leaves out the input,
    // the move and the collision test. A clean hit costs 3 and a blocked one 1; the stun is 20
    // frames, so a 50 percent parry share of it is ten.
    static Hit GuardedHit() {
        Hit hit;
        hit.damageType = DamageType::Points;
        hit.damageOnHit = 3;
        hit.damageOnBlock = 1;
        hit.hitStunType = HitStunType::Frames;
        hit.hitStunOnBlock = 20;
        return hit;
    }
};

TEST_F(Blocking, HoldingBackBlocksAJabWithBlockStunAndChipDamage) {
    HoldBack(2);
    Tap(1, CommandInput::Button1);
    ASSERT_TRUE(RunUntil([&] { return p2->blockStunned; }, 30));
    EXPECT_TRUE(p2->isBlocking);
    EXPECT_EQ(p2->currentSubState, FighterSubState::Blocking);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 29);
    EXPECT_EQ(p2->comboHits(), 0);
    // RunUntil checks its condition before each frame and stops at the first one that shows the
    // stun. The time left is held to a range of up to ten frames, not to one exact value.
    EXPECT_GT(p2->stunTime, 0);
    EXPECT_LE(p2->stunTime, 10 * kStep);
    // The closing quote is part of the searched text, so an event whose name merely starts with
    // OnHit would not be counted.
    EXPECT_EQ(CountEvents("\"event\":\"OnHit\""), 0);

    // Back is let go while the stun still runs. The stun has to end by itself, and life has to
    // stay at 29, which shows that the chip damage of 1 is charged once and not on every stunned
    // frame.
    Release(2, InputType::HorizontalAxis);
    ASSERT_TRUE(RunUntil([&] { return !p2->blockStunned; }, 30));
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 29);
}

// A sweep gets past a standing guard but not a crouching one.
class SweepGuard : public CombatBout, public testing::WithParamInterface<bool> {};

TEST_P(SweepGuard, OnlyACrouchingGuardStopsASweep) {
    const bool crouching = GetParam();
    Fight();
    if (crouching) HoldAxis(2, InputType::VerticalAxis, -1);
    HoldBack(2);
    // The held directions need these frames to take effect before the attack starts; otherwise the
    // sweep could meet a fighter who is not yet in the stance under test.
    game.RunFrames(kFramesUntilSeen);
    Tap(1, CommandInput::Button3);
    // Either outcome ends the wait, so a wrong one fails on the expectations below with its values
    // instead of running out the 40 frames.
    ASSERT_TRUE(RunUntil([&] { return p2->blockStunned || p2->comboHits() > 0; }, 40));
    EXPECT_EQ(p2->blockStunned, crouching);
    EXPECT_EQ(p2->comboHits(), crouching ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Stances, SweepGuard, testing::Bool());

// Back is held just as in the blocked jab, yet the hit lands clean: life goes to 30 - 3 = 27, not
// to the 29 that a block leaves.
TEST_F(Blocking, WithoutResetAnimationsOnHitThePoseNeverRises) {
    config->hitOptions.emplace().resetAnimationOnHit = false;
    HoldBack(2);
    Tap(1, CommandInput::Button1);
    ASSERT_TRUE(RunUntil([&] { return p2->comboHits() == 1; }, 30));
    EXPECT_FALSE(p2->blockStunned);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 27);
}

TEST_F(Blocking, EachStanceStopsOnlyTheHitTypesItCovers) {
    struct Case {
        HitType type;
        bool standing, crouching;
    } cases[] = {
        {HitType::Mid, true, true},           {HitType::Launcher, true, true},  {HitType::MidKnockdown, true, true},
        {HitType::Low, false, true},          {HitType::Sweep, false, true},    {HitType::Overhead, true, false},
        {HitType::HighKnockdown, true, false}, {HitType::KnockBack, true, true},
    };
    for (const Case& c : cases) {
        // The state is written directly, so each stance can be asked about without input or frames
        // passing.
        p2->currentState = FighterState::Stand;
        EXPECT_EQ(p2->TestBlockStances(c.type), c.standing) << "standing against " << EnumName(c.type);
        EXPECT_EQ(p2->TestParryStances(c.type), c.standing) << "standing parry of " << EnumName(c.type);
        p2->currentState = FighterState::Crouch;
        EXPECT_EQ(p2->TestBlockStances(c.type), c.crouching) << "crouching against " << EnumName(c.type);
    }
    Block().blockType = BlockType::None;
    Block().parryType = ParryType::None;
    // The loop left the fighter crouching, and a crouching guard covers Mid in the table, so these
    // refusals can only come from the None types.
    EXPECT_FALSE(p2->TestBlockStances(HitType::Mid));
    EXPECT_FALSE(p2->TestParryStances(HitType::Mid));
}

TEST_F(Blocking, InTheAirOnlyTheAirOptionsGuard) {
    const glm::vec3 ground = p2->transform()->position();
    p2->transform()->SetPosition(ground + glm::vec3(0, 2, 0));
    p2->currentState = FighterState::StraightJump;
    // Readiness is raised by hand so that the first refusal is due to the air and not to a fighter
    // who was not ready to block.
    p2->potentialBlock = true;
    p2->CheckBlocking(true);
    EXPECT_FALSE(p2->isBlocking);
    EXPECT_FALSE(p2->TestBlockStances(HitType::Mid));
    EXPECT_FALSE(p2->TestParryStances(HitType::Mid));

    Block().allowAirBlock = true;
    Block().allowAirParry = true;
    p2->CheckBlocking(true);
    EXPECT_TRUE(p2->isBlocking);
    // The fighter has no air guard clip, so this error line is the evidence that CheckBlocking
    // chose the air pose. The block itself still counts: isBlocking is true without the clip.
    EXPECT_TRUE(game.log().Contains(platform::LogLevel::Error, "Blocking Air Pose animation not found!"));
    EXPECT_TRUE(p2->TestBlockStances(HitType::Mid));
    EXPECT_TRUE(p2->TestParryStances(HitType::KnockBack));
    // The stance rules still hold up there: a standing guard never stops a low hit.
    EXPECT_FALSE(p2->TestBlockStances(HitType::Low));
}

// The reaction is chosen by state first: a fighter standing in the air guards as a standing one.
TEST_F(Blocking, TheGuardReactionFollowsTheStanceBeforeTheAir) {
    // The brawler has no air reactions: choosing one is told by its missing-clip line.
    const auto choseAir = [&] {
        // The log is not cleared between the rows below, so once an air reaction has been chosen
        // this stays true. The row that expects one therefore has to remain the last.
        return game.log().Contains(platform::LogLevel::Error, "Blocking Air Hit animation not found!") ||
               game.log().Contains(platform::LogLevel::Error, "Parry Air animation not found!");
    };
    struct Case {
        FighterState state;
        bool airborne;
        const char* block;  // none: the air reaction
        const char* parry;
    } cases[] = {
        {FighterState::Stand, false, "blockingHighHit", "parryHigh"},
        {FighterState::Stand, true, "blockingHighHit", "parryHigh"},
        {FighterState::Crouch, false, "blockingCrouchingHit", "parryCrouching"},
        {FighterState::StraightJump, true, nullptr, nullptr},
    };
    const glm::vec3 ground = p2->transform()->position();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.state)) + (c.airborne ? " in the air" : ""));
        // The height is added to the position saved before the loop, so a raised row does not lift
        // the rows after it.
        p2->transform()->SetPosition(ground + glm::vec3(0, c.airborne ? 2.0f : 0.0f, 0));
        p2->currentState = c.state;
        Hit hit = GuardedHit();
        p2->GetHitBlocking(hit, 12, {});
        if (c.block) {
            EXPECT_TRUE(p2->MoveSet()->IsAnimationPlaying(c.block));
        }
        p2->GetHitParry(hit, 12, {});
        if (c.parry) {
            EXPECT_TRUE(p2->MoveSet()->IsAnimationPlaying(c.parry));
        }
        EXPECT_EQ(choseAir(), c.block == nullptr);
    }
}

TEST_F(Blocking, ABlockThatWouldTakeTheLastLifeIsTakenAsACleanHit) {
    // One point of life against a block damage of 1 would leave 0, which is the smallest case that
    // turns the block into a clean hit.
    p2->myInfo->currentLifePoints = 1;
    Hit hit = GuardedHit();
    p2->GetHitBlocking(hit, 0, {});
    EXPECT_FALSE(p2->blockStunned);
    EXPECT_TRUE(p2->isDead);
    EXPECT_EQ(p2->comboHits(), 1);
}

TEST_F(Blocking, AParryInsideItsWindowTakesNoDamage) {
    // Forward is held for one frame and then released, which makes it a tap. Nothing is held when
    // the jab arrives, so an ordinary block cannot explain the stun.
    HoldForward(2);
    game.RunFrames(1);
    Release(2, InputType::HorizontalAxis);
    Tap(1, CommandInput::Button1);
    ASSERT_TRUE(RunUntil([&] { return p2->blockStunned || p2->comboHits() > 0; }, 30));
    EXPECT_TRUE(p2->blockStunned);
    // A successful parry uses up its window, so the same tap cannot parry a second hit.
    EXPECT_EQ(p2->potentialParry, 0);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 30);
    EXPECT_FLOAT_EQ(p2->stunTime, 10 * kStep);
    EXPECT_EQ(CountEvents("Parry!"), 1);
}

TEST_F(Blocking, AParryTappedTooEarlyLeavesTheHitClean) {
    HoldForward(2);
    game.RunFrames(1);
    Release(2, InputType::HorizontalAxis);
    // The window is 0.2 s; the jab lands well after it closed.
    game.RunFrames(30);
    // Thirty frames are 0.5 s, well past the 0.2 s window. Asserting that it has closed before the
    // jab starts keeps a late parry from being mistaken for a clean hit.
    ASSERT_EQ(p2->potentialParry, 0);
    Tap(1, CommandInput::Button1);
    ASSERT_TRUE(RunUntil([&] { return p2->blockStunned || p2->comboHits() > 0; }, 30));
    EXPECT_FALSE(p2->blockStunned);
    EXPECT_FLOAT_EQ(p2->myInfo->currentLifePoints, 27);
    EXPECT_EQ(CountEvents("Parry!"), 0);
}

// The tap that opens the parry window is the configured direction, back or forward, and only that.
TEST_F(Blocking, TheParryTapIsTheConfiguredDirection) {
    struct Case {
        ParryType type;
        bool tapBack;
        bool parried;
    } cases[] = {
        {ParryType::TapBack, true, true},
        {ParryType::TapBack, false, false},
        {ParryType::TapForward, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + (c.tapBack ? ", tapped back" : ", tapped forward"));
        Block().parryType = c.type;
        if (c.tapBack)
            HoldBack(2);
        else
            HoldForward(2);
        game.RunFrames(1);
        Release(2, InputType::HorizontalAxis);
        Tap(1, CommandInput::Button1);
        ASSERT_TRUE(RunUntil([&] { return p2->blockStunned || p2->comboHits() > 0; }, 30));
        EXPECT_EQ(p2->blockStunned, c.parried);
        // blockStunned is set by blocks and parries alike, so the event count is what tells a
        // parry from a plain block.
        EXPECT_EQ(CountEvents("Parry!"), c.parried ? 1 : 0);
        // Back to a rested fighter for the next tap.
        ASSERT_TRUE(RunUntil([&] { return !p2->blockStunned && p2->comboHits() == 0 && !p1->currentMove; }, 120));
        game.RunFrames(30);
        // Each clean jab costs 3, and CountEvents counts everything logged since the last clear.
        // Life and events are both reset so that every row starts from the same state.
        p2->myInfo->currentLifePoints = 30;
        game.ClearEvents();
    }
}

// With the automatic guard a fighter back at rest raises it by itself; holding back is not needed.
TEST_F(Blocking, AnAutomaticGuardBlocksWithoutInputOnceTheFighterIsBackAtRest) {
    struct Case {
        BlockType type;
        bool blocked;
    } cases[] = {{BlockType::AutoBlock, true}, {BlockType::HoldBack, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumName(c.type));
        // The guard type has to be in place before the fighter's own jab ends, because the return
        // to rest is the moment at which the automatic guard goes up.
        Block().blockType = c.type;
        // A jab of its own, and the fighter comes back to rest under the current guard.
        p2->CastMove(Move(kJab), true);
        ASSERT_TRUE(RunUntil([&] { return !p2->currentMove; }, 60));
        game.RunFrames(2);
        Tap(1, CommandInput::Button1);
        ASSERT_TRUE(RunUntil([&] { return p2->blockStunned || p2->comboHits() > 0; }, 30));
        EXPECT_EQ(p2->blockStunned, c.blocked);
        EXPECT_EQ(p2->comboHits(), c.blocked ? 0 : 1);
        // Both sides must be finished, the defender's stun or combo and the attacker's move, or
        // the next row would begin in the middle of this one.
        ASSERT_TRUE(RunUntil([&] { return !p2->blockStunned && p2->comboHits() == 0 && !p1->currentMove; }, 120));
        game.RunFrames(30);
    }
}

// A parry's share of the block stun is the real fraction of its percentage.
TEST_F(Blocking, AParryStunsByItsShareOfTheBlockStun) {
    // Ten percent of 5 frames is half a frame, which is raised to one. The frame advantage row
    // adds the 12 passed to GetHitParry to the advantage of 8, giving 20 frames. Seconds are
    // scaled directly: half of 0.4 is 0.2. The fixed type ignores the hit's 20 frames.
    struct Case {
        const char* what;
        ParryStunType type;
        int parryStunFrames;
        HitStunType stunType;
        float stunOnBlock;
        float expected;
    } cases[] = {
        {"fixed frames", ParryStunType::Fixed, 10, HitStunType::Frames, 20, 10 * kStep},
        {"half of the frames", ParryStunType::BlockStunPercentage, 50, HitStunType::Frames, 20, 10 * kStep},
        {"a tenth, at least a frame", ParryStunType::BlockStunPercentage, 10, HitStunType::Frames, 5, kStep},
        {"all of a frame advantage", ParryStunType::BlockStunPercentage, 100, HitStunType::FrameAdvantage, 0, 20 * kStep},
        {"half of the seconds", ParryStunType::BlockStunPercentage, 50, HitStunType::Seconds, 0.4f, 0.2f},
    };
    for (const Case& c : cases) {
        Block().parryStunType = c.type;
        Block().parryStunFrames = c.parryStunFrames;
        Hit hit = GuardedHit();
        hit.hitStunType = c.stunType;
        hit.hitStunOnBlock = c.stunOnBlock;
        // Set on every row, though only the frame advantage row may use it; the other expected
        // values would be off if the 8 leaked into them.
        hit.frameAdvantageOnBlock = 8;
        p2->GetHitParry(hit, 12, {});
        EXPECT_NEAR(p2->stunTime, c.expected, 1e-5f) << c.what;
    }
}

TEST_F(Blocking, BlocksAndParriesPushBackUnlessTheirOptionIgnoresIt) {
    struct Case {
        const char* what;
        bool parry;
        bool ignored;
        float push;
    } cases[] = {
        {"a block", false, false, 4},
        {"a block ignoring the push", false, true, 0},
        {"a parry", true, false, 4},
        {"a parry ignoring the push", true, true, 0},
    };
    for (const Case& c : cases) {
        // Only the option that belongs to the row's reaction is switched on, and the other is
        // switched off again, so no setting carries over.
        Block().ignoreAppliedForceBlock = !c.parry && c.ignored;
        Block().ignoreAppliedForceParry = c.parry && c.ignored;
        Hit hit = GuardedHit();
        hit.pushForce = {4, 9};
        // The resets drop the speed left by the row before. Without them the pushes could add up
        // to 8, and a row that ignores the push would still show the earlier 4.
        hit.resetPreviousHorizontalPush = hit.resetPreviousVerticalPush = true;
        if (c.parry)
            p2->GetHitParry(hit, 0, {});
        else
            p2->GetHitBlocking(hit, 0, {});
        // Away from player 1 on the left, and never upward.
        EXPECT_FLOAT_EQ(p2->Physics()->horizontalSpeed(), c.push) << c.what;
        EXPECT_FLOAT_EQ(p2->Physics()->verticalSpeed(), 0) << c.what;
    }
}

class ParryHighlight : public CombatBout {
protected:
    void SetUp() override { Fight("combat/hits/highlight.json"); }

    std::vector<platform::Renderer*> Renderers() const {
        return p2->character->GetComponentsInChildren<platform::Renderer>(true);
    }
    struct Look {
        const platform::Shader* shader;
        Color color;
    };
    // Materials are listed in renderer order, so two snapshots can be compared index by index.
    // Colours are copied, which keeps an earlier snapshot unchanged while the model is tinted.
    std::vector<Look> Looks() const {
        std::vector<Look> looks;
        for (platform::Renderer* renderer : Renderers())
            for (const platform::Material& material : renderer->materials) looks.push_back({material.shader, material.color});
        return looks;
    }
    void Parry() {
        Hit hit;
        hit.damageType = DamageType::Points;
        p2->GetHitParry(hit, 12, {});
    }
};

TEST_F(ParryHighlight, TintsTheModelThenPutsBackExactlyWhatItChanged) {
    ASSERT_EQ(Renderers().size(), 2u);
    const std::vector<Look> before = Looks();
    Parry();
    for (const Look& look : Looks()) {
        EXPECT_EQ(look.shader, platform::Shader::Find(platform::Shader::kVertexLitName));
        EXPECT_EQ(look.color, (Color{1, 0, 0, 1}));
    }
    // Twenty frames are enough for the tint to run out. The comparison is then made per material,
    // so colours swapped between two parts would fail as well.
    game.RunFrames(20);
    const std::vector<Look> after = Looks();
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        EXPECT_EQ(after[i].shader, before[i].shader);
        EXPECT_EQ(after[i].color, before[i].color);
    }
}

TEST_F(ParryHighlight, APartRemovedWhileTintedIsSkippedWhenTheTintEnds) {
    const std::vector<Look> before = Looks();
    Parry();
    // The last renderer goes while its original look is still waiting to be put back. The end of
    // the tint has to pass over it and still restore the first one.
    platform::Scene::Destroy(Renderers().back()->gameObject());
    game.RunFrames(20);
    ASSERT_EQ(Renderers().size(), 1u);
    EXPECT_EQ(Looks().front().color, before.front().color);
}

}  // namespace
}  // namespace arvex::test
