/*
 * Checks what mesh renderers report about themselves: the world-space box they fill, the materials
 * they own and the shader those materials point to. Models come from the asset directory or from a
 * template written to a scratch directory. They are instantiated into the engine's global scene,
 * then changed and queried directly, without running a frame. The fixture resets the engine around
 * its tests because scene objects are global state, while the shader test uses no fixture and
 * undoes its own hook. Bounds are compared with hand-computed corners, or with an earlier reading
 * of the same object.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "../ScopedAssetRoot.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/animation/AnimationAssets.h"
#include "platform/animation/Model.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "support/Fixtures.h"

namespace arvex::platform {
namespace {

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // Gives null for no skinned mesh and also for several, so the callers' ASSERT_TRUE covers both
    // and the tests can treat the result as the model's single mesh.
    static SkinnedMesh* MannequinMesh(SceneObject* model) {
        auto meshes = model->GetComponentsInChildren<SkinnedMesh>();
        return meshes.size() == 1 ? meshes[0] : nullptr;
    }

private:
    // As a member it is constructed before SetUp and destroyed after TearDown, so the root is in
    // place during both resets as well as the test body.
    test::ScopedAssetRoot assetRoot_{test::SourceDir() / "assets"};
};

// Uses EXPECT rather than ASSERT, so one call reports all the axes that are off, with the index 0,
// 1 or 2 for x, y or z.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance, const char* what) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << what << " axis " << i;
}

TEST_F(RendererTest, SkinnedBoundsCoverTheBodyAndFollowAPosedBone) {
    SceneObject* model = InstantiateModel("models/mannequin.glb");
    ASSERT_TRUE(model);
    SkinnedMesh* mesh = MannequinMesh(model);
    ASSERT_TRUE(mesh);

    // Standing at rest: from the soles to the crown of a 1.8 m figure, arms at its sides.
    const Bounds rest = mesh->bounds();
    EXPECT_NEAR(rest.min.y, 0.0f, 0.08f);
    EXPECT_NEAR(rest.max.y, 1.8f, 0.12f);
    EXPECT_LT(rest.size().x, 0.9f);

    // The right arm raised straight overhead reaches above the head, on the right (-x) side only.
    Transform* arm = FindTransform(model->transform(), "rightUpperArm");
    ASSERT_TRUE(arm);
    // A half turn about x negates y and z but leaves x alone. That is why the top of the box must
    // rise while its x range stays within 0.02 of the resting one.
    arm->SetLocalRotation(AngleAxis(180, {1, 0, 0}));
    // No frame runs between the pose and this call, so bounds() has to work from the bones as they
    // stand now.
    const Bounds raised = mesh->bounds();
    EXPECT_GT(raised.max.y, rest.max.y + 0.2f);
    EXPECT_NEAR(raised.min.x, rest.min.x, 0.02f);
    EXPECT_NEAR(raised.max.x, rest.max.x, 0.02f);

    // Moving and mirroring the model (legacy mirroring negates x) moves the box with it.
    model->transform().SetPosition({3, 0, 1});
    model->transform().SetLocalScale({-1, 1, 1});
    const Bounds moved = mesh->bounds();
    // Mirroring and then moving maps x to 3 - x, which swaps the ends: a box from -0.4 to 0.3
    // becomes 2.7 to 3.4. The new minimum therefore comes from the old maximum; y and z keep their
    // order.
    ExpectNear(moved.min, {3 - raised.max.x, raised.min.y, 1 + raised.min.z}, 1e-3f, "min");
    ExpectNear(moved.max, {3 - raised.min.x, raised.max.y, 1 + raised.max.z}, 1e-3f, "max");
}

TEST_F(RendererTest, EachModelOwnsItsMaterialsStartingFromTheFilesColour) {
    SceneObject* first = InstantiateModel("models/mannequin.glb");
    SceneObject* second = InstantiateModel("models/mannequin.glb");
    ASSERT_TRUE(first && second);
    SkinnedMesh* firstMesh = MannequinMesh(first);
    SkinnedMesh* secondMesh = MannequinMesh(second);
    ASSERT_TRUE(firstMesh && secondMesh);
    ASSERT_EQ(firstMesh->materials.size(), 1u);
    EXPECT_EQ(firstMesh->material().color, (Color{0.8f, 0.8f, 0.8f, 1}));
    EXPECT_EQ(firstMesh->material().shader, &Shader::Default());

    // Changes colour and shader on the second model alone. If both models pointed at one material,
    // the first model's checks below would see red and VertexLit.
    secondMesh->material().color = {1, 0, 0, 1};
    secondMesh->material().shader = Shader::Find("VertexLit");
    EXPECT_EQ(firstMesh->material().color, (Color{0.8f, 0.8f, 0.8f, 1})) << "the other fighter keeps its colour";
    EXPECT_EQ(firstMesh->material().shader, &Shader::Default());
}

TEST(ShaderTest, OnlyTheTwoBuiltInNamesAreFound) {
    struct Case {
        const char* name;
        bool found;
    };
    // The match is exact: a different case or a trailing space gives null, not a fallback to the
    // default shader.
    for (const Case& c : {Case{"VertexLit", true}, Case{"Default", true}, Case{"vertexlit", false}, Case{"", false},
                          Case{"VertexLit ", false}}) {
        const Shader* shader = Shader::Find(c.name);
        EXPECT_EQ(shader != nullptr, c.found) << c.name;
        if (shader) {
            EXPECT_EQ(shader->name(), c.name);
        }
    }

    int prepared = 0;
    // The hook captures a local by reference, so it must be cleared before the test returns. The
    // second WarmupAll, run after clearing, must leave the count at 2.
    Shader::SetWarmup([&](const Shader&) { ++prepared; });
    Shader::WarmupAll();
    Shader::SetWarmup(nullptr);
    Shader::WarmupAll();
    EXPECT_EQ(prepared, 2) << "each shader once, and nothing without a backend";
}

// Rigid meshes: the box's eight corners placed by the whole world matrix.
TEST_F(RendererTest, PrimitiveBoundsFollowPositionRotationAndScaleOfTheObjectAndItsParent) {
    struct Case {
        const char* what;
        PrimitiveType primitive;
        glm::vec3 scale;
        float yawDegrees;
        Bounds expected;
    };
    // The parent at x = 1 and the local offset (1, 2, 0) put the centre at (2, 2, 0). The box of
    // length 2 turned by 90 degrees lies along z, so it spans z from -1 to 1 and x from 1.5 to
    // 2.5. With no primitive the box shrinks to the object's position.
    const Case cases[] = {
        {"unit box", PrimitiveType::Box, {1, 1, 1}, 0, {{1.5f, 1.5f, -0.5f}, {2.5f, 2.5f, 0.5f}}},
        {"long box turned a quarter", PrimitiveType::Box, {2, 1, 1}, 90, {{1.5f, 1.5f, -1}, {2.5f, 2.5f, 1}}},
        {"mirrored box", PrimitiveType::Box, {-1, 1, 1}, 0, {{1.5f, 1.5f, -0.5f}, {2.5f, 2.5f, 0.5f}}},
        {"capsule", PrimitiveType::Capsule, {1, 1, 1}, 0, {{1.5f, 1, -0.5f}, {2.5f, 3, 0.5f}}},
        {"plane", PrimitiveType::Plane, {1, 1, 1}, 0, {{-3, 2, -5}, {7, 2, 5}}},
        {"nothing", PrimitiveType::None, {1, 1, 1}, 0, {{2, 2, 0}, {2, 2, 0}}},
    };
    for (const Case& c : cases) {
        SceneObject* parent = Scene::CreateObject("stage");
        parent->transform().SetPosition({1, 0, 0});
        SceneObject* object = Scene::CreateObject(c.what, &parent->transform());
        object->transform().SetLocalPosition({1, 2, 0});
        object->transform().SetLocalRotation(AngleAxis(c.yawDegrees, {0, 1, 0}));
        object->transform().SetLocalScale(c.scale);
        auto* renderer = object->AddComponent<MeshRenderer>();
        renderer->primitive = c.primitive;
        const Bounds bounds = renderer->bounds();
        ExpectNear(bounds.min, c.expected.min, 1e-4f, c.what);
        ExpectNear(bounds.max, c.expected.max, 1e-4f, c.what);
    }
}

TEST_F(RendererTest, TemplatesNameThePrimitiveAndTheMaterialsShader) {
    RegisterRendererTypes();
    const auto root = test::ScratchDir();
    // The stream is a temporary that closes at the end of this statement, so the template is fully
    // written before Instantiate reads it.
    std::ofstream(root / "floor.json") << R"({"name": "Floor", "components": [
        {"class": "MeshRenderer", "fields": {"primitive": "Plane",
            "materials": [{"color": [0.2, 0.4, 0.6, 1], "shader": "VertexLit"}, {"shader": "Glossy"}]}}]})";
    // Takes over from the root set by the fixture's member, so that "floor.json" is looked up in
    // the scratch directory.
    AssetPaths::SetRoot(root);

    // Capturing has to start before Instantiate, since the unknown shader is reported while the
    // template is being loaded.
    Log::Capture log;
    SceneObject* floor = Scene::Instantiate("floor.json");
    ASSERT_TRUE(floor);
    auto* renderer = floor->GetComponent<MeshRenderer>();
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->sharedMesh(), Primitives::Plane());
    ASSERT_EQ(renderer->materials.size(), 2u);
    EXPECT_EQ(renderer->materials[0].color, (Color{0.2f, 0.4f, 0.6f, 1}));
    EXPECT_EQ(renderer->materials[0].shader, Shader::Find("VertexLit"));
    EXPECT_EQ(renderer->materials[1].shader, &Shader::Default()) << "an unknown shader keeps the default";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Unknown shader \"Glossy\"")) << "and says so";
}

}  // namespace
}  // namespace arvex::platform
