// Copies of characters and moves are what the fighters play: authored values and shared
// references come across, the states of an execution start fresh, measurements come across.
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "content/CharacterRecords.h"
#include "content/MoveRecords.h"

namespace arvex {
namespace {

// A move as it stands midway through an execution: every run-time value moved off its default.
PlimMoveInfo PlayedMove(const PlimMoveInfo* throwTarget) {
    PlimMoveInfo move;
    move.moveName = "grab";
    move.currentFrame = 7;
    move.currentTick = 7.5f;
    move.cancelable = true;
    move.hitConfirmOnStrike = true;
    move.standUpOptions = StandUpOptions::SweepClip;
    move.currentFrameData = FramePhase::ActiveFrames;

    Hit hit;
    hit.hitConfirmType = HitConfirmType::Throw;
    hit.throwMove = DataRef<PlimMoveInfo>("moves/slam.json", throwTarget);
    hit.hurtBoxes.resize(2);
    hit.hurtBoxes[1].radius = 1.5f;
    hit.hurtBoxes[1].position = glm::vec3(1, 2, 3);
    move.hits.push_back(hit);
    move.hits.back().disabled = true;

    move.particleEffects.emplace_back().casted = true;
    move.appliedForces.emplace_back().casted = true;
    move.slowMoEffects.emplace_back().casted = true;
    move.soundEffects.emplace_back().casted = true;
    move.inGameAlert.emplace_back().casted = true;
    move.stanceChanges.emplace_back().casted = true;
    move.opponentOverride.emplace_back().casted = true;
    auto& camera = move.cameraMovements.emplace_back();
    camera.casted = true;
    camera.over = true;
    camera.time = 0.5f;
    auto& projectile = move.projectiles.emplace_back();
    projectile.casted = true;
    projectile.opGaugeGainOnParry = 4;
    projectile.hitBox.hide = true;
    projectile.hitBox.state = 1;
    move.armorOptions.hitAbsorption = 1;  // authored count, already spent once on this copy
    return move;
}

// A value comes out of a record as itself, never as a copy of its wrapper, which could come out
// restarted: `auto frame = move.currentFrame` does not compile.
static_assert(!std::is_convertible_v<const RunTime<int>&, RunTime<int>>);
static_assert(std::is_convertible_v<const RunTime<int>&, int>);

TEST(RecordCopyTest, MoveCopyStartsEveryExecutionStateFreshAndKeepsMeasurements) {
    const PlimMoveInfo slam;
    const PlimMoveInfo played = PlayedMove(&slam);
    const PlimMoveInfo copy = played;

    EXPECT_EQ(copy.currentFrame, 0);
    EXPECT_EQ(copy.currentTick, 0.0f);
    EXPECT_FALSE(copy.cancelable);
    EXPECT_FALSE(copy.hitConfirmOnStrike);
    EXPECT_EQ(copy.standUpOptions.get(), StandUpOptions::None);
    EXPECT_EQ(copy.currentFrameData.get(), FramePhase::Any);

    ASSERT_EQ(copy.hits.size(), 1u);
    EXPECT_FALSE(copy.hits[0].disabled);
    // Boxes measured in this step stay measured in a copy made for the same step's tests.
    EXPECT_EQ(copy.hits[0].hurtBoxes[1].position.get(), glm::vec3(1, 2, 3));
    EXPECT_FALSE(copy.particleEffects[0].casted);
    EXPECT_FALSE(copy.appliedForces[0].casted);
    EXPECT_FALSE(copy.slowMoEffects[0].casted);
    EXPECT_FALSE(copy.soundEffects[0].casted);
    EXPECT_FALSE(copy.inGameAlert[0].casted);
    EXPECT_FALSE(copy.stanceChanges[0].casted);
    EXPECT_FALSE(copy.opponentOverride[0].casted);
    EXPECT_FALSE(copy.cameraMovements[0].casted);
    EXPECT_FALSE(copy.cameraMovements[0].over);
    EXPECT_EQ(copy.cameraMovements[0].time.get(), 0.0f);
    EXPECT_FALSE(copy.projectiles[0].casted);
    EXPECT_EQ(copy.projectiles[0].opGaugeGainOnParry.get(), 0);
    EXPECT_FALSE(copy.projectiles[0].hitBox.hide);
    EXPECT_EQ(copy.projectiles[0].hitBox.state.get(), 0);
}

TEST(RecordCopyTest, MoveCopyKeepsAuthoredValuesAndSharesReferencedMoves) {
    const PlimMoveInfo slam;
    PlimMoveInfo played = PlayedMove(&slam);
    PlimMoveInfo copy = played;

    EXPECT_EQ(copy.moveName, "grab");
    EXPECT_EQ(copy.armorOptions.hitAbsorption, 1);
    ASSERT_EQ(copy.hits[0].hurtBoxes.size(), 2u);
    EXPECT_EQ(copy.hits[0].hurtBoxes[1].radius, 1.5f);
    EXPECT_EQ(copy.hits[0].throwMove.get(), &slam);

    // The copy's records are its own: spending them leaves the source alone.
    copy.hits[0].hurtBoxes[1].radius = 9;
    copy.hits.clear();
    EXPECT_EQ(played.hits[0].hurtBoxes[1].radius, 1.5f);
}

TEST(RecordCopyTest, CharacterCopyStartsWithFreshLifeGaugeAndStance) {
    PlimCharacterInfo fighter;
    fighter.characterName = "Kira";
    fighter.moves.emplace_back().combatStance = CombatStance::Stance2;
    fighter.currentLifePoints = 250.0f;
    fighter.currentGaugePoints = 40.0f;
    fighter.currentCombatStance = CombatStance::Stance2;

    const PlimCharacterInfo copy = fighter;
    EXPECT_EQ(copy.characterName, "Kira");
    ASSERT_EQ(copy.moves.size(), 1u);
    EXPECT_EQ(copy.moves[0].combatStance, CombatStance::Stance2);
    EXPECT_EQ(copy.currentLifePoints.get(), 0.0f);
    EXPECT_EQ(copy.currentGaugePoints.get(), 0.0f);
    EXPECT_EQ(copy.currentCombatStance.get(), CombatStance::Stance1);
}

}  // namespace
}  // namespace arvex
