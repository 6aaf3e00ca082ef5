// Fighter physics in a running fight: the ground test, the jump arc and its clips, air jumps, the
// touchdown of a stunned fighter (bounce or knock-down), pull-ins, freezing and the x clamps.
#include <gtest/gtest.h>

#include <vector>

#include "combat/PhysicsBout.h"
#include "fighter/MoveInstance.h"
#include "platform/physics/Physics.h"

namespace arvex::test {
namespace {

using Physics = PhysicsBout;

// The ray reaches 0.02 below the feet; without a "Ground" layer the same reach is measured from
// the plane y = 0, after a warning.
TEST_F(Physics, AFighterWithinReachOfTheGroundStandsOnItAndIsSnappedDown) {
    for (const bool groundLayer : {true, false}) {
        SCOPED_TRACE(groundLayer ? "Ground layer" : "no Ground layer");
        if (!groundLayer) platform::Physics::SetLayerNames({"Default"});
        StartApart();
        EXPECT_EQ(game.log().Contains(platform::LogLevel::Warning, "\"Ground\" not found"), !groundLayer);
        PlimPhysicsScript& physics = *p1->Physics();
        Place(p1, {-5, 0.015f, 0});
        EXPECT_TRUE(physics.IsGrounded());
        EXPECT_EQ(Y(p1), 0);
        Place(p1, {-5, 0.03f, 0});
        EXPECT_FALSE(physics.IsGrounded());
        EXPECT_FLOAT_EQ(Y(p1), 0.03f);
    }
}

TEST_F(Physics, AJumpDriftsAtTwiceItsDistanceRisesAndFallsThroughItsClipsAndLands) {
    StartApart();
    config->stages.front().groundFriction = 0;
    p1->myInfo->physics.jumpDistance = 3;
    p1->myInfo->physics.friction = 0;
    PlimPhysicsScript& physics = *p1->Physics();
    physics.moveDirection = 1;  // toward player 2
    physics.Jump();
    EXPECT_EQ(physics.currentAirJumps, 1);
    float x = X(p1);
    game.RunFrames(1);
    EXPECT_NEAR(X(p1) - x, 6 * Dt(), 1e-5f);
    EXPECT_EQ(p1->currentState, FighterState::ForwardJump);
    EXPECT_TRUE(p1->MoveSet()->IsAnimationPlaying("jumpStraight"));  // no forward jump clip

    float arc = p1->normalizedJumpArc;
    bool fell = false;
    const int airSteps = RunUntil(
        [&] {
            EXPECT_GE(p1->normalizedJumpArc, arc);
            arc = p1->normalizedJumpArc;
            fell = fell || p1->MoveSet()->IsAnimationPlaying("fallStraight");
            return physics.isLanding;
        },
        120);
    ASSERT_GT(airSteps, 0);
    EXPECT_TRUE(fell);
    EXPECT_NEAR(arc, 1, 0.1f);
    // jumpForce 20 against gravity 175 x 0.37: about 0.62 s in the air.
    EXPECT_NEAR(airSteps * Dt(), 2 * 20 / (175 * 0.37f), 3 * Dt());
    EXPECT_EQ(Y(p1), 0);
    EXPECT_EQ(p1->currentState, FighterState::Stand);
    EXPECT_TRUE(p1->MoveSet()->IsAnimationPlaying("landing"));
    game.RunFrames(1);
    EXPECT_EQ(physics.currentAirJumps, 0);
    // The landing recovery ends in the landingDelay-th (7th) step, the touchdown step counted.
    EXPECT_EQ(RunUntil([&] { return !physics.isLanding; }, 20) + 2, 7);
}

// The landing ends the move that is still falling with the fighter, in the very step that holds it.
TEST_F(Physics, ALandingEndsAMoveThatCancelsOnLandingAndRecoversWithoutWalking) {
    StartApart();
    MoveInstance falling(*Move("combat/common/moves/jab.json"), "jab");
    falling.cancelMoveWheLanding = true;
    PlimPhysicsScript& physics = *p1->Physics();
    physics.moveDirection = 1;
    physics.Jump();
    ASSERT_GE(RunUntil([&] { return physics.verticalSpeed() < 0 && Y(p1) < 0.6f; }, 120), 0);
    p1->CastMove(&falling, true);
    ASSERT_TRUE(p1->currentMove);
    ASSERT_GT(RunUntil([&] { return physics.isLanding; }, 30), 0);
    EXPECT_FALSE(p1->currentMove);
    EXPECT_EQ(p1->currentState, FighterState::Stand);
    EXPECT_TRUE(p1->MoveSet()->IsAnimationPlaying("landing"));
    EXPECT_FALSE(p1->MoveSet()->IsAnimationPlaying("moveForward"));
}

// Said once per fighter, not at every step it walks without its clip.
TEST_F(Physics, AMissingWalkClipIsReportedOnce) {
    StartApart();
    p1->MoveSet()->basicMoves->moveForward.clip1 = {};
    game.log().Clear();
    const float start = X(p1);
    HoldAxis(1, InputType::HorizontalAxis, 1);
    game.RunFrames(60);
    EXPECT_GT(X(p1), start + 0.5f) << "the fighter walks on";
    int lines = 0;
    for (const auto& entry : game.log().Entries())
        lines += entry.text.starts_with("Move Forward animation not found!") ? 1 : 0;
    EXPECT_EQ(lines, 1);
}

TEST_F(Physics, AirJumpsStopAtTheCharactersJumpCountAndComeBackOnTheGround) {
    StartApart();
    p1->myInfo->physics.multiJumps = 2;
    PlimPhysicsScript& physics = *p1->Physics();
    physics.Jump();
    game.RunFrames(3);
    physics.Jump();
    EXPECT_EQ(physics.currentAirJumps, 2);
    const float rising = physics.verticalSpeed();
    EXPECT_FLOAT_EQ(rising, 20 - 175 * 0.37f * Dt());  // a fresh jump's first step
    game.RunFrames(1);
    physics.Jump();
    EXPECT_EQ(physics.currentAirJumps, 2);
    EXPECT_LT(physics.verticalSpeed(), rising);
    EXPECT_GE(RunUntil([&] { return physics.currentAirJumps == 0; }, 200), 1);
    EXPECT_EQ(Y(p1), 0);
}

// A stunned fighter meeting the ground at 12 units a second, with next to no gravity so that
// speed is what it lands with.
struct TouchdownCase {
    float maximumBounces;
    Intensity bounceForce;
    float reboundSpeed;  // 0: no bounce
};

class StunnedTouchdown : public PhysicsBout, public testing::WithParamInterface<TouchdownCase> {};

TEST_P(StunnedTouchdown, BouncesUpToTheLimitElseGoesDown) {
    const TouchdownCase& c = GetParam();
    StartApart();
    BounceOptions bounce;
    bounce.maximumBounces = c.maximumBounces;
    bounce.bounceForce = c.bounceForce;
    config->bounceOptions = bounce;
    p2->myInfo->physics.cumulativeForce = false;
    PlimPhysicsScript& physics = *p2->Physics();
    physics.ApplyNewWeight(1e-4f);
    p2->currentSubState = FighterSubState::Stunned;
    p2->stunTime = 5;
    Place(p2, {5, 0.1f, 0});
    physics.AddForce({0, -12}, 1);
    game.RunFrames(1);
    if (c.reboundSpeed > 0) {
        EXPECT_TRUE(physics.isBouncing);
        EXPECT_NEAR(physics.verticalSpeed(), c.reboundSpeed, 1e-3f);
        EXPECT_TRUE(p2->MoveSet()->IsAnimationPlaying("bounce"));
        EXPECT_EQ(p2->currentState, FighterState::Stand);
        game.RunFrames(1);
        EXPECT_GT(physics.verticalSpeed(), 0);
        EXPECT_TRUE(p2->MoveSet()->IsAnimationPlaying("bounce")) << "the rebound rises on the bounce clip, not the air hit's";
    } else {
        EXPECT_FALSE(physics.isBouncing);
        EXPECT_EQ(p2->currentState, FighterState::Down);
        EXPECT_FLOAT_EQ(p2->stunTime, 2 + 0.6f);  // the air knock-down's knocked-out and stand-up times
        EXPECT_TRUE(p2->MoveSet()->IsAnimationPlaying("fallDown"));
    }
}

INSTANTIATE_TEST_SUITE_P(Bounces, StunnedTouchdown,
                         testing::Values(TouchdownCase{0, Intensity::High, 0}, TouchdownCase{1, Intensity::None, 0},
                                         TouchdownCase{1, Intensity::High, 10}, TouchdownCase{1, Intensity::Small, 5}));

// The bounce plays the character's own bounce clip; a character without one is told where to set it.
class BounceClip : public PhysicsBout, public testing::WithParamInterface<bool> {};

TEST_P(BounceClip, PlaysOrIsReportedMissing) {
    const bool withClip = GetParam();
    Start("combat/common/global.json");
    PlimCharacterInfo bouncer = *config->p2CharStorage;
    if (withClip) {
        auto keys = std::make_shared<platform::ClipKeys>();
        keys->length = 1;
        bouncer.moves.front().basicMoves.bounce.clip1 = platform::AssetHandle<platform::AnimationClip>("models/brawler.glb#bounce");
        bouncer.moves.front().basicMoves.bounce.clip1.Fill(std::make_shared<platform::AnimationClip>("bounce", keys));
    } else {
        bouncer.moves.front().basicMoves.bounce.clip1 = {};
    }
    config->player2Character.Select(&bouncer);
    StartFight();
    Place(p1, {-5, 0, 0});
    BounceOptions bounce;
    bounce.maximumBounces = 1;
    bounce.bounceForce = Intensity::High;
    config->bounceOptions = bounce;
    PlimPhysicsScript& physics = *p2->Physics();
    physics.ApplyNewWeight(1e-4f);
    p2->currentSubState = FighterSubState::Stunned;
    p2->stunTime = 5;
    Place(p2, {5, 0.1f, 0});
    game.log().Clear();
    physics.AddForce({0, -12}, 1);
    game.RunFrames(1);
    ASSERT_TRUE(physics.isBouncing);
    EXPECT_EQ(p2->MoveSet()->IsAnimationPlaying("bounce"), withClip);
    EXPECT_EQ(game.log().Count(platform::LogLevel::Error), withClip ? 0 : 1);
    EXPECT_EQ(game.log().Contains(platform::LogLevel::Error,
                                  "Bounce animation not found! Make sure you have it set on Character -> Basic Moves -> Bounce"),
              !withClip);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, BounceClip, testing::Bool());

TEST_F(Physics, APullInOnAFighterThatIsNotStunnedMovesItOnceAndEnds) {
    StartApart();
    PullIn pull;
    pull.speed = 6;  // a tenth of the way a step
    pull.position = {0, 0, 0};
    p2->activePullIn = pull;
    game.RunFrames(1);
    EXPECT_FALSE(p2->activePullIn);
    EXPECT_NEAR(X(p2), 4.5f, 1e-4f);
    game.RunFrames(1);
    EXPECT_NEAR(X(p2), 4.5f, 1e-4f);
}

TEST_F(Physics, AFrozenFighterChangesNothingNotEvenItsJumpArc) {
    StartApart();
    PlimPhysicsScript& physics = *p1->Physics();
    physics.Jump();
    physics.freeze = true;
    const glm::vec3 at = p1->transform()->position();
    const float arc = p1->normalizedJumpArc;
    const float speed = physics.verticalSpeed();
    physics.ApplyForces();
    EXPECT_EQ(p1->transform()->position(), at);
    EXPECT_EQ(p1->normalizedJumpArc, arc);
    EXPECT_EQ(physics.verticalSpeed(), speed);
}

// A walking fighter pressed against a limit keeps walking; only its x is held.
struct ClampCase {
    float maxDistance;
    float startX;
    float heldX;
};

class WalkClamp : public PhysicsBout, public testing::WithParamInterface<ClampCase> {};

TEST_P(WalkClamp, HoldsXAtTheCameraRangeAndTheStageEdge) {
    const ClampCase& c = GetParam();
    StartApart(0, c.startX);
    CameraOptions camera;
    camera.maxDistance = c.maxDistance;
    config->cameraOptions = camera;
    HoldAxis(2, InputType::HorizontalAxis, 1);  // away from player 1
    game.RunFrames(kFramesUntilSeen + 10);
    EXPECT_FLOAT_EQ(X(p2), c.heldX);
    EXPECT_GT(p2->Physics()->horizontalSpeed(), 0);
    EXPECT_EQ(p2->Physics()->moveDirection, 1);
}

INSTANTIATE_TEST_SUITE_P(Limits, WalkClamp,
                         testing::Values(ClampCase{10, 9.9f, 10}, ClampCase{22, 19.9f, 20},
                                         ClampCase{-10, 9.9f, 10}));

}  // namespace
}  // namespace arvex::test
