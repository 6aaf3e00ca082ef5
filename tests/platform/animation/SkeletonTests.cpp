// Pose evaluation over named bones: blending, mirroring and the animated object's own channel.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/animation/Skeleton.h"

namespace arvex::platform {
namespace {

// Wraps one channel as a clip. The channel is taken by value, so callers fill in just the tracks
// they need and the node name is written on the copy. An empty rootNode means the channel is not
// marked as the root of its file.
std::shared_ptr<AnimationClip> OneChannelClip(const std::string& node, NodeChannels channel, std::string rootNode = {}) {
    auto keys = std::make_shared<ClipKeys>();
    channel.node = node;
    keys->channels.push_back(std::move(channel));
    // Reads the channel list, so the channel must already have been moved in.
    keys->length = LastKeyTime(keys->channels);
    keys->rootNode = std::move(rootNode);
    return std::make_shared<AnimationClip>(node, keys);
}

// Turns the arm from no rotation to 90 degrees about z over one second. The quaternion constructor
// takes w first, so (1, 0, 0, 0) is the identity. There are no position keys, so the arm stays
// where it rests.
std::shared_ptr<AnimationClip> RaiseRightArm() {
    NodeChannels raise;
    raise.rotation = KeyTrack<glm::quat>{{0.0f, 1.0f}, {glm::quat(1, 0, 0, 0), glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1))}};
    return OneChannelClip("rightArm", raise);
}

// A model root, hips, and two arms placed symmetrically about x = 0.
Skeleton SmallFigure() {
    // The tests address bones by their place in this list: 0 figure, 1 hips, 2 leftArm, 3
    // rightArm. The second list is the rest pose in the same order.
    return Skeleton({"figure", "hips", "leftArm", "rightArm"},
                    {Trs{}, Trs{{0, 1, 0}}, Trs{{0.5f, 0.5f, 0}}, Trs{{-0.5f, 0.5f, 0}}});
}

TEST(Skeleton, CounterpartsAreFoundByNameOnlyWhenBothSidesExist) {
    const std::vector<std::string> names{"hips",        "leftUpperArm",  "rightUpperArm",      "LeftHand",
                                         "RightHand",   "leg_joint_L_1", "leg_joint_R_1",      "L_foot",
                                         "R_foot",      "arm_Lower",     "mixamorig:LeftArm",  "mixamorig:RightArm",
                                         "leftOnly"};
    // Entry i is the index of name i's counterpart, and a name without one points to itself:
    // "leftUpperArm" at 1 gives 2 and "rightUpperArm" at 2 gives 1, while "leftOnly" at 12 stays
    // 12.
    const std::vector<int> expected{0, 2, 1, 4, 3, 6, 5, 8, 7, 9, 11, 10, 12};
    EXPECT_EQ(FindMirrorCounterparts(names), expected);
}

TEST(Skeleton, MirroredPoseMovesTheOppositeLimb) {
    const Skeleton figure = SmallFigure();
    auto clip = RaiseRightArm();
    // A sample is a clip, a time in seconds and a weight; here the end of the raise at full
    // weight.
    const ClipSample sample{clip.get(), 1.0f, 1.0f};

    // The unmirrored pose is the control: only the right arm turns.
    const SkeletonPose plain = figure.Evaluate({&sample, 1}, false);
    EXPECT_NEAR(glm::degrees(glm::angle(plain.bones[3].rotation)), 90.0f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::angle(plain.bones[2].rotation)), 0.0f, 1e-3f);

    const SkeletonPose mirrored = figure.Evaluate({&sample, 1}, true);
    // The left arm now turns the other way about z, from where the left arm rests.
    const glm::quat expected = glm::angleAxis(glm::radians(-90.0f), glm::vec3(0, 0, 1));
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1. Reflecting x turns +90 degrees about z into -90.
    EXPECT_NEAR(std::abs(glm::dot(mirrored.bones[2].rotation, expected)), 1.0f, 1e-5f);
    // Only the motion changes sides: the left arm keeps its own rest x of 0.5 and does not take
    // the right arm's -0.5.
    EXPECT_NEAR(glm::distance(mirrored.bones[2].position, glm::vec3(0.5f, 0.5f, 0)), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::degrees(glm::angle(mirrored.bones[3].rotation)), 0.0f, 1e-3f);
    // A centre bone is reflected onto itself.
    EXPECT_EQ(mirrored.bones[1].position, glm::vec3(0, 1, 0));
}

TEST(Skeleton, BlendIsAWeightedLocalMeanAndNoWeightLeavesTheRestPose) {
    const Skeleton figure = SmallFigure();
    NodeChannels slide;
    slide.translation = KeyTrack<glm::vec3>{{0.0f, 1.0f}, {glm::vec3(0, 1, 0), glm::vec3(4, 1, 0)}};
    auto moveHips = OneChannelClip("hips", slide);
    auto raise = RaiseRightArm();

    // Each clip animates one bone and counts as the rest pose for the other. Hips x is 0.75 * 4 +
    // 0.25 * 0 = 3, and the arm turns a quarter of 90 degrees.
    const ClipSample blend[] = {{moveHips.get(), 1.0f, 0.75f}, {raise.get(), 1.0f, 0.25f}};
    const SkeletonPose pose = figure.Evaluate(blend, false);
    EXPECT_NEAR(pose.bones[1].position.x, 3.0f, 1e-5f) << "the raise leaves the hips at rest for its quarter";
    // The one-degree tolerance leaves room for the way rotations are averaged: a normalised
    // weighted sum of the two quaternions gives about 21.6 degrees, a spherical one 22.5.
    EXPECT_NEAR(glm::degrees(glm::angle(pose.bones[3].rotation)), 22.5f, 1.0f);

    // The weights add up to zero, so there is no mean to take and the hips must stay at rest, not
    // at the clip's x = 4.
    const ClipSample silent[] = {{moveHips.get(), 1.0f, 0.0f}};
    EXPECT_EQ(figure.Evaluate(silent, false).bones[1].position, glm::vec3(0, 1, 0));
}

TEST(Skeleton, TheClipRootChannelDrivesTheAnimatedObjectWhenNoBoneHasItsName) {
    const Skeleton figure = SmallFigure();
    NodeChannels lift;
    lift.translation = KeyTrack<glm::vec3>{{0.0f}, {glm::vec3(0, 2, 0)}};
    auto cam = OneChannelClip("cam", lift, "cam");
    auto stray = OneChannelClip("cam", lift);  // same node, but not the root of its file

    const ClipSample camSample{cam.get(), 0.0f, 1.0f};
    // No bone is named "cam", but the clip names it as its root node, so the channel lands on bone
    // 0, the animated object, and rootDriven reports it.
    const SkeletonPose pose = figure.Evaluate({&camSample, 1}, false);
    EXPECT_TRUE(pose.rootDriven);
    EXPECT_EQ(pose.bones[0].position, glm::vec3(0, 2, 0));

    // The same channel without the root mark matches no bone and must not move the object.
    const ClipSample straySample{stray.get(), 0.0f, 1.0f};
    EXPECT_FALSE(figure.Evaluate({&straySample, 1}, false).rootDriven);
}

}  // namespace
}  // namespace arvex::platform
