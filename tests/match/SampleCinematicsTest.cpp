// The sample battle with both seats held still: each character's super takes the fight camera and
// gives it back (at the move's end, at the camera move's duration, when the round ends mid-move)
// with nobody left frozen; Vela, on the legacy clip player, lies out a knock-down on its own clip;
// heads follow the opponent; hit sparks clear themselves away.
#include <gtest/gtest.h>

#include <string>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "input/PlimArvexController.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "presentation/LegacyControl.h"
#include "presentation/PlimCameraScript.h"
#include "presentation/PlimHeadLookScript.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"
#include "support/game/SampleSupers.h"

namespace arvex::test {
namespace {

class SampleCinematics : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
        ASSERT_TRUE(config);
        game.Boot(config);
        // The loaded battle is CPU against CPU. Each seat gets scripted input and is taken off the
        // CPU, so neither fighter acts unless a test makes it.
        for (int player : {1, 2}) {
            game.Script(player);
            PlimArvex::GetController(player)->isCPU = false;
        }
        // Runs the opening until inputs are unlocked and player 1's fighter exists. The limit of
        // 1200 frames turns a fight that never starts into a failure instead of an endless loop.
        for (int frame = 0; frame < 1200 && (PlimArvex::config->lockInputs || !Fighter(1)); ++frame) game.RunFrames(1);
        ASSERT_FALSE(PlimArvex::config->lockInputs) << "the fight never started";
        camera = PlimArvex::cameraScript.get();
        ASSERT_TRUE(camera);
    }

    static PlimControlsScript* Fighter(int player) { return PlimArvex::GetControlsScript(player); }

    // A fatal assertion in a helper leaves only the helper, so the calling test carries on after a
    // failed cast and its later checks fail too.
    static void CastSuper(int player) { ASSERT_TRUE(CastSampleSuper(player)) << SampleSuperOf(player) << " did not start"; }

    bool NobodyFrozen() const { return !Fighter(1)->Physics()->freeze && !Fighter(2)->Physics()->freeze; }
    bool CameraReleased() const {
        // Released means all four together: no owner, framing no longer free, no cinematic freeze,
        // and the main camera back at the root of the scene. A camera left parented would go on
        // following the object it was attached to.
        return camera->cameraOwner.empty() && !PlimArvex::freeCamera && !camera->cinematicFreeze &&
               platform::Scene::mainCamera()->transform().parent() == nullptr;
    }
    // Steps until the player's super is over, at most `limit`; the steps it took.
    int RunOutTheMove(int player, int limit = 200) {
        for (int step = 1; step <= limit; ++step) {
            game.RunFrames(1);
            if (!Fighter(player)->currentMove) return step;
        }
        // Still in the move after the limit. Callers compare the result with a positive number, so
        // this fails their check.
        return -1;
    }

    GameHarness game{SourceDir() / "assets"};
    PlimCameraScript* camera = nullptr;
};

TEST_F(SampleCinematics, BrannsSuperSwingsTheCameraInHoldsBothFightersAndLetsGoAtItsDuration) {
    // A copy taken before the cast, as the reference for how far the super moves the camera.
    const glm::vec3 framed = platform::Scene::mainCamera()->transform().position();
    CastSuper(1);
    game.RunFrames(2);
    EXPECT_EQ(camera->cameraOwner, "Player1");
    EXPECT_TRUE(PlimArvex::freeCamera);
    EXPECT_TRUE(camera->cinematicFreeze);
    EXPECT_TRUE(Fighter(1)->Physics()->freeze && Fighter(2)->Physics()->freeze);
    EXPECT_FLOAT_EQ(Fighter(2)->MoveSet()->GetAnimationSpeed(), 0.2f) << "the opponent slows to a fifth";
    game.RunFrames(10);
    EXPECT_GT(glm::distance(platform::Scene::mainCamera()->transform().position(), framed), 3.0f)
        << "the camera has left its fight framing";

    // The camera move lasts 0.3 s of a one-second move: it lets go with the move still running.
    game.RunFrames(8);
    EXPECT_TRUE(Fighter(1)->currentMove);
    EXPECT_TRUE(CameraReleased());
    EXPECT_TRUE(NobodyFrozen());
    EXPECT_FLOAT_EQ(Fighter(2)->MoveSet()->GetAnimationSpeed(), 1.0f) << "the opponent's speed is given back";
    // Lets the rest of the move play out, to show that its end does not take the camera again.
    EXPECT_GT(RunOutTheMove(1), 0);
    EXPECT_TRUE(CameraReleased());
}

TEST_F(SampleCinematics, VelasSuperOwnsTheCameraWithItsFlareUntilTheMoveEnds) {
    CastSuper(2);
    game.RunFrames(2);
    EXPECT_EQ(camera->cameraOwner, "Player2");
    EXPECT_FALSE(PlimArvex::freeCamera) << "a template cinematic leaves the framing to its template";
    EXPECT_TRUE(platform::Scene::Find("Storm Flare"));
    // More than thirty further steps pass before the move ends, so this super holds the camera far
    // longer than Brann's does.
    EXPECT_GT(RunOutTheMove(2), 30);
    // The release is checked one step after the move has ended, which gives the camera and the
    // flare time to go.
    game.RunFrames(1);
    EXPECT_TRUE(CameraReleased());
    EXPECT_FALSE(platform::Scene::Find("Storm Flare")) << "the flare goes with the release";
    EXPECT_TRUE(NobodyFrozen());
}

TEST_F(SampleCinematics, ARoundEndingMidSuperLeavesNoCameraOwnedAndNobodyFrozen) {
    // Each player casts in turn, so the release is checked for Brann's free camera as well as for
    // Vela's template cinematic.
    for (int player : {1, 2}) {
        SCOPED_TRACE(player);
        CastSuper(player);
        game.RunFrames(2);
        EXPECT_FALSE(camera->cameraOwner.empty());
        // 3 - player is the opponent: 2 for player 1 and 1 for player 2. No frame runs between
        // this call and the checks, so ending the round must itself return the camera, unfreeze
        // both fighters and stop the winner's move.
        Fighter(3 - player)->EndRound();  // as time over does on the loser
        EXPECT_TRUE(CameraReleased());
        EXPECT_TRUE(NobodyFrozen());
        EXPECT_FALSE(Fighter(player)->currentMove);
        game.RunFrames(1);
    }
}

TEST_F(SampleCinematics, TheLegacyFighterLiesOutAKnockDownOnItsOwnClip) {
    PlimControlsScript* vela = Fighter(2);
    ASSERT_EQ(vela->myInfo->animationType, AnimationType::Legacy);
    ASSERT_TRUE(vela->MoveSet()->LegacyControl());
    Hit sweep;
    // Borrows the first hit of player 1's own sweep, so the knock-down uses the sample's real
    // data.
    for (const auto& move : Fighter(1)->myInfo->moves[0].attackMoves)
        if (move->moveName == "sweep") sweep = move->hits.front();
    // Applied directly, without an attack being played, with the point of impact one unit above
    // her position.
    vela->GetHit(sweep, 10, vela->transform()->position() + glm::vec3(0, 1, 0));
    const std::string clip = "getHitSweep";
    ASSERT_TRUE(vela->MoveSet()->IsAnimationPlaying(clip));

    // Down until she stands up: the knock-down clip plays through on its own time, rests on its
    // last pose, and idle never takes over (its fade-out aside).
    float position = vela->MoveSet()->GetCurrentClipPosition();
    int steps = 0, clipSteps = 0;
    for (; steps < 400 && !vela->MoveSet()->IsAnimationPlaying("standUp"); ++steps) {
        game.RunFrames(1);
        // The first eleven steps are let off, because idle is still fading out under the new clip.
        if (steps > 10) {
            EXPECT_FALSE(vela->MoveSet()->IsAnimationPlaying("idle")) << "step " << steps;
        }
        // Steps after the clip has stopped count towards steps but not clipSteps. The difference
        // is the time she lies still before standing up.
        if (!vela->MoveSet()->IsAnimationPlaying(clip)) continue;
        ++clipSteps;
        // The position may stay the same but not fall, which would mean that the clip had
        // restarted or looped.
        EXPECT_GE(vela->MoveSet()->GetCurrentClipPosition(), position) << "step " << steps;
        position = vela->MoveSet()->GetCurrentClipPosition();
    }
    EXPECT_GT(clipSteps, 30);
    EXPECT_GT(position, 0.9f) << "the clip played on to its end";
    EXPECT_GT(steps, clipSteps) << "then she lay on its last pose";
    EXPECT_TRUE(vela->MoveSet()->IsAnimationPlaying("standUp"));
}

TEST_F(SampleCinematics, HeadsFollowTheOpponentAndSwitchOffWithTheirMoves) {
    for (int player : {1, 2}) {
        PlimControlsScript* fighter = Fighter(player);
        auto* headLook = fighter->character->GetComponent<PlimHeadLookScript>();
        ASSERT_TRUE(headLook) << player;
        // The distance has some slack because the target was taken during the step and the head
        // may have moved since.
        EXPECT_LT(glm::distance(headLook->target, fighter->opControlsScript->HitBoxes()->GetPosition(BodyPart::head)), 0.5f)
            << "the opponent's head, as it stood in the step";
        EXPECT_TRUE(headLook->segments.front().lastTransform);
        fighter->ToggleHeadLook(false);
        EXPECT_FALSE(headLook->enabled);
        fighter->ToggleHeadLook(true);
        EXPECT_TRUE(headLook->enabled);
    }
}

TEST_F(SampleCinematics, HitSparksClearThemselvesAway) {
    platform::SceneObject* spark = platform::Scene::Instantiate("templates/hit-spark.json", glm::vec3(0, 2, 0), glm::quat(1, 0, 0, 0));
    ASSERT_TRUE(spark);
    // The handle turns false once the object is destroyed, whereas the raw pointer would dangle
    // and could not be asked.
    const platform::Ref<platform::SceneObject> handle = spark;
    // Still there after 11 steps and gone after 13, so the two checks enclose the moment of
    // removal without fixing it to one exact step.
    game.RunFrames(11);
    EXPECT_TRUE(handle);
    game.RunFrames(2);
    EXPECT_FALSE(handle) << "gone a fifth of a second after it appeared";
}

}  // namespace
}  // namespace arvex::test
