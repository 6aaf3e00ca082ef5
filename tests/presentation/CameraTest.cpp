// The fight camera stepped by the running manager: framing two fighters, zoom and stage limits,
// scripted camera moves and their release.
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "presentation/PlimCameraScript.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

constexpr glm::vec3 kInitialDistance{0, 5, -46};
constexpr glm::vec3 kInitialRotation{10, 0, 0};
constexpr float kInitialFieldOfView = 40;
// After 150 steps (2/3)^150 of the distance is left, far below the 1e-3 tolerance used here.
constexpr int kSettle = 150;  // steps for the smoothing (a third of the way a step) to arrive

// A failure is reported at this line, not at the caller's, so looped cases need a SCOPED_TRACE to
// be told apart.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << glm::to_string(actual) << " expected " << glm::to_string(expected);
}

// Two fighters ten units apart on a stage from -38 to 38, with the game's default camera limits.
class FightCamera : public ::testing::Test {
protected:
    void SetUp() override {
        auto config = std::make_shared<PlimGlobalInfo>();
        CameraOptions options;
        options.initialDistance = kInitialDistance;
        options.initialRotation = kInitialRotation;
        options.initialFieldOfView = kInitialFieldOfView;
        config->cameraOptions = options;
        config->stages.push_back(StageOptions{});
        // The selection is given a pointer into the vector, so the stage is added first; adding
        // more stages later could move it.
        config->selectedStage.Select(&config->stages.front());
        harness.Boot(config);

        platform::SceneObject* game = platform::Scene::CreateObject("Game");
        light = platform::Scene::CreateObject("Player Light", &game->transform())->AddComponent<platform::Light>();
        // The camera is added before the players exist; they are created and placed below, and the
        // frame at the end is the first to step it with both in position.
        camera = game->AddComponent<PlimCameraScript>();
        PlimArvex::cameraScript = camera;
        p1 = &platform::Scene::CreateObject("Player1", &game->transform())->transform();
        p2 = &platform::Scene::CreateObject("Player2", &game->transform())->transform();
        Place(-5, 5);  // as the fighters place themselves, after the camera's own start
        harness.RunFrames(1);
    }

    void Place(float x1, float x2, float y1 = 0, float y2 = 0) {
        p1->SetPosition({x1, y1, 0});
        p2->SetPosition({x2, y2, 0});
    }
    // Gives the live configuration, so a change made in the middle of a test applies to the steps
    // that follow.
    CameraOptions& options() { return *PlimArvex::config->cameraOptions; }
    static platform::Transform& view() { return platform::Scene::mainCamera()->transform(); }
    static float fieldOfView() { return platform::Camera::main()->fieldOfView; }

    // Declared first, so it is destroyed after the raw pointers below, which refer to scene
    // objects the fixture does not own.
    GameHarness harness;
    PlimCameraScript* camera = nullptr;
    platform::Light* light = nullptr;
    platform::Transform* p1 = nullptr;
    platform::Transform* p2 = nullptr;
};

TEST_F(FightCamera, StartsAtTheConfiguredPose) {
    // The reference spacing is that of the fighters in SetUp, from -5 to 5; zoom is measured
    // against it.
    EXPECT_FLOAT_EQ(camera->standardDistance, 10);
    EXPECT_FALSE(PlimArvex::freeCamera);
    EXPECT_FALSE(light->enabled) << "the player light shines only in free mode";
    // One framing step from the reset pose: a third of the way to a goal that is the reset pose.
    ExpectNear(view().position(), kInitialDistance);
    EXPECT_TRUE(platform::RotationsEqual(view().localRotation(), platform::Euler(kInitialRotation)));
    EXPECT_FLOAT_EQ(fieldOfView(), kInitialFieldOfView);
}

// The camera backs away by as much as the fighters' distance exceeds 10: a gap of 15 gives z = -46
// - 5 = -51. A gap of 20 would give -56 but is held at -54, and a gap of 2 gives -38. Height
// counts in the gap too, so fighters 10 apart with one 4 up are sqrt(116), about 10.77, apart.
TEST_F(FightCamera, FramesTheFightersWithinZoomAndStageLimits) {
    struct Case {
        const char* name;
        float x1, x2, y1, y2;
        bool followJumping;
        float leftBoundary, rightBoundary;
        // Height is 5 plus the fighters' mean height, or plus the higher fighter's when the camera
        // follows jumps: with one at 4 and one at 0 that is 7 or 9.
        glm::vec3 expected;
    };
    // Sideways the camera aims at the fighters' middle but stays 8 inside each boundary. Fighters
    // at -38 and -28 have their middle at -33, which is held to -38 + 8 = -30; at 10 and 20 the
    // middle 15 is held to 20 - 8 = 12. On a stage from -5 to 5 the two margins cross, so the
    // camera takes the stage's middle, 0, not the fighters' 2.
    const Case cases[] = {
        {"start distance", -5, 5, 0, 0, false, -38, 38, {0, 5, -46}},
        {"five farther apart", -8, 7, 0, 0, false, -38, 38, {-0.5f, 5, -51}},
        {"ten farther: the far zoom limit", -10, 10, 0, 0, false, -38, 38, {0, 5, -54}},
        {"close together: the near zoom limit", -1, 1, 0, 0, false, -38, 38, {0, 5, -38}},
        {"by the left boundary", -38, -28, 0, 0, false, -38, 38, {-30, 5, -46}},
        {"by the right boundary of a small stage", 10, 20, 0, 0, false, -20, 20, {12, 5, -46}},
        {"a stage narrower than the margins", -3, 7, 0, 0, false, -5, 5, {0, 5, -46}},
        {"one fighter up, camera stays", -5, 5, 4, 0, false, -38, 38, {0, 7, -46 - (glm::sqrt(116.0f) - 10)}},
        {"one fighter up, camera follows", -5, 5, 4, 0, true, -38, 38, {0, 9, -46 - (glm::sqrt(116.0f) - 10)}},
    };
    StageOptions& stage = PlimArvex::config->stages.front();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        options().followJumpingCharacter = c.followJumping;
        stage.leftBoundary = c.leftBoundary;
        stage.rightBoundary = c.rightBoundary;
        Place(c.x1, c.x2, c.y1, c.y2);
        // The camera is not reset between cases; each one settles from the pose the last one
        // reached.
        harness.RunFrames(kSettle);
        ExpectNear(view().position(), c.expected);
    }
}

TEST_F(FightCamera, ACameraMoveTakesOverUntilReleasedThenFramingReturns) {
    // Set by hand so that the check after ReleaseCam shows the release clearing it.
    camera->cinematicFreeze = true;
    camera->MoveCameraToLocation({2, 3, -12}, {0, 30, 0}, 20, 1, "Player1");
    EXPECT_TRUE(PlimArvex::freeCamera);
    EXPECT_FALSE(PlimArvex::normalizedCam);
    EXPECT_EQ(camera->GetCameraOwner(), "Player1");
    EXPECT_TRUE(light->enabled);

    // Free mode covers 1.8 / 60 of the way a step at speed 1.
    harness.RunFrames(1);
    EXPECT_NEAR(fieldOfView(), 40 - 20 * 0.03f, 1e-4f);
    // Free mode is much slower than framing: at 0.03 a step, 150 steps would leave about 1% of the
    // way, too much for the tolerances below, while 900 leave practically nothing.
    harness.RunFrames(900);
    ExpectNear(view().localPosition(), {2, 3, -12});
    EXPECT_TRUE(platform::RotationsEqual(view().localRotation(), platform::Euler(0, 30, 0)));
    EXPECT_NEAR(fieldOfView(), 20, 1e-3f);
    EXPECT_FALSE(PlimArvex::normalizedCam);

    // Switched off so that the release has to turn it back on.
    platform::Camera::main()->enabled = false;
    camera->ReleaseCam();
    EXPECT_FALSE(PlimArvex::freeCamera);
    EXPECT_FALSE(camera->cinematicFreeze);
    EXPECT_EQ(camera->GetCameraOwner(), "");
    EXPECT_TRUE(platform::Camera::main()->enabled);
    EXPECT_FALSE(PlimArvex::normalizedCam) << "normal framing, not the release, decides the camera is back";

    harness.RunFrames(kSettle);
    EXPECT_TRUE(PlimArvex::normalizedCam);
    EXPECT_FALSE(light->enabled);
    ExpectNear(view().position(), kInitialDistance);
    EXPECT_NEAR(fieldOfView(), kInitialFieldOfView, 1e-3f);
}

TEST_F(FightCamera, AMoveReleasedAtOnceLeavesTheCameraUnnormalisedUntilItTurnsBack) {
    // No step runs between the move and its release, so the requested quarter turn is dropped
    // before it begins.
    camera->MoveCameraToLocation({0, 0, 0}, {0, 90, 0}, 20, 1, "Player2");
    camera->ReleaseCam();
    harness.RunFrames(1);
    EXPECT_TRUE(PlimArvex::normalizedCam) << "the rotation never left, so one step finds it back";

    // Turning the view by hand puts it a real quarter turn away; one smoothing step covers only
    // part of that, so the flag stays false until the rotation has come back.
    view().SetLocalRotation(platform::Euler(0, 90, 0));
    camera->MoveCameraToLocation({0, 0, 0}, {0, 90, 0}, 20, 1, "Player2");
    camera->ReleaseCam();
    harness.RunFrames(1);
    EXPECT_FALSE(PlimArvex::normalizedCam);
    harness.RunFrames(kSettle);
    EXPECT_TRUE(PlimArvex::normalizedCam);
}

TEST_F(FightCamera, AKilledCameraMovesNoMore) {
    harness.RunFrames(kSettle);
    const glm::vec3 held = view().position();
    camera->killCamMove = true;
    // Both ways of moving are tried: the scripted move here, then framing after the release. The
    // fighters, now 20 apart around x -10, would otherwise draw the camera to another place.
    camera->MoveCameraToLocation({2, 3, -12}, {0, 30, 0}, 20, 1, "Player1");
    Place(-20, 0);
    harness.RunFrames(30);
    camera->ReleaseCam();
    harness.RunFrames(30);
    ExpectNear(view().position(), held);
    EXPECT_FLOAT_EQ(fieldOfView(), kInitialFieldOfView);
}

TEST_F(FightCamera, LookAtAimsAboveTheMiddleAfterTheRotationSettles) {
    options().enableLookAt = true;
    Place(-6, 2, 2, 0);
    harness.RunFrames(kSettle);
    // The fighters at (-6, 2) and (2, 0) have their middle at (-2, 1), and the aim is heightOffSet
    // above it.
    const glm::vec3 target{-2, 1 + options().heightOffSet, 0};
    const glm::vec3 toward = glm::normalize(target - view().position());
    // A dot product above 1 - 1e-5 allows about a quarter of a degree between the two directions.
    EXPECT_GT(glm::dot(view().forward(), toward), 1 - 1e-5f);
}

TEST_F(FightCamera, ResetPutsAParentedCameraAtTheConfiguredWorldPosition) {
    platform::SceneObject* rig = platform::Scene::CreateObject("Camera Parent");
    rig->transform().SetPosition({3, 0, 1});
    // Under a rig at (3, 0, 1) the configured position written as a local one would land at (3, 5,
    // -45), so the reset must set the world position. It is read back without a frame in between.
    view().SetParent(&rig->transform());
    camera->ResetCam();
    ExpectNear(view().position(), kInitialDistance);
    EXPECT_FLOAT_EQ(fieldOfView(), kInitialFieldOfView);
}

TEST(FightCameraHelpers, RelativePositionReadsAlongUnitAxesOfATurnedScaledTransform) {
    // This test has no fixture, so it clears the engine itself, here and again at the end.
    platform::Engine::Reset();
    platform::Transform& marker = platform::Scene::CreateObject("marker")->transform();
    marker.SetPosition({1, 2, 3});
    marker.SetLocalRotation(platform::Euler(0, 90, 0));
    // The scale must not enter the result. The point lies (4, 1, -3) from the marker, which reads
    // as 3 right, 1 up and 4 forward; a full inverse transform would halve these to (1.5, 0.5, 2).
    marker.SetLocalScale({2, 2, 2});
    // Turned a quarter about y, the marker faces +x and its right points to -z.
    ExpectNear(PlimCameraScript::GetRelativePosition(marker, {1 + 4, 2 + 1, 3 - 3}), {3, 1, 4});
    platform::Engine::Reset();
}

}  // namespace
}  // namespace arvex::test
