// Head look on a small rig held in its pose by a clip component, as a fighter's model is: the
// eased bend toward a target moved around it, up and down as well as sideways, its limits, the
// share per bone, the rest-pose mode, a paused frame, and the pose given back when it is switched
// off.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/animation/LegacyAnimation.h"
#include "presentation/PlimHeadLookScript.h"

namespace arvex {
namespace {

constexpr float kFrame = 1.0f / 60;

class HeadLook : public ::testing::Test {
protected:
    // A figure facing +z: hips, neck one unit up, head one more; a still clip holds the rest pose.
    void SetUp() override {
        platform::Engine::Reset();
        figure = platform::Scene::CreateObject("figure");
        neck = &platform::Scene::CreateObject("neck", &platform::Scene::CreateObject("hips", &figure->transform())->transform())->transform();
        neck->SetLocalPosition({0, 1, 0});
        head = &platform::Scene::CreateObject("head", neck)->transform();
        head->SetLocalPosition({0, 1, 0});
        platform::Scene::CreateObject("nose", head)->transform().SetLocalPosition({0, 0, 1});
        auto keys = std::make_shared<platform::ClipKeys>();
        keys->length = 1;
        auto* clips = figure->AddComponent<platform::LegacyAnimation>();
        clips->wrapMode = platform::WrapMode::Loop;
        clips->AddClip(std::make_shared<platform::AnimationClip>("still", keys), "still");
        clips->Play("still");
        headLook = figure->AddComponent<PlimHeadLookScript>();
        BendingSegment segment;
        segment.firstTransform = neck;
        segment.lastTransform = head;
        segment.thresholdAngleDifference = 10;
        segment.bendingMultiplier = 0.7f;
        segment.maxAngleDifference = 30;
        segment.maxBendingAngle = 80;
        headLook->segments = {segment};
    }
    void TearDown() override { platform::Engine::Reset(); }

    // A target at `degrees` to the figure's left of straight ahead, at the head's height.
    void Aim(float degrees) { headLook->target = head->position() + platform::AngleAxis(degrees, {0, 1, 0}) * glm::vec3(0, 0, 10); }
    // A target straight ahead, `degrees` above the head's height (below when negative).
    void AimUp(float degrees) { headLook->target = head->position() + platform::AngleAxis(-degrees, {1, 0, 0}) * glm::vec3(0, 0, 10); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) platform::Engine::RunFrame(kFrame);
    }
    float AngleH() const { return headLook->segmentStates().front().angleH; }
    static float Yaw(const platform::Transform& bone) {
        const glm::vec3 forward = bone.rotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(forward.x, forward.z));
    }
    float HeadYaw() const { return Yaw(*head); }
    float HeadPitch() const { return glm::degrees(std::asin((head->rotation() * glm::vec3(0, 0, 1)).y)); }

    platform::SceneObject* figure = nullptr;
    platform::Transform* neck = nullptr;
    platform::Transform* head = nullptr;
    PlimHeadLookScript* headLook = nullptr;
};

TEST_F(HeadLook, BendsTowardTheTargetWithinItsLimitsAndEasesIn) {
    const struct {
        float target;
        float multiplier;
        float bend;
    } cases[] = {
        {0, 0.7f, 0},      // straight ahead: nothing to turn
        {30, 0.7f, 14},    // (30 - 10) x 0.7
        {100, 0.7f, 70},   // never more than 30 behind the full angle
        {-30, 0.7f, -14},  // the other side
        {30, -0.7f, -14},  // a negative multiplier bends away
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        SetUp();
        headLook->segments.front().bendingMultiplier = c.multiplier;
        Aim(c.target);
        Frames(2);
        EXPECT_LT(std::abs(AngleH()), std::abs(c.bend) + 1e-3f);
        if (c.bend != 0) {
            EXPECT_LT(std::abs(AngleH()), std::abs(c.bend) * 0.5f) << "it eases in";
        }
        Frames(240);
        EXPECT_NEAR(AngleH(), c.bend, 0.05f);
        // The two bones of the chain share the bend: the head, riding on the neck, turns by all of it.
        EXPECT_NEAR(HeadYaw(), c.bend, 0.5f);
        EXPECT_NEAR(Yaw(*neck), c.bend / 2, 0.5f);
    }
}

TEST_F(HeadLook, LooksUpAtATargetAboveAndDownAtOneBelow) {
    for (const float elevation : {30.0f, -30.0f}) {
        SCOPED_TRACE(elevation);
        SetUp();
        AimUp(elevation);
        Frames(240);
        EXPECT_NEAR(HeadPitch(), elevation > 0 ? 14 : -14, 0.5f) << "(30 - 10) x 0.7, toward the target";
        EXPECT_NEAR(HeadYaw(), 0, 0.5f);
        EXPECT_NEAR(AngleH(), 0, 1e-3f);
    }
}

// The bend is shared in equal parts over the chain's two bones, and no bone ever takes more than
// the whole of it, however large the effect.
TEST_F(HeadLook, EachBoneTakesItsShareOfTheEffectAndNeverMoreThanTheWholeBend) {
    const struct {
        float effect;
        float neck;
        float head;
    } cases[] = {{0.5f, 3.5f, 7}, {3, 14, 28}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.effect);
        SetUp();
        headLook->effect = c.effect;
        Aim(30);
        Frames(240);
        EXPECT_NEAR(Yaw(*neck), c.neck, 0.5f);
        EXPECT_NEAR(HeadYaw(), c.head, 0.5f);
    }
}

// With nothing rewriting the pose, only the rest-pose mode keeps the bends from piling up.
TEST_F(HeadLook, TheRestPoseModeStartsTheChainFromItsRestPoseEveryFrame) {
    for (const bool fromRest : {true, false}) {
        SCOPED_TRACE(fromRest);
        SetUp();
        figure->GetComponent<platform::LegacyAnimation>()->Stop();
        headLook->overrideAnimation = fromRest;
        Aim(30);
        Frames(240);
        if (fromRest) {
            EXPECT_NEAR(HeadYaw(), 14, 0.5f);
            EXPECT_NEAR(Yaw(*neck), 7, 0.5f);
        } else {
            EXPECT_GT(std::abs(HeadYaw()), 20) << "each frame's bend lands on the last";
        }
    }
}

TEST_F(HeadLook, FollowsATargetMovedAroundItAndNeverPilesUp) {
    Aim(30);
    Frames(240);
    const float settled = HeadYaw();
    Frames(30);
    EXPECT_NEAR(HeadYaw(), settled, 1e-3f) << "each frame bends the animated pose afresh";
    Aim(-30);
    Frames(240);
    EXPECT_NEAR(HeadYaw(), -14, 0.5f);
}

TEST_F(HeadLook, APausedFrameMovesNothingAndSwitchedOffThePoseComesBack) {
    Aim(30);
    Frames(240);
    const glm::quat bent = head->rotation();
    const float eased = AngleH();
    platform::Time::SetTimeScale(0);
    Aim(-60);
    Frames(5);
    EXPECT_TRUE(platform::RotationsEqual(head->rotation(), bent));
    EXPECT_FLOAT_EQ(AngleH(), eased);

    platform::Time::SetTimeScale(1);
    headLook->enabled = false;
    Frames(1);
    EXPECT_NEAR(HeadYaw(), 0, 1e-3f) << "the animation's own pose";
    Frames(30);
    EXPECT_FLOAT_EQ(AngleH(), eased) << "its eased state waits while it is off";
}

TEST_F(HeadLook, AJointKeptOutOfTheBendTurnsBackToWhereItPointed) {
    NonAffectedJoints joint;
    joint.joint = head;
    joint.effect = 0;
    headLook->nonAffectedJoints = {joint};
    Aim(60);
    Frames(240);
    EXPECT_NEAR(HeadYaw(), 0, 0.5f) << "the nose points where the animation put it";
    EXPECT_GT(Yaw(*neck), 10);
}

}  // namespace
}  // namespace arvex
