// The committed effect models are what the generator writes, and each effect the sample's templates
// name is a burst of many faces, lighter than opaque and smaller than a fighter's torso.
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

namespace arvex::test {
namespace {

namespace fs = std::filesystem;

const fs::path kEffects = "assets/models/effects";

TEST(EffectModels, CommittedModelsAreUpToDate) {
    const fs::path out = ScratchDir();
    const std::string command = std::string("\"") + ARVEX_EFFECTS_EXE + "\" \"" + out.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0);
    int models = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(out)) {
        ++models;
        // Stale: run `ninja -C build effect_models` after changing tools/effects.
        EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(SourceDir() / kEffects / entry.path().filename()))
            << entry.path().filename() << " is not what the generator writes";
    }
    EXPECT_EQ(models, 5);
}

// The torso collider's radius of the sample fighters' model template.
float TorsoRadius() {
    const auto character = nlohmann::json::parse(ReadBytes(SourceDir() / "assets/templates/brann.json"));
    for (const auto& component : character["components"])
        if (component["class"] == "PlimHitBoxesScript")
            for (const auto& box : component["fields"]["hitBoxes"])
                if (box["bodyPart"] == "upperTorso") return box["radius"].get<float>();
    return 0;
}

TEST(EffectModels, EachEffectIsATranslucentBurstSmallerThanATorso) {
    const float torso = TorsoRadius();
    ASSERT_GT(torso, 0);
    for (const char* name : {"hit-spark", "spark-impact", "ember-shot", "spark-toss", "storm-flare"}) {
        SCOPED_TRACE(name);
        tinygltf::Model model;
        tinygltf::TinyGLTF loader;
        std::string error, warning;
        ASSERT_TRUE(loader.LoadBinaryFromFile(&model, &error, &warning, (SourceDir() / kEffects / (name + std::string(".glb"))).string()))
            << error;
        const tinygltf::Accessor& positions = model.accessors[model.meshes[0].primitives[0].attributes.at("POSITION")];
        EXPECT_GT(positions.count / 3, 12u) << "more faces than a box";
        for (int axis = 0; axis < 3; ++axis)
            EXPECT_LT(std::max(std::abs(positions.minValues[axis]), std::abs(positions.maxValues[axis])), torso) << "axis " << axis;
        EXPECT_LT(model.materials[0].pbrMetallicRoughness.baseColorFactor[3], 1.0);
        // Its template shows it at the size it was made.
        const auto effect = nlohmann::json::parse(ReadBytes(SourceDir() / "assets/templates" / (name + std::string(".json"))));
        EXPECT_FALSE(effect.contains("scale"));
    }
}

}  // namespace
}  // namespace arvex::test
