// The two third-party glTF samples: a 19-joint figure and a two-joint skin with nothing named.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "../ScopedAssetRoot.h"
#include "platform/Log.h"
#include "platform/animation/AnimationAssets.h"
#include "support/Fixtures.h"

namespace arvex::platform {
namespace {

class GltfSamples : public ::testing::Test {
protected:
    // Every node is reached exactly once walking down from the scene's roots.
    static size_t WalkedNodes(const ModelAsset& model) {
        std::vector<int> seen(model.nodes.size(), 0);
        std::vector<int> open(model.roots);
        while (!open.empty()) {
            const int node = open.back();
            open.pop_back();
            ++seen[node];
            for (int child : model.nodes[node].children) open.push_back(child);
        }
        return static_cast<size_t>(std::count(seen.begin(), seen.end(), 1));
    }

private:
    test::ScopedAssetRoot assetRoot_{test::FixturesDir() / "gltf-samples"};
};

TEST_F(GltfSamples, RiggedFigureLoadsItsSkeletonSkinMeshAndUnnamedClip) {
    auto model = AnimationAssets::LoadModel("RiggedFigure.gltf");
    ASSERT_TRUE(model);
    EXPECT_EQ(model->name, "RiggedFigure");
    EXPECT_EQ(model->nodes.size(), 22u);
    EXPECT_EQ(WalkedNodes(*model), model->nodes.size());
    EXPECT_EQ(model->nodes[2].name, "torso_joint_1");

    ASSERT_EQ(model->skins.size(), 1u);
    EXPECT_EQ(model->skins[0].joints.size(), 19u);
    EXPECT_EQ(model->skins[0].inverseBindMatrices.size(), 19u);

    ASSERT_EQ(model->meshes.size(), 1u);
    const MeshPrimitive& body = model->meshes[0].primitives.at(0);
    EXPECT_FALSE(body.positions.empty());
    EXPECT_EQ(body.normals.size(), body.positions.size());
    EXPECT_EQ(body.joints.size(), body.positions.size());
    EXPECT_EQ(body.weights.size(), body.positions.size());
    EXPECT_EQ(body.indices.size() % 3, 0u);
    EXPECT_NEAR(body.baseColor.r, 0.8f, 1e-6f);

    auto clip = AnimationAssets::LoadClip("RiggedFigure.gltf#0");
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length(), 1.25f);
    EXPECT_EQ(clip->keys().channels.size(), 19u) << "three paths of one node make one channel";
    // Some joint turns between the start and the middle of the walk.
    float largestTurn = 0.0f;
    for (const NodeChannels& channel : clip->keys().channels) {
        Trs start, middle;
        channel.SampleInto(0.0f, start);
        channel.SampleInto(0.6f, middle);
        largestTurn = std::max(largestTurn, glm::degrees(glm::angle(glm::inverse(start.rotation) * middle.rotation)));
    }
    EXPECT_GT(largestTurn, 5.0f);
}

TEST_F(GltfSamples, SimpleSkinNamesItsNodesAndClipByIndex) {
    auto model = AnimationAssets::LoadModel("SimpleSkin.gltf");
    ASSERT_TRUE(model);
    ASSERT_EQ(model->nodes.size(), 3u);
    EXPECT_EQ(model->nodes[0].name, "node0");
    EXPECT_EQ(model->nodes[2].name, "node2");
    EXPECT_EQ(model->roots, (std::vector<int>{0, 1}));
    EXPECT_EQ(model->nodes[1].local.position, glm::vec3(0, 1, 0));
    EXPECT_EQ(model->skins.at(0).joints, (std::vector<int>{1, 2}));
    EXPECT_EQ(model->skins[0].inverseBindMatrices[1][3], glm::vec4(0, -1, 0, 1));

    auto clip = AnimationAssets::LoadClip("SimpleSkin.gltf#0");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "0");
    EXPECT_FLOAT_EQ(clip->length(), 5.5f);
    ASSERT_EQ(clip->keys().channels.size(), 1u);
    EXPECT_EQ(clip->keys().channels[0].node, "node2");
    struct Case {
        float time;
        float degreesAboutZ;
    };
    for (const Case& c : {Case{0.0f, 0.0f}, Case{0.25f, 22.5f}, Case{1.0f, 90.0f}, Case{4.25f, -90.0f}, Case{9.0f, 0.0f}}) {
        Trs pose;
        clip->keys().channels[0].SampleInto(clip->WrapTime(c.time), pose);
        const glm::quat expected = glm::angleAxis(glm::radians(c.degreesAboutZ), glm::vec3(0, 0, 1));
        EXPECT_NEAR(std::abs(glm::dot(pose.rotation, expected)), 1.0f, 1e-4f) << "at " << c.time;
    }
    EXPECT_EQ(AnimationAssets::LoadClip("SimpleSkin.gltf"), clip) << "no clip name: the first clip, shared";
}

TEST_F(GltfSamples, MissingFilesAndClipsAreLoggedAndAbsent) {
    Log::Capture log;
    EXPECT_FALSE(AnimationAssets::LoadModel("missing.glb"));
    EXPECT_FALSE(AnimationAssets::LoadModel("missing.glb"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "a missing file is reported once";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing.glb"));

    EXPECT_FALSE(AnimationAssets::LoadClip("SimpleSkin.gltf#walk"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'walk'"));
    EXPECT_FALSE(AnimationAssets::LoadModel("../secret.glb"));
    EXPECT_FALSE(AnimationAssets::LoadModel("README-SimpleSkin.md")) << "not glTF";

    AssetHandle<AnimationClip> handle("SimpleSkin.gltf#0");
    const AssetHandle<AnimationClip> copy = handle;
    EXPECT_TRUE(AnimationAssets::Fill(handle));
    EXPECT_EQ(copy.get(), AnimationAssets::LoadClip("SimpleSkin.gltf#0").get()) << "record copies share the slot";
}

}  // namespace
}  // namespace arvex::platform
