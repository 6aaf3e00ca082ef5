// Clip sampling: wrap modes, interpolation, and copies that share keys.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/AnimationClip.h"

namespace arvex::platform {
namespace {

// One bone sliding from x = 0 to x = 10 over one second, and turning 90 degrees about y.
std::shared_ptr<AnimationClip> SlideClip() {
    auto keys = std::make_shared<ClipKeys>();
    NodeChannels bone{"bone", {}, {}, {}};
    bone.translation = KeyTrack<glm::vec3>{{0.0f, 1.0f}, {glm::vec3(0.0f), glm::vec3(10.0f, 0.0f, 0.0f)}};
    bone.rotation = KeyTrack<glm::quat>{{0.0f, 1.0f},
                                        {glm::quat(1, 0, 0, 0), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))}};
    keys->channels.push_back(bone);
    keys->length = LastKeyTime(keys->channels);
    return std::make_shared<AnimationClip>("slide", keys);
}

float XAt(const AnimationClip& clip, float playingTime) {
    Trs pose;
    clip.keys().channels[0].SampleInto(clip.WrapTime(playingTime), pose);
    return pose.position.x;
}

TEST(AnimationClip, WrapModesMapPlayingTimeToClipTime) {
    struct Case {
        WrapMode mode;
        float time;
        float x;
    };
    const Case cases[] = {
        {WrapMode::Once, 0.25f, 2.5f},         {WrapMode::Once, 1.5f, 10.0f},
        {WrapMode::Default, -1.0f, 0.0f},      {WrapMode::ClampForever, 7.0f, 10.0f},
        {WrapMode::Loop, 1.25f, 2.5f},         {WrapMode::Loop, -0.25f, 7.5f},
        {WrapMode::Loop, 3.0f, 0.0f},          {WrapMode::PingPong, 1.25f, 7.5f},
        {WrapMode::PingPong, 2.5f, 5.0f},      {WrapMode::PingPong, -0.5f, 5.0f},
    };
    auto clip = SlideClip();
    for (const Case& c : cases) {
        clip->SetWrapMode(c.mode);
        EXPECT_NEAR(XAt(*clip, c.time), c.x, 1e-4f) << "mode " << static_cast<int>(c.mode) << " at " << c.time;
    }
}

TEST(AnimationClip, RotationsSlerpTheShortWayAndStepKeysHold) {
    auto keys = std::make_shared<ClipKeys>();
    NodeChannels bone{"bone", {}, {}, {}};
    // The second key stored on the far hemisphere: the same rotation, which must not spin round.
    bone.rotation = KeyTrack<glm::quat>{{0.0f, 1.0f},
                                        {glm::quat(1, 0, 0, 0), -glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))}};
    bone.scale = KeyTrack<glm::vec3>{{0.0f, 0.5f, 1.0f}, {glm::vec3(1), glm::vec3(2), glm::vec3(3)}, KeyInterpolation::Step};
    keys->channels.push_back(bone);
    keys->length = LastKeyTime(keys->channels);
    AnimationClip clip("turn", keys);

    Trs pose;
    clip.keys().channels[0].SampleInto(0.5f, pose);
    EXPECT_NEAR(glm::degrees(glm::angle(pose.rotation)), 45.0f, 1e-3f);
    EXPECT_EQ(pose.position, glm::vec3(0.0f)) << "an unkeyed channel keeps the pose it was given";
    clip.keys().channels[0].SampleInto(0.75f, pose);
    EXPECT_EQ(pose.scale, glm::vec3(2.0f));
}

TEST(AnimationClip, CopySharesKeysButNotNameOrWrapMode) {
    auto original = SlideClip();
    original->SetWrapMode(WrapMode::Loop);
    auto copy = original->Copy();
    copy->SetName("jab");
    copy->SetWrapMode(WrapMode::Once);

    EXPECT_NE(copy.get(), original.get());
    EXPECT_TRUE(copy->SharesKeysWith(*original));
    EXPECT_EQ(original->name(), "slide");
    EXPECT_EQ(original->wrapMode(), WrapMode::Loop);
    EXPECT_FLOAT_EQ(copy->length(), 1.0f);
}

}  // namespace
}  // namespace arvex::platform
