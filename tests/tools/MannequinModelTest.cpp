// The mannequin as the game's loader sees it: bones, body, and the clips that the sample
// characters' move files name.
#include "MannequinModel.h"
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>

namespace arvex::test {
namespace {

// The order matters as well as the names: it is compared with the skin's joint list as it stands,
// and the position in this list then serves as the joint index for the bind matrices and the
// vertex bindings.
const std::vector<std::string> kBones = {
    "hips",         "spine",        "chest",       "neck",      "head",     "leftUpperArm",
    "leftForearm",  "leftHand",     "rightUpperArm", "rightForearm", "rightHand", "leftThigh",
    "leftShin",     "leftFoot",     "rightThigh",  "rightShin", "rightFoot"};

// The fixture gives each test the same loaded model, since Mannequin() keeps it in a static. The
// tests only read it, so they do not depend on the order in which they run.
class MannequinModelTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the bodies can index into the
    // model without first asking whether it loaded.
    void SetUp() override { ASSERT_TRUE(Mannequin().error.empty()) << Mannequin().error; }
    const tinygltf::Model& model = Mannequin().model;

    // Returns a reference, so a missing name needs a stand-by: the failure is recorded and the
    // first clip is used, which lets the remaining checks run. The model must hold at least one
    // clip for that.
    const tinygltf::Animation& Clip(const std::string& name) {
        const tinygltf::Animation* clip = ClipNamed(model, name);
        if (!clip) ADD_FAILURE() << "no clip " << name;
        return clip ? *clip : model.animations.front();
    }

    // Same rotation for every bone and the same hips position.
    void ExpectSamePose(const std::string& clipA, float timeA, const std::string& clipB, float timeB,
                        const std::string& what) {
        for (const std::string& bone : kBones) {
            const int node = NodeNamed(model, bone);
            const LocalPose a = SampleNode(model, &Clip(clipA), node, timeA);
            const LocalPose b = SampleNode(model, &Clip(clipB), node, timeB);
            // A quaternion and its negative are the same rotation, hence the absolute value. The
            // dot product is the cosine of half the angle between the poses, so this limit allows
            // a difference of about half a degree.
            EXPECT_GT(std::abs(glm::dot(a.rotation, b.rotation)), 1.0f - 1e-5f) << what << ": " << bone;
            // A bone that neither clip translates compares its rest offset with itself and passes,
            // so this has effect just where a clip carries a translation channel.
            EXPECT_LT(glm::distance(a.translation, b.translation), 1e-4f) << what << ": " << bone;
        }
    }
};

TEST_F(MannequinModelTest, SkeletonIsTheHumanBoneSetUnderTheHips) {
    ASSERT_EQ(model.skins.size(), 1u);
    const tinygltf::Skin& skin = model.skins[0];
    std::vector<std::string> joints;
    for (int joint : skin.joints) joints.push_back(model.nodes.at(joint).name);
    // Comparing whole vectors also fails on a changed order or a repeated joint, which a lookup by
    // name would let through.
    EXPECT_EQ(joints, kBones);
    EXPECT_EQ(skin.skeleton, NodeNamed(model, "hips"));

    // Every joint hangs below the hips through joints only.
    std::map<int, int> parent;
    // Turns the child lists into a child-to-parent map, so that the climb below can go upwards.
    for (size_t i = 0; i < model.nodes.size(); ++i)
        for (int child : model.nodes[i].children) parent[child] = static_cast<int>(i);
    const int hips = NodeNamed(model, "hips");
    for (int joint : skin.joints) {
        int node = joint;
        // The climb ends at the hips or at a node without a parent. In the second case the node
        // reached is not the hips, and the check after the loop fails for that joint.
        while (node != hips && parent.count(node)) {
            node = parent[node];
            EXPECT_NE(std::find(skin.joints.begin(), skin.joints.end(), node), skin.joints.end())
                << model.nodes[joint].name << " passes through a non-joint";
        }
        EXPECT_EQ(node, hips) << model.nodes[joint].name;
    }
}

// Mirroring swaps left and right bones across x = 0: that only looks right when the rest
// skeleton is symmetric, with the character's own left on +x.
TEST_F(MannequinModelTest, LeftBonesMirrorRightBonesWithLeftOnPlusX) {
    for (const std::string& bone : kBones) {
        // rfind with position 0 matches at the start of the name only, so this picks the names
        // beginning with "left". Cutting those four letters turns leftHand into rightHand.
        if (bone.rfind("left", 0) != 0) continue;
        const std::string right = "right" + bone.substr(4);
        const glm::vec3 l = NodePosition(model, nullptr, NodeNamed(model, bone), 0.0f);
        const glm::vec3 r = NodePosition(model, nullptr, NodeNamed(model, right), 0.0f);
        // The mirror check alone would accept both bones lying on x = 0, or the two sides
        // exchanged. Requiring a clearly positive x rules out both.
        EXPECT_GT(l.x, 0.05f) << bone;
        // Flipping the sign of x must land the right bone on the left one: a right hand at (-0.7,
        // 1.4, 0) needs a left hand at (0.7, 1.4, 0).
        EXPECT_LT(glm::distance(l, glm::vec3(-r.x, r.y, r.z)), 1e-6f) << bone << " / " << right;
    }
    // Bones without a left or right partner are their own mirror image, which holds only on the
    // plane x = 0.
    for (const char* bone : {"hips", "spine", "chest", "neck", "head"}) {
        EXPECT_FLOAT_EQ(NodePosition(model, nullptr, NodeNamed(model, bone), 0.0f).x, 0.0f) << bone;
    }
}

TEST_F(MannequinModelTest, BodyStandsOnTheFloorBoundRigidlyToItsBones) {
    ASSERT_EQ(model.meshes.size(), 1u);
    const tinygltf::Primitive& body = model.meshes[0].primitives.at(0);
    const std::vector<float> positions = Floats(model, body.attributes.at("POSITION"));
    const std::vector<float> weights = Floats(model, body.attributes.at("WEIGHTS_0"));
    ASSERT_FALSE(positions.empty());
    ASSERT_EQ(body.attributes.count("NORMAL"), 1u);
    float lowest = 1e9f, highest = -1e9f;
    // Positions are packed as x, y, z, so starting at 1 and stepping by 3 visits the height of
    // each vertex.
    for (size_t i = 1; i < positions.size(); i += 3) {
        lowest = std::min(lowest, positions[i]);
        highest = std::max(highest, positions[i]);
    }
    EXPECT_NEAR(lowest, 0.0f, 1e-4f);
    EXPECT_NEAR(highest, 1.8f, 0.05f);

    const tinygltf::Accessor& joints = model.accessors.at(body.attributes.at("JOINTS_0"));
    ASSERT_EQ(joints.componentType, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    const tinygltf::BufferView& view = model.bufferViews.at(joints.bufferView);
    // Floats returns nothing for integer accessors, so the joint indices are read from the raw
    // bytes.
    const unsigned char* jointBytes = model.buffers[0].data.data() + view.byteOffset + joints.byteOffset;
    for (size_t v = 0; v < joints.count; ++v) {
        std::uint16_t joint;
        // A vertex has four 16-bit joint indices, 8 bytes in all, so vertex 3 starts at byte 24.
        // Only the first index is read, because the weight check below gives that joint the full
        // weight of 1.
        std::memcpy(&joint, jointBytes + v * 8, sizeof joint);
        EXPECT_LT(joint, kBones.size());
        EXPECT_EQ(weights[v * 4], 1.0f);
        // One bad vertex usually means many, so the loop stops at the first failure instead of
        // printing thousands.
        if (HasFailure()) break;
    }

    // Bind matrices undo each joint's rest placement, so the rest pose skins to itself.
    const std::vector<float> inverseBinds = Floats(model, model.skins[0].inverseBindMatrices);
    ASSERT_EQ(inverseBinds.size(), kBones.size() * 16);
    for (size_t j = 0; j < kBones.size(); ++j) {
        const glm::vec3 rest = NodePosition(model, nullptr, model.skins[0].joints[j], 0.0f);
        // The matrices are stored column by column, so elements 12 to 14 are the translation. For
        // a bind without rotation it is the negated rest position: a joint at (0, 1.4, 0) needs
        // (0, -1.4, 0).
        const glm::vec3 bound(inverseBinds[j * 16 + 12], inverseBinds[j * 16 + 13], inverseBinds[j * 16 + 14]);
        EXPECT_LT(glm::distance(rest, -bound), 1e-6f) << kBones[j];
    }
    const auto& colour = model.materials.at(body.material).pbrMetallicRoughness.baseColorFactor;
    EXPECT_GT(colour[0], 0.6);
    EXPECT_TRUE(colour[0] == colour[1] && colour[1] == colour[2]) << "a neutral grey takes any tint";
}

// The check goes one way: a clip in the model that is missing from these names passes here.
// ClipListMatchesTheModel compares in both directions, but against clips.md.
TEST_F(MannequinModelTest, HasEveryClipTheSampleCharactersName) {
    const std::vector<std::string> names = {
        // basic moves
        "idle", "moveForward", "moveBack", "takeOff", "jumpStraight", "jumpBack", "jumpForward", "fallStraight",
        "fallBack", "fallForward", "landing", "crouching", "blockingCrouchingPose", "blockingCrouchingHit",
        "blockingHighPose", "blockingHighHit", "blockingLowHit", "blockingAirPose", "blockingAirHit",
        "parryCrouching", "parryHigh", "parryLow", "parryAir", "bounce", "fallingFromBounce", "fallDown",
        "getHitCrouching", "getHitHigh", "getHitLow", "getHitHighKnockdown", "getHitHighLowKnockdown", "getHitAir",
        "getHitCrumple", "getHitKnockBack", "getHitSweep", "standUp", "idle_2", "idle_3", "getHitHigh_2",
        "getHitHigh_3",
        // cinematics and attacks
        "intro", "outro", "jab", "straight", "hook", "shortKick", "midKick", "roundhouse", "crouchJab",
        "crouchPunch", "uppercut", "crouchShortKick", "crouchMidKick", "sweep", "airJab", "airPunch",
        "airHeavyPunch", "airShortKick", "airMidKick", "airHeavyKick", "fireball", "dashPunch", "chargeRush",
        "flipKick", "throwAttempt", "throwHit", "thrown", "throwTech", "juggleKick"};
    for (const std::string& name : names) EXPECT_NE(ClipNamed(model, name), nullptr) << name;
}

// Every clip sets every bone, so whatever played before never leaks into a pose.
TEST_F(MannequinModelTest, EveryClipDrivesEveryBoneWithWellFormedKeys) {
    const int hips = NodeNamed(model, "hips");
    for (const tinygltf::Animation& clip : model.animations) {
        SCOPED_TRACE(clip.name);
        // Counts rotation channels by bone name. Each name has already been found in kBones, so
        // when the map grows to the size of kBones no bone can be missing.
        std::map<std::string, int> rotated;
        bool hipsTranslated = false;
        for (const tinygltf::AnimationChannel& channel : clip.channels) {
            ASSERT_GE(channel.target_node, 0);
            ASSERT_LT(channel.target_node, static_cast<int>(model.nodes.size()));
            const std::string& bone = model.nodes[channel.target_node].name;
            ASSERT_NE(std::find(kBones.begin(), kBones.end(), bone), kBones.end()) << bone;
            if (channel.target_path == "rotation") ++rotated[bone];
            // Translation is demanded of the hips alone; for the other bones a rotation channel is
            // enough.
            hipsTranslated |= channel.target_path == "translation" && channel.target_node == hips;

            const tinygltf::AnimationSampler& sampler = clip.samplers.at(channel.sampler);
            EXPECT_EQ(sampler.interpolation, "LINEAR");
            const std::vector<float> times = Floats(model, sampler.input);
            const std::vector<float> values = Floats(model, sampler.output);
            ASSERT_GE(times.size(), 2u);
            // ClipLength takes the last key as the clip's length and SampleNode searches the keys
            // in ascending order, so both rely on times that start at 0 and strictly rise.
            EXPECT_EQ(times.front(), 0.0f);
            for (size_t k = 1; k < times.size(); ++k) EXPECT_GT(times[k], times[k - 1]);
            // A rotation key has four floats and other keys three. Two rotation keys therefore
            // need eight values, and a mismatch stops the test before the loop below could read
            // past the end.
            const size_t width = channel.target_path == "rotation" ? 4 : 3;
            ASSERT_EQ(values.size(), times.size() * width) << bone;
            // The width test in the loop condition skips this check for channels that are not
            // rotations.
            for (size_t k = 0; width == 4 && k < times.size(); ++k) {
                const glm::quat q(values[k * 4 + 3], values[k * 4], values[k * 4 + 1], values[k * 4 + 2]);
                EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << bone;
            }
        }
        EXPECT_EQ(rotated.size(), kBones.size());
        EXPECT_TRUE(hipsTranslated);
    }
}

TEST_F(MannequinModelTest, LoopingClipsEndOnTheirFirstPose) {
    for (const char* name : {"idle", "moveForward", "moveBack", "crouching", "blockingCrouchingPose",
                                    "blockingHighPose", "blockingAirPose"}) {
        // A looping clip jumps from its last key back to time 0, so the two poses must agree or
        // the loop shows a jerk.
        ExpectSamePose(name, 0.0f, name, ClipLength(model, Clip(name)), name);
    }
}

// A clip that starts or ends off the pose it blends with pops on screen.
TEST_F(MannequinModelTest, ClipsBeginAndEndOnThePoseTheyJoin) {
    // One row of the table below: the clip under test and the neighbours it must meet. An empty
    // name on either side skips that comparison.
    struct Seam {
        std::string clip;
        std::string startsAs;  // clip whose first pose this one starts on; "" for none
        std::string endsAs;    // clip whose first pose this one ends on
    };
    const std::vector<Seam> seams = {
        {"idle_2", "idle", "idle"}, {"idle_3", "idle", "idle"}, {"moveForward", "idle", "idle"},
        {"moveBack", "idle", "idle"}, {"takeOff", "idle", ""}, {"landing", "", "idle"},
        {"getHitHigh", "idle", "idle"}, {"getHitHigh_2", "idle", "idle"}, {"getHitHigh_3", "idle", "idle"},
        {"getHitLow", "idle", "idle"}, {"getHitKnockBack", "idle", "idle"}, {"getHitCrouching", "crouching", "crouching"},
        {"getHitHighKnockdown", "idle", "standUp"}, {"getHitHighLowKnockdown", "idle", "standUp"},
        {"getHitSweep", "idle", "standUp"}, {"getHitCrumple", "idle", "standUp"}, {"fallDown", "", "standUp"},
        {"thrown", "", "standUp"}, {"standUp", "", "idle"}, {"intro", "", "idle"}, {"outro", "idle", ""},
        {"blockingHighHit", "blockingHighPose", "blockingHighPose"}, {"parryHigh", "blockingHighPose", "blockingHighPose"},
        {"blockingCrouchingHit", "blockingCrouchingPose", "blockingCrouchingPose"},
        {"parryCrouching", "blockingCrouchingPose", "blockingCrouchingPose"},
        {"blockingAirHit", "blockingAirPose", "blockingAirPose"}, {"parryAir", "blockingAirPose", "blockingAirPose"},
        {"jab", "idle", "idle"}, {"straight", "idle", "idle"}, {"hook", "idle", "idle"},
        {"shortKick", "idle", "idle"}, {"midKick", "idle", "idle"}, {"roundhouse", "idle", "idle"},
        {"crouchJab", "crouching", "crouching"}, {"crouchPunch", "crouching", "crouching"},
        {"uppercut", "crouching", "crouching"}, {"crouchShortKick", "crouching", "crouching"},
        {"crouchMidKick", "crouching", "crouching"}, {"sweep", "crouching", "crouching"},
        {"fireball", "idle", "idle"}, {"dashPunch", "idle", "idle"}, {"chargeRush", "idle", "idle"},
        {"flipKick", "idle", "idle"}, {"throwAttempt", "idle", "idle"}, {"throwHit", "", "idle"},
        {"throwTech", "", "idle"},
        // Air attacks start and end tucked, as the rising jump leaves the body.
        {"airJab", "fallStraight", "fallStraight"}, {"airPunch", "fallStraight", "fallStraight"},
        {"airHeavyPunch", "fallStraight", "fallStraight"}, {"airShortKick", "fallStraight", "fallStraight"},
        {"airMidKick", "fallStraight", "fallStraight"}, {"airHeavyKick", "fallStraight", "fallStraight"},
        {"juggleKick", "fallStraight", "fallStraight"}, {"getHitAir", "fallStraight", ""},
    };
    for (const Seam& seam : seams) {
        if (!seam.startsAs.empty()) ExpectSamePose(seam.clip, 0.0f, seam.startsAs, 0.0f, seam.clip + " start");
        if (!seam.endsAs.empty()) {
            // The clip's own last key is set against the neighbour's time 0, not the neighbour's
            // end: getHitSweep must finish on the pose in which standUp begins.
            ExpectSamePose(seam.clip, ClipLength(model, Clip(seam.clip)), seam.endsAs, 0.0f, seam.clip + " end");
        }
    }
}

// One table row: the clip's length and, for clips that have one, the start and end of the active
// window, all in seconds.
struct ListedClip {
    float length;
    std::optional<std::pair<float, float>> active;
};

// The clip list handed to character authors, read from its table rows.
std::map<std::string, ListedClip> ReadClipList() {
    std::ifstream in(SourceDir() / "tools/mannequin/clips.md");
    std::map<std::string, ListedClip> clips;
    std::string line;
    while (std::getline(in, line)) {
        // A row opens with a bar, so cell 0 is empty and the columns count from 1: name in 1,
        // length in 2, active window in 5.
        std::vector<std::string> cells;
        std::stringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');) {
            // On a blank cell the first search finds nothing and the erase clears the whole cell;
            // the second then works on an empty string without harm.
            cell.erase(0, cell.find_first_not_of(' '));
            cell.erase(cell.find_last_not_of(' ') + 1);
            cells.push_back(cell);
        }
        // Prose lines have too few cells, and the heading and its rule are recognised by the name
        // column. This must come before stof, which throws on text that is not a number.
        if (cells.size() < 8 || cells[1] == "clip" || cells[1].starts_with("---")) continue;
        ListedClip clip{std::stof(cells[2]), std::nullopt};
        if (cells[5] != "-") {
            // Looks for the dash with its spaces: in "0.10 - 0.20" it is found at 4, so the start
            // is "0.10" and the end begins at 7, three characters on.
            const size_t dash = cells[5].find(" - ");
            clip.active = std::make_pair(std::stof(cells[5].substr(0, dash)), std::stof(cells[5].substr(dash + 3)));
        }
        clips[cells[1]] = clip;
    }
    return clips;
}

TEST_F(MannequinModelTest, ClipListMatchesTheModel) {
    const auto listed = ReadClipList();
    // Together with the lookup below, equal counts make the match work both ways: a row left
    // behind for a removed clip has no partner in the model and upsets the count.
    EXPECT_EQ(listed.size(), model.animations.size());
    for (const tinygltf::Animation& clip : model.animations) {
        ASSERT_EQ(listed.count(clip.name), 1u) << clip.name << " is not in clips.md";
        EXPECT_NEAR(listed.at(clip.name).length, ClipLength(model, clip), 1e-3f) << clip.name;
    }
}

// Frame data comes from the documented windows: the striking limb must be at its furthest
// inside the window, or the hit box fires where the limb is not.
TEST_F(MannequinModelTest, AttacksReachFurthestInsideTheirActiveWindow) {
    // The values are vector indices, used to pick a component of the bone's position: 2 is z, the
    // way the character faces, and 1 is y.
    enum Axis { Forward = 2, Up = 1 };
    struct Strike {
        // The bone stands for the striking limb, and its origin is what gets measured. So
        // airShortKick, judged by leftShin, follows the knee rather than the foot.
        std::string clip, bone;
        Axis axis;
    };
    const std::vector<Strike> strikes = {
        {"jab", "leftHand", Forward}, {"straight", "rightHand", Forward}, {"hook", "leftHand", Forward},
        {"shortKick", "leftFoot", Forward}, {"midKick", "rightFoot", Forward}, {"roundhouse", "rightFoot", Up},
        {"crouchJab", "leftHand", Forward}, {"crouchPunch", "rightHand", Forward}, {"uppercut", "rightHand", Up},
        {"crouchShortKick", "leftFoot", Forward}, {"crouchMidKick", "rightFoot", Forward},
        {"sweep", "rightFoot", Forward}, {"airJab", "leftHand", Forward}, {"airPunch", "rightHand", Forward},
        {"airHeavyPunch", "rightHand", Forward}, {"airShortKick", "leftShin", Forward},
        {"airMidKick", "rightFoot", Forward}, {"airHeavyKick", "leftFoot", Forward},
        {"fireball", "rightHand", Forward}, {"dashPunch", "rightHand", Forward},
        {"chargeRush", "leftUpperArm", Forward}, {"flipKick", "rightFoot", Up},
        {"throwAttempt", "rightHand", Forward}, {"juggleKick", "rightFoot", Up},
    };
    const auto listed = ReadClipList();
    for (const Strike& strike : strikes) {
        SCOPED_TRACE(strike.clip);
        ASSERT_EQ(listed.count(strike.clip), 1u);
        ASSERT_TRUE(listed.at(strike.clip).active.has_value()) << "no active window documented";
        // Dereferencing the optional relies on the assertion just above, which ends the test when
        // the row has no window.
        const auto [begin, end] = *listed.at(strike.clip).active;
        const tinygltf::Animation& clip = Clip(strike.clip);
        const int bone = NodeNamed(model, strike.bone);
        const float length = ClipLength(model, clip);
        float best = -1e9f, bestTime = 0.0f, bestInWindow = -1e9f;
        // Takes 241 evenly spaced samples, both ends included: a clip of 0.48 s is looked at every
        // 0.002 s. The furthest reach is tracked twice, over the whole clip and within the window.
        for (int step = 0; step <= 240; ++step) {
            const float t = length * static_cast<float>(step) / 240.0f;
            const float reach = NodePosition(model, &clip, bone, t)[strike.axis];
            if (reach > best) {
                best = reach;
                bestTime = t;
            }
            // The small slack keeps a sample that falls on the window's edge from being lost to
            // float rounding.
            if (t >= begin - 1e-4f && t <= end + 1e-4f) bestInWindow = std::max(bestInWindow, reach);
        }
        // The peak may lie outside as long as the window comes within 0.005 of it: a best reach of
        // 0.620 needs 0.615 inside. A window that no sample hits keeps its start value of -1e9 and
        // fails.
        EXPECT_GE(bestInWindow, best - 0.005f) << strike.bone << " reaches further at " << bestTime
                                               << " s than inside [" << begin << ", " << end << "]";
    }
}

}  // namespace
}  // namespace arvex::test
