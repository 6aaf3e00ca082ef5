// Facing and the hit pause: who drops block readiness when the sides switch, a legacy model's
// mirroring, the shake ranges, and a scripted camera holding both fighters past a hit pause.
#include <gtest/gtest.h>

#include "combat/PhysicsBout.h"
#include "platform/Scene.h"

namespace arvex::test {
namespace {

using Facing = PhysicsBout;

// A mirror of -1 means standing on the left and 1 on the right. Player 1 goes from -1 to 1 and
// stays ready to block; player 2 ends at 7 with player 1 at 8, turns to -1 and loses readiness.
TEST_F(Facing, OnlyCrossingFromRightToLeftDropsTheBlockReadiness) {
    StartApart();
    p1->potentialBlock = p2->potentialBlock = true;
    Place(p1, {6, 0, 0});  // player 1 crosses to the right
    p1->CheckMirror(100, false);
    EXPECT_EQ(p1->mirror, 1);
    EXPECT_TRUE(p1->potentialBlock);
    Place(p2, {7, 0, 0});
    Place(p1, {8, 0, 0});
    p2->CheckMirror(100, false);  // player 2 is now left of player 1
    EXPECT_EQ(p2->mirror, -1);
    EXPECT_FALSE(p2->potentialBlock);
    EXPECT_FLOAT_EQ(p2->facingAngle(), -p1->facingAngle());
}

TEST_F(Facing, JumpingOverTheOpponentTurnsOnlyAfterLanding) {
    StartApart();
    PlimPhysicsScript& physics = *p1->Physics();
    // With almost no weight the jump lasts well beyond the five frames run below, so the unchanged
    // side is seen in mid-air.
    physics.ApplyNewWeight(1e-4f);  // a long, slow arc
    physics.Jump();
    Place(p1, {6, Y(p1), 0});
    game.RunFrames(5);
    EXPECT_EQ(p1->mirror, -1);
    physics.ForceGrounded();
    game.RunFrames(2);
    EXPECT_EQ(p1->mirror, 1);
}

TEST_F(Facing, ALegacyModelMirroredTwiceIsBackToItsScale) {
    StartApart();
    p1->myInfo->animationType = AnimationType::Legacy;
    platform::Transform& model = p1->character->transform();
    const float scale = model.localScale().x;
    // For a legacy model each forced call negates the x scale, even with the same argument, so two
    // calls cancel out.
    p1->ForceMirror(true);
    EXPECT_FLOAT_EQ(model.localScale().x, -scale);
    p1->ForceMirror(true);
    EXPECT_FLOAT_EQ(model.localScale().x, scale);
}

TEST_F(Facing, ShakesStayInsideTheirRanges) {
    StartApart();
    platform::SceneObject* camera = platform::Scene::CreateObject("Main Camera");
    platform::Scene::SetMainCamera(camera);
    p1->shakeDensity = 0.8f;
    for (int sample = 0; sample < 200; ++sample) {
        p1->ShakeCharacter();
        const float offset = p1->character->transform().localPosition().x;
        // At a density of 0.8 the bounds are -0.1 and 0.2 times the density: -0.08 and 0.16.
        EXPECT_GE(offset, -0.08f - 1e-6f);
        EXPECT_LE(offset, 0.16f + 1e-6f);
        // Starting from the origin each time makes the position read afterwards the offset of a
        // single shake.
        camera->transform().SetPosition({0, 0, 0});
        p1->ShakeCamera();
        const glm::vec3 moved = camera->transform().position();
        EXPECT_LE(std::abs(moved.x), 0.16f + 1e-6f);
        EXPECT_EQ(moved.x, moved.y);
    }
}

TEST_F(Facing, AScriptedCameraHoldsBothFightersUntilItsOwnerReleasesIt) {
    StartApart();
    PlimCameraScript& camera = *PlimArvex::cameraScript;
    camera.cinematicFreeze = true;
    camera.cameraOwner = "Player1";
    p2->Physics()->freeze = true;
    p1->HitPause(0.5f);
    EXPECT_TRUE(p1->Physics()->freeze);
    // The end of the hit pause does not unfreeze player 1 while the cinematic freeze is on; only
    // the release by the owner, Player1, frees both fighters.
    p1->HitUnpause();
    EXPECT_TRUE(p1->Physics()->freeze);
    p2->ReleaseCamera();  // not the owner
    EXPECT_TRUE(p1->Physics()->freeze);
    p1->ReleaseCamera();
    EXPECT_FALSE(p1->Physics()->freeze);
    EXPECT_FALSE(p2->Physics()->freeze);
}

}  // namespace
}  // namespace arvex::test
