#include <gtest/gtest.h>

#include <optional>

#include "../ScopedAssetRoot.h"
#include "DesktopFixture.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/animation/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"

namespace arvex::platform::desktop {
namespace {

// The real frame loop on the window: a camera at z = -4 looking down +z at a height of 1 m, and a
// light from above and behind it.
class DesktopBackendSceneTest : public DesktopEngineTest {
protected:
    void SetUp() override {
        DesktopEngineTest::SetUp();
        if (IsSkipped()) return;
        assetRoot_.emplace(test::SourceDir() / "assets");
        SceneObject* camera = Scene::CreateObject("Camera");
        camera->transform().SetPosition({0, 1, -4});
        camera->AddComponent<Camera>()->fieldOfView = 60;
        Scene::SetMainCamera(camera);
        SceneObject* light = Scene::CreateObject("Sun");
        light->transform().SetRotation(LookRotation({0.3f, -0.8f, 0.5f}));
        light->AddComponent<Light>();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        DesktopEngineTest::TearDown();
        assetRoot_.reset();
    }

    static bool IsClearColour(const unsigned char* pixel) { return pixel[0] == 18 && pixel[1] == 20 && pixel[2] == 28; }

    // The highest row with something drawn in the middle third.
    static int TopmostDrawnRow(const Image& image) {
        for (int y = 0; y < image.height; ++y)
            for (int x = image.width / 3; x < image.width * 2 / 3; ++x)
                if (!IsClearColour(image.At(x, y))) return y;
        return image.height;
    }

private:
    std::optional<test::ScopedAssetRoot> assetRoot_;
};

TEST_F(DesktopBackendSceneTest, TheMannequinStandsInTheMiddleInItsMaterialsColourBesideALitBox) {
    SceneObject* mannequin = InstantiateModel("models/mannequin.glb");
    ASSERT_TRUE(mannequin);
    auto* body = mannequin->GetComponentInChildren<SkinnedMesh>();
    ASSERT_TRUE(body);
    body->material().color = {0.9f, 0.2f, 0.1f, 1};
    SceneObject* box = Scene::CreateObject("Crate");
    box->transform().SetPosition({1.6f, 0.4f, 0});
    box->transform().SetLocalScale({0.8f, 0.8f, 0.8f});
    box->AddComponent<MeshRenderer>()->primitive = PrimitiveType::Box;

    const Image image = Frames(2);
    ASSERT_EQ(image.width, 1280);
    const unsigned char* middle = image.At(640, 360);
    EXPECT_GT(middle[0], 120) << "lit by the light and the ambient";
    EXPECT_LT(middle[1] * 2, middle[0]) << "the material's red, not the file's grey";
    EXPECT_LT(middle[2] * 2, middle[0]);

    // The box, to the right of the figure and below the eye line: white, so grey when lit.
    const unsigned char* crate = image.At(640 + 300, 360 + 120);
    EXPECT_FALSE(IsClearColour(crate));
    EXPECT_NEAR(crate[0], crate[2], 12) << "a white material shows no tint";

    for (const auto& [x, y] : {std::pair{1279, 0}, std::pair{0, 719}, std::pair{1279, 719}, std::pair{20, 360}})
        EXPECT_TRUE(IsClearColour(image.At(x, y))) << "edge pixel " << x << ", " << y;

    // A raised arm is drawn raised: the skin follows its bones on the GPU too.
    const int crown = TopmostDrawnRow(image);
    FindTransform(mannequin->transform(), "rightUpperArm")->SetLocalRotation(AngleAxis(180, {1, 0, 0}));
    const int hand = TopmostDrawnRow(Frames(1));
    EXPECT_LT(hand, crown - 40) << "the hand above the head";
}

// A single-sided plane turned to face the camera or away from it, plain and mirrored in x as
// legacy mirroring does: culling keeps exactly the faces that look at the camera.
TEST_F(DesktopBackendSceneTest, MirroredMeshesKeepTheirFrontFaces) {
    struct Case {
        float xScale;
        float pitch;
        bool visible;
    };
    SceneObject* plane = Scene::CreateObject("Sign");
    plane->transform().SetPosition({0, 1, 0});
    plane->AddComponent<MeshRenderer>()->primitive = PrimitiveType::Plane;
    for (const Case c : {Case{1, -90, true}, Case{-1, -90, true}, Case{1, 90, false}, Case{-1, 90, false}}) {
        plane->transform().SetLocalScale({c.xScale * 0.1f, 1, 0.1f});
        plane->transform().SetLocalRotation(AngleAxis(c.pitch, {1, 0, 0}));
        const Image image = Frames(1);
        ASSERT_EQ(image.width, 1280);
        EXPECT_EQ(!IsClearColour(image.At(640, 360)), c.visible) << "x scale " << c.xScale << ", pitch " << c.pitch;
    }
}

TEST_F(DesktopBackendSceneTest, AMeshMadeInCodeWithAnIndexPastItsVerticesIsLeftOutWithAnError) {
    auto mesh = std::make_shared<MeshData>(*Primitives::Box());
    mesh->name = "Broken";
    mesh->primitives[0].indices.back() = 1000;
    SceneObject* box = Scene::CreateObject("Crate");
    box->transform().SetPosition({0, 1, 0});
    box->AddComponent<MeshRenderer>()->SetMesh(mesh);
    Log::Capture log;
    EXPECT_TRUE(IsClearColour(Frames(1).At(640, 360)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Mesh \"Broken\" has an index past its vertices"));
}

// The parry highlight's shader: built by the warm-up without a word in the log, and drawing its
// colour lit as the default shader does.
TEST_F(DesktopBackendSceneTest, BothShadersWarmUpAndDrawTheMaterialsColour) {
    Log::Capture log;
    Shader::WarmupAll();
    EXPECT_EQ(log.Count(LogLevel::Error) + log.Count(LogLevel::Warning), 0);

    SceneObject* box = Scene::CreateObject("Crate");
    box->transform().SetPosition({0, 1, 0});
    auto* renderer = box->AddComponent<MeshRenderer>();
    renderer->primitive = PrimitiveType::Box;
    renderer->material().color = {0.1f, 0.2f, 1, 1};
    unsigned char seen[2][3] = {};
    for (int i = 0; i < 2; ++i) {
        renderer->material().shader = Shader::Find(i == 0 ? "Default" : "VertexLit");
        const Image image = Frames(1);
        ASSERT_EQ(image.width, 1280);
        std::copy_n(image.At(640, 360), 3, seen[i]);
        EXPECT_GT(seen[i][2], 100) << i;
        EXPECT_LT(seen[i][0] * 2, seen[i][2]) << i;
    }
    for (int c = 0; c < 3; ++c) EXPECT_NEAR(seen[0][c], seen[1][c], 6) << "a flat face lights the same either way";
}

TEST_F(DesktopBackendSceneTest, NothingIsDrawnThroughADisabledCamera) {
    SceneObject* box = Scene::CreateObject("Crate");
    box->transform().SetPosition({0, 1, 0});
    box->AddComponent<MeshRenderer>()->primitive = PrimitiveType::Box;
    EXPECT_FALSE(IsClearColour(Frames(1).At(640, 360)));
    Camera::main()->enabled = false;
    EXPECT_TRUE(IsClearColour(Frames(1).At(640, 360)));
}

}  // namespace
}  // namespace arvex::platform::desktop
