// Input to moves: stances, walks and jumps from the seat, parry readiness, moves started by buttons,
// the execution buffer's three kinds, and what locked inputs still allow.
#include <gtest/gtest.h>

#include <algorithm>

#include "fighter/FighterBout.h"
#include "platform/BoundAction.h"

namespace arvex::test {
namespace {

class InputToMoves : public FighterBout {};

TEST_F(InputToMoves, HoldingDownCrouchesAndLettingGoStands) {
    StartFight();
    HoldAxis(1, InputType::VerticalAxis, -1);
    game.RunFrames(kFramesUntilSeen);
    EXPECT_EQ(p1->currentState, FighterState::Crouch);
    EXPECT_TRUE(p1->MoveSet()->IsAnimationPlaying("crouching"));
    EXPECT_EQ(Reference(1, InputType::VerticalAxis).engineRelatedButton, CommandInput::Down);

    Release(1, InputType::VerticalAxis);
    game.RunFrames(kFramesUntilSeen);
    EXPECT_EQ(p1->currentState, FighterState::Stand);
    EXPECT_FLOAT_EQ(Reference(1, InputType::VerticalAxis).heldDown, 0);
}

// Directions are relative to the opponent: right is forward for the fighter on the left.
struct WalkCase {
    int player;
    float axis;
    CommandInput direction;
    bool readyToBlock;  // holding back raises the block with HoldBack
};

class Walking : public FighterBout, public testing::WithParamInterface<WalkCase> {};

TEST_P(Walking, TowardOrAwayFromTheOpponent) {
    const WalkCase& c = GetParam();
    StartFight();
    PlimControlsScript* fighter = c.player == 1 ? p1 : p2;
    HoldAxis(c.player, InputType::HorizontalAxis, c.axis);
    game.RunFrames(kFramesUntilSeen);
    EXPECT_EQ(Reference(c.player, InputType::HorizontalAxis).engineRelatedButton, c.direction);
    EXPECT_FLOAT_EQ(fighter->Physics()->moveDirection, c.axis);
    EXPECT_EQ(fighter->potentialBlock, c.readyToBlock);
    EXPECT_FALSE(fighter->currentMove);
}

INSTANTIATE_TEST_SUITE_P(BothSides, Walking,
                         testing::Values(WalkCase{1, 1, CommandInput::Foward, false}, WalkCase{1, -1, CommandInput::Back, true},
                                         WalkCase{2, 1, CommandInput::Back, true}, WalkCase{2, -1, CommandInput::Foward, false}));

TEST_F(InputToMoves, PushingUpTakesOffAndQueuesTheJump) {
    StartFight();
    HoldAxis(1, InputType::VerticalAxis, 1);
    game.RunFrames(kFramesUntilSeen);
    PlimPhysicsScript* physics = p1->Physics();
    EXPECT_TRUE(physics->isTakingOff);
    EXPECT_TRUE(p1->MoveSet()->IsAnimationPlaying("takeOff"));
    EXPECT_TRUE(PlimArvex::FindDelaySynchronizedAction(platform::BoundAction::Bind(physics, &PlimPhysicsScript::Jump)));
}

// With TapForward, a fresh tap toward the opponent opens the parry window, which then runs down.
TEST_F(InputToMoves, TappingForwardOpensTheParryWindow) {
    StartFight();
    HoldAxis(1, InputType::HorizontalAxis, 1);
    game.RunFrames(kFramesUntilSeen);
    const float step = 1.0f / 60;
    EXPECT_NEAR(p1->potentialParry, 0.2f - step, 1e-5f);
    game.RunFrames(1);
    EXPECT_NEAR(p1->potentialParry, 0.2f - 2 * step, 1e-5f);  // held on, it is not reopened
}

TEST_F(InputToMoves, APressedButtonStartsItsMove) {
    StartFight();
    Tap(1, CommandInput::Button1);
    game.RunFrames(kFramesUntilSeen - 1);
    EXPECT_TRUE(p1->storedMove);  // the press stores the move; the next step starts it
    game.RunFrames(1);
    ASSERT_TRUE(p1->currentMove);
    EXPECT_EQ(p1->currentMove->name, "jab");
    EXPECT_EQ(p1->currentMove->currentFrame, 1);
}

// Before the fight starts the inputs are locked but movement is allowed: walking works, buttons don't.
TEST_F(InputToMoves, LockedInputsStillWalkButPressNothing) {
    StartAndPlayIntros();
    ASSERT_TRUE(config->lockInputs);
    HoldAxis(1, InputType::HorizontalAxis, 1);
    HoldButton(1, CommandInput::Button3);
    game.RunFrames(kFramesUntilSeen + 1);
    EXPECT_TRUE(p1->Physics()->IsMoving());
    EXPECT_FALSE(p1->currentMove);
    EXPECT_FALSE(p1->storedMove);
}

// A move waiting in the buffer while a jab runs; the jab's only window (frames 6 to 9, opened two
// frames early by the buffer) lists the jab itself.
struct BufferCase {
    ExecutionBufferType bufferType;
    const char* waiting;
    const char* startsAfterFrame4;  // null: dropped, and the jab plays on
};

class ExecutionBuffer : public FighterBout, public testing::WithParamInterface<BufferCase> {};

TEST_P(ExecutionBuffer, StartsWhatTheRunningMoveAllows) {
    const BufferCase& c = GetParam();
    StartFight();
    config->executionBufferType = c.bufferType;
    p1->CastMove(Move("fighter/moves/jab.json"), true);
    game.RunFrames(2);
    p1->CastMove(Move(c.waiting));  // into the buffer
    const MoveInstance* jab = p1->currentMove.get();
    int lastJabFrame = 0;
    while (p1->currentMove.get() == jab && lastJabFrame < 20) {
        lastJabFrame = jab->currentFrame;
        game.RunFrames(1);
    }
    if (c.startsAfterFrame4) {
        EXPECT_EQ(lastJabFrame, 4);
        ASSERT_TRUE(p1->currentMove);
        EXPECT_EQ(p1->currentMove->name, c.startsAfterFrame4);
        // A link's next move starts at its startup frame, 1 here: it counts from 0.
        EXPECT_EQ(p1->currentMove->currentFrame, 1);
    } else {
        EXPECT_EQ(lastJabFrame, 11);  // played to its end
        EXPECT_FALSE(p1->storedMove);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ExecutionBuffer,
    testing::Values(BufferCase{ExecutionBufferType::OnlyMoveLinks, "fighter/moves/jab.json", "jab"},
                    BufferCase{ExecutionBufferType::OnlyMoveLinks, "fighter/moves/rising.json", nullptr},
                    BufferCase{ExecutionBufferType::AnyMove, "fighter/moves/rising.json", "rising"},
                    BufferCase{ExecutionBufferType::NoBuffer, "fighter/moves/rising.json", nullptr}));

// Button 1 casts the jab and buttons 1 and 2 together the grab. A second button pressed within the
// plinking delay of the first counts as pressed with it: the grab takes the place of the jab the
// first press stored, or cuts it once it runs. Three steps of hold are three steps, however the
// step times add up.
TEST_F(InputToMoves, ASecondButtonWithinThePlinkingDelayJoinsTheFirst) {
    const struct {
        int stepsBetween;
        int plinkingDelay;
        std::vector<std::string> played;
        int jabFrames;  // how far the jab got
    } cases[] = {{0, 1, {"grab"}, 0}, {1, 2, {"grab"}, 0}, {1, 1, {"jab"}, 11}, {2, 3, {"jab", "grab"}, 1}, {2, 2, {"jab"}, 11}};
    StartFight();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stepsBetween) + " steps apart, delay " + std::to_string(c.plinkingDelay));
        config->plinkingDelay = c.plinkingDelay;
        std::vector<std::string> played;
        int jabFrames = 0;
        const auto record = [&] {
            if (!p1->currentMove) return;
            if (played.empty() || played.back() != p1->currentMove->name) played.push_back(p1->currentMove->name);
            if (p1->currentMove->name == "jab") jabFrames = std::max(jabFrames, p1->currentMove->currentFrame.get());
        };
        HoldButton(1, CommandInput::Button1);
        for (int step = 0; step < c.stepsBetween; ++step, record()) game.RunFrames(1);
        HoldButton(1, CommandInput::Button2);
        for (int step = 0; step < 14; ++step, record()) game.RunFrames(1);
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(jabFrames, c.jabFrames);
        Release(1, InputType::Button, CommandInput::Button1);
        Release(1, InputType::Button, CommandInput::Button2);
        game.RunFrames(kFramesUntilSeen);
        for (int step = 0; step < 60 && (p1->currentMove || p1->storedMove); ++step) game.RunFrames(1);
        ASSERT_FALSE(p1->currentMove);
    }
}

// Without a running move, what is buffered starts in the next step whatever the buffer kind.
TEST_F(InputToMoves, AMoveBufferedWhileIdleStartsAtOnce) {
    StartFight();
    config->executionBufferType = ExecutionBufferType::NoBuffer;
    p1->CastMove(Move("fighter/moves/rising.json"));
    game.RunFrames(1);
    ASSERT_TRUE(p1->currentMove);
    EXPECT_EQ(p1->currentMove->name, "rising");
    EXPECT_FALSE(p1->storedMove);
}

}  // namespace
}  // namespace arvex::test
