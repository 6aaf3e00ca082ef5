// Broken glTF files are refused with an error naming the file, never read out of bounds.
#include <gtest/gtest.h>

#include <fstream>

#include "../ScopedAssetRoot.h"
#include "platform/Log.h"
#include "platform/animation/AnimationAssets.h"
#include "support/Fixtures.h"

namespace arvex::platform {
namespace {

// Eight bytes: two floats, 0 and 1.
constexpr const char* kTwoFloats = R"("buffers": [{"uri": "data:application/octet-stream;base64,AAAAAAAAgD8=", "byteLength": 8}],
    "bufferViews": [{"buffer": 0, "byteLength": 8}])";

std::string File(const std::string& body) { return "{\"asset\": {\"version\": \"2.0\"}, " + body + "}"; }

TEST(GltfLoader, MalformedFilesAreRefusedWithTheirName) {
    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"not-json.gltf", "{ nodes: "},
        {"bad-child.gltf", File(R"("nodes": [{"children": [5]}])")},
        {"cycle.gltf", File(R"("scenes": [{"nodes": [0]}], "nodes": [{"children": [1]}, {"children": [0]}])")},
        {"two-parents.gltf", File(R"("nodes": [{"children": [2]}, {"children": [2]}, {}])")},
        {"past-buffer.gltf",
         File(std::string(kTwoFloats) + R"(, "nodes": [{}], "accessors": [{"bufferView": 0, "componentType": 5126, "count": 9, "type": "SCALAR"}],
             "animations": [{"channels": [{"sampler": 0, "target": {"node": 0, "path": "translation"}}],
                             "samplers": [{"input": 0, "output": 0}]}])")},
        {"wrong-type.gltf",
         File(std::string(kTwoFloats) + R"(, "nodes": [{}], "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"}],
             "animations": [{"channels": [{"sampler": 0, "target": {"node": 0, "path": "rotation"}}],
                             "samplers": [{"input": 0, "output": 0}]}])")},
        {"index-past-vertices.gltf",
         File(std::string(kTwoFloats) + R"(, "nodes": [{"mesh": 0}],
             "accessors": [{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"},
                           {"bufferView": 0, "componentType": 5125, "count": 2, "type": "SCALAR"},
                           {"bufferView": 0, "componentType": 5126, "count": 0, "type": "VEC3"}],
             "meshes": [{"primitives": [{"attributes": {"POSITION": 2}, "indices": 1}]}])")},
        {"joint-past-skin.gltf",  // the buffer read as shorts names joint 16256 of a one-joint skin
         File(std::string(kTwoFloats) + R"(, "nodes": [{"mesh": 0, "skin": 0}, {}], "skins": [{"joints": [1]}],
             "accessors": [{"bufferView": 0, "componentType": 5126, "count": 0, "type": "VEC3"},
                           {"bufferView": 0, "componentType": 5123, "count": 1, "type": "VEC4"}],
             "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "JOINTS_0": 1}}]}])")},
    };
    const auto root = test::ScratchDir();
    const test::ScopedAssetRoot assetRoot(root);
    for (const Case& c : cases) {
        std::ofstream(root / c.name) << c.text;
        Log::Capture log;
        EXPECT_FALSE(AnimationAssets::LoadModel(c.name)) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.name)) << c.name;
    }
}

// Values a float accessor holds that no vertex, index or time may: once converted unchecked
// (undefined behaviour), now refused naming the file and the accessor.
TEST(GltfLoader, NumbersNoIndexOrVertexCanHoldAreRefused) {
    const test::ScopedAssetRoot assetRoot(test::FixturesDir() / "platform");
    struct Case {
        const char* name;
        const char* reason;
    };
    for (const Case& c : {Case{"models/joint-out-of-range.gltf", "accessor 1 holds 1000000000.000000, which no index of this kind reaches"},
                          Case{"models/nan-index.gltf", "accessor 1 holds a value that is not a finite number"}}) {
        Log::Capture log;
        EXPECT_FALSE(AnimationAssets::LoadModel(c.name)) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Cannot load model '") + c.name + "': " + c.reason))
            << (log.Entries().empty() ? "" : log.Entries().back().text);
    }
}

}  // namespace
}  // namespace arvex::platform

namespace arvex::platform {
namespace {

TEST(GltfLoader, BuffersAreReadOnlyFromInsideTheAssetRoot) {
    const auto scratch = test::ScratchDir();
    const auto root = scratch / "assets";
    std::filesystem::create_directories(root);
    const char bytes[8] = {0, 0, 0, 0, 0, 0, static_cast<char>(0x80), 0x3f};
    std::ofstream(scratch / "outside.bin", std::ios::binary).write(bytes, sizeof bytes);
    std::ofstream(root / "inside.bin", std::ios::binary).write(bytes, sizeof bytes);
    auto model = [](const char* uri) {
        return File(std::string(R"("buffers": [{"uri": ")") + uri + R"(", "byteLength": 8}], "nodes": [{}])");
    };
    std::ofstream(root / "inside.gltf") << model("inside.bin");
    std::ofstream(root / "escape.gltf") << model("../outside.bin");
    std::filesystem::create_symlink("../outside.bin", root / "linked.bin");
    std::ofstream(root / "linked.gltf") << model("linked.bin");

    const test::ScopedAssetRoot assetRoot(root);
    Log::Capture log;
    EXPECT_TRUE(AnimationAssets::LoadModel("inside.gltf"));
    EXPECT_FALSE(AnimationAssets::LoadModel("escape.gltf"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "escape.gltf"));
    EXPECT_FALSE(AnimationAssets::LoadModel("linked.gltf")) << "a link inside the root that leads out of it";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "linked.gltf"));
}

}  // namespace
}  // namespace arvex::platform
