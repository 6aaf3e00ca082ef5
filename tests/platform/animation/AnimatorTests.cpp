// The state-machine animator and glTF models in a running (headless) scene.
#include <gtest/gtest.h>

#include <fstream>

#include <glm/gtc/quaternion.hpp>

#include "../ScopedAssetRoot.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/animation/AnimationAssets.h"
#include "platform/animation/AnimationTypes.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Model.h"
#include "support/Fixtures.h"

namespace arvex::platform {
namespace {

using Vec3Keys = std::vector<std::pair<float, glm::vec3>>;

std::shared_ptr<AnimationClip> MoveClip(const std::string& name, const std::string& node, const Vec3Keys& keys) {
    auto clipKeys = std::make_shared<ClipKeys>();
    NodeChannels channel{node, KeyTrack<glm::vec3>{}, {}, {}};
    for (const auto& [time, value] : keys) {
        channel.translation->times.push_back(time);
        channel.translation->values.push_back(value);
    }
    clipKeys->channels.push_back(channel);
    clipKeys->length = LastKeyTime(clipKeys->channels);
    return std::make_shared<AnimationClip>(name, clipKeys);
}

std::shared_ptr<AnimationClip> TurnClip(const std::string& node, float degreesAboutZ) {
    auto clipKeys = std::make_shared<ClipKeys>();
    NodeChannels channel{node, {}, KeyTrack<glm::quat>{}, {}};
    channel.rotation->times = {0.0f, 1.0f};
    channel.rotation->values = {glm::quat(1, 0, 0, 0), glm::angleAxis(glm::radians(degreesAboutZ), glm::vec3(0, 0, 1))};
    clipKeys->channels.push_back(channel);
    clipKeys->length = 1.0f;
    return std::make_shared<AnimationClip>("turn", clipKeys);
}

std::shared_ptr<AnimatorOverrideController> Override(std::string_view controller, std::shared_ptr<AnimationClip> state1,
                                                     std::shared_ptr<AnimationClip> state2) {
    auto override = std::make_shared<AnimatorOverrideController>(AnimatorController::Load(controller));
    override->Set("State1", std::move(state1));
    override->Set("State2", std::move(state2));
    return override;
}

class AnimatorScene : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }

    // figure > hips; figure > leftArm > leftHand; figure > rightArm > rightHand, symmetric about x = 0.
    SceneObject* Figure() {
        SceneObject* figure = Scene::CreateObject("figure");
        Scene::CreateObject("hips", &figure->transform());
        for (const auto& [side, x] : {std::pair{std::string("left"), 0.5f}, std::pair{std::string("right"), -0.5f}}) {
            SceneObject* arm = Scene::CreateObject(side + "Arm", &figure->transform());
            arm->transform().SetLocalPosition({x, 1, 0});
            Scene::CreateObject(side + "Hand", &arm->transform())->transform().SetLocalPosition({x, 0, 0});
        }
        return figure;
    }
    static glm::vec3 WorldOf(SceneObject* figure, std::string_view bone) {
        return FindTransform(figure->transform(), bone)->position();
    }

private:
    test::ScopedAssetRoot assetRoot_{test::FixturesDir() / "gltf-samples"};
};

TEST_F(AnimatorScene, ModelsBecomeObjectTreesWithBindableSkins) {
    SceneObject* figure = InstantiateModel("RiggedFigure.gltf");
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->name, "RiggedFigure");
    ASSERT_EQ(figure->transform().childCount(), 1u);
    EXPECT_EQ(figure->transform().GetChild(0)->gameObject()->name, "Z_UP");
    Transform* torso = FindTransform(figure->transform(), "torso_joint_1");
    ASSERT_TRUE(torso);
    EXPECT_EQ(torso->childCount(), 3u);
    EXPECT_EQ(torso->GetChild(0)->gameObject()->name, "torso_joint_2") << "children in file order";
    auto meshes = figure->GetComponentsInChildren<SkinnedMesh>();
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->joints.size(), 19u);
    EXPECT_TRUE(std::all_of(meshes[0]->joints.begin(), meshes[0]->joints.end(), [](const Ref<Transform>& j) { return j != nullptr; }));

    // At rest both skins sit in their bind poses (the figure's root is placed by a matrix).
    for (const glm::mat4& joint : meshes[0]->JointMatrices())
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(glm::distance(joint[c], glm::mat4(1.0f)[c]), 0.0f, 1e-3f);
    SceneObject* skin = InstantiateModel("SimpleSkin.gltf");
    ASSERT_TRUE(skin);
    auto* simple = skin->GetComponentInChildren<SkinnedMesh>();
    ASSERT_TRUE(simple);
    for (const glm::mat4& joint : simple->JointMatrices())
        for (int c = 0; c < 4; ++c) EXPECT_NEAR(glm::distance(joint[c], glm::mat4(1.0f)[c]), 0.0f, 1e-5f);

    EXPECT_FALSE(InstantiateModel("absent.glb"));
}

TEST_F(AnimatorScene, TemplatesBuildModelsAndAnimatorsByClassName) {
    RegisterAnimationTypes();
    const auto root = test::ScratchDir();
    std::filesystem::copy_file(test::FixturesDir() / "gltf-samples" / "SimpleSkin.gltf", root / "SimpleSkin.gltf");
    std::ofstream(root / "fighter.json") << R"({"name": "Kaito", "components": [
        {"class": "Model", "fields": {"model": "SimpleSkin.gltf", "tint": [0.5, 0.25, 1, 1]}},
        {"class": "Animator", "fields": {"speed": 2, "applyRootMotion": true}}]})";
    AssetPaths::SetRoot(root);

    SceneObject* fighter = Scene::Instantiate("fighter.json");
    ASSERT_TRUE(fighter);
    EXPECT_EQ(fighter->name, "Kaito");
    ASSERT_EQ(fighter->transform().childCount(), 2u);
    EXPECT_EQ(fighter->transform().GetChild(1)->GetChild(0)->gameObject()->name, "node2");
    auto* animator = fighter->GetComponent<Animator>();
    ASSERT_TRUE(animator);
    EXPECT_FLOAT_EQ(animator->speed, 2.0f);
    EXPECT_TRUE(animator->applyRootMotion);
    // The tint multiplies the file's colour (white here), so one model file dresses several fighters.
    auto* mesh = fighter->GetComponentInChildren<SkinnedMesh>();
    ASSERT_TRUE(mesh);
    EXPECT_FLOAT_EQ(mesh->material().color.r, 0.5f);
    EXPECT_FLOAT_EQ(mesh->material().color.g, 0.25f);
    EXPECT_FLOAT_EQ(mesh->material().color.b, 1.0f);
}

TEST_F(AnimatorScene, FindTransformTriesExporterPrefixesFirst) {
    SceneObject* model = Scene::CreateObject("Fighter");
    for (const char* name : {"Head", "mixamorig:Head", "Fighter:Hand", "Hand", "Foot"})
        Scene::CreateObject(name, &model->transform());
    struct Case {
        const char* asked;
        const char* found;
    };
    for (const Case& c : {Case{"Head", "mixamorig:Head"}, Case{"Hand", "Fighter:Hand"}, Case{"Foot", "Foot"}, Case{"Tail", nullptr}}) {
        Transform* found = FindTransform(model->transform(), c.asked);
        EXPECT_EQ(found ? found->gameObject()->name : std::string("none"), c.found ? c.found : "none") << c.asked;
    }
}

TEST_F(AnimatorScene, SampleClipDrivesTheUnnamedJointOfTheSimpleSkin) {
    SceneObject* skin = InstantiateModel("SimpleSkin.gltf");
    auto* animator = skin->AddComponent<Animator>();
    auto clip = AnimationAssets::LoadClip("SimpleSkin.gltf#0");
    animator->SetController(Override("controller1", clip, clip));
    animator->Play("State2", 0, 1.0f / 5.5f);
    Transform* joint = FindTransform(skin->transform(), "node2");
    auto degrees = [&] { return glm::degrees(glm::angle(joint->localRotation())); };
    EXPECT_NEAR(degrees(), 90.0f, 1e-2f);
    animator->Update(0.75f);
    EXPECT_NEAR(degrees(), 67.5f, 1.0f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 1.75f / 5.5f, 1e-5f);
}

TEST_F(AnimatorScene, UnanimatedBonesReturnToTheModelFilesRestPose) {
    SceneObject* skin = InstantiateModel("SimpleSkin.gltf");
    Transform* upper = FindTransform(skin->transform(), "node1");
    upper->SetLocalPosition({5, 5, 5});  // left behind by the animator of an earlier stance
    auto* animator = skin->AddComponent<Animator>();
    auto clip = AnimationAssets::LoadClip("SimpleSkin.gltf#0");  // drives node2 only
    animator->SetController(Override("controller1", clip, clip));
    animator->Play("State2");
    EXPECT_EQ(upper->localPosition(), glm::vec3(0, 1, 0));

    // An avatar given by the character overrides the file the object was built from.
    const AssetHandle<Avatar> avatar("SimpleSkin.gltf");
    ASSERT_TRUE(AnimationAssets::Fill(avatar));
    ASSERT_TRUE(avatar.get()->RestPoseOf("node1"));
    EXPECT_FALSE(avatar.get()->RestPoseOf("hips"));
    auto shifted = std::make_shared<ModelAsset>(*AnimationAssets::LoadModel("SimpleSkin.gltf"));
    shifted->nodes[1].local.position = {0, 3, 0};
    animator->SetAvatar(std::make_shared<Avatar>(*shifted));
    animator->Update(0.0f);
    EXPECT_EQ(upper->localPosition(), glm::vec3(0, 3, 0));
}

TEST_F(AnimatorScene, CrossFadeWeightsAreLinearOverLengthsOfTheFadedState) {
    SceneObject* figure = Figure();
    auto* animator = figure->AddComponent<Animator>();
    auto slide = MoveClip("slide", "hips", {{0.0f, glm::vec3(0)}, {1.0f, glm::vec3(10, 0, 0)}});
    auto hold = MoveClip("hold", "hips", {{0.0f, glm::vec3(100, 0, 0)}, {2.0f, glm::vec3(100, 0, 0)}});
    animator->SetController(Override("controller1", slide, hold));
    animator->Play("State1");
    animator->CrossFade("State2", 0.5f);  // half of the one-second slide

    animator->Update(0.25f);
    ASSERT_TRUE(animator->IsInTransition());
    auto clips = animator->GetCurrentAnimatorClipInfo();
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].clip, slide);
    EXPECT_NEAR(clips[0].weight, 0.5f, 1e-6f);
    EXPECT_NEAR(clips[1].weight, 0.5f, 1e-6f);
    // Both states advanced: the slide shows 2.5 while the hold shows 100.
    EXPECT_NEAR(FindTransform(figure->transform(), "hips")->localPosition().x, 51.25f, 1e-3f);
    EXPECT_NEAR(animator->GetNextAnimatorStateInfo().normalizedTime, 0.125f, 1e-6f);

    animator->Update(0.25f);
    EXPECT_FALSE(animator->IsInTransition());
    clips = animator->GetCurrentAnimatorClipInfo();
    ASSERT_EQ(clips.size(), 1u);
    EXPECT_EQ(clips[0].clip, hold);
    EXPECT_FLOAT_EQ(clips[0].weight, 1.0f);
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "State2");
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-6f);
}

TEST_F(AnimatorScene, ReversedControllersPlayFromTheClipsEnd) {
    SceneObject* figure = Figure();
    auto* animator = figure->AddComponent<Animator>();
    auto slide = MoveClip("slide", "hips", {{0.0f, glm::vec3(0)}, {1.0f, glm::vec3(10, 0, 0)}});
    animator->SetController(Override("controller3", nullptr, slide));
    animator->Play("State2", 0, 0.0f);
    Transform* hips = FindTransform(figure->transform(), "hips");
    EXPECT_NEAR(hips->localPosition().x, 10.0f, 1e-5f);
    animator->Update(0.25f);
    EXPECT_NEAR(hips->localPosition().x, 7.5f, 1e-5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.25f, 1e-6f) << "time still counts forwards";
}

TEST_F(AnimatorScene, MirroredControllersMoveTheOppositeLimbInModelSpace) {
    SceneObject* figure = Figure();
    figure->transform().SetLocalPosition({3, 0, 0});  // the model's own placement is not reflected
    auto* animator = figure->AddComponent<Animator>();
    auto raise = TurnClip("rightArm", -90.0f);

    animator->SetController(Override("controller1", nullptr, raise));
    animator->Play("State2", 0, 1.0f);
    const glm::vec3 raisedRight = WorldOf(figure, "rightHand");
    EXPECT_NEAR(glm::distance(raisedRight, glm::vec3(3 - 0.5f, 1.5f, 0)), 0.0f, 1e-5f);
    const glm::vec3 restingLeft = WorldOf(figure, "leftHand");

    animator->SetController(Override("controller2", nullptr, raise));
    animator->Play("State2", 0, 1.0f);
    EXPECT_NEAR(glm::distance(WorldOf(figure, "leftHand"), glm::vec3(3 + 0.5f, 1.5f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(WorldOf(figure, "rightHand"), glm::vec3(3 - 1.0f, 1.0f, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(restingLeft, glm::vec3(3 + 1.0f, 1.0f, 0)), 0.0f, 1e-5f);
}

TEST_F(AnimatorScene, TheMannequinsMirroredJabStrikesWithTheOtherHand) {
    AssetPaths::SetRoot(test::SourceDir() / "assets");
    SceneObject* mannequin = InstantiateModel("models/mannequin.glb");
    ASSERT_TRUE(mannequin);
    auto* animator = mannequin->AddComponent<Animator>();
    auto jab = AnimationAssets::LoadClip("models/mannequin.glb#jab");
    ASSERT_TRUE(jab);
    auto handsAt = [&](std::string_view controller) {
        animator->SetController(Override(controller, nullptr, jab));
        animator->Play("State2", 0, 0.1f / jab->length());  // inside the active window
        const glm::mat4 toModel = mannequin->transform().worldToLocalMatrix();
        return std::pair{glm::vec3(toModel * glm::vec4(WorldOf(mannequin, "leftHand"), 1)),
                         glm::vec3(toModel * glm::vec4(WorldOf(mannequin, "rightHand"), 1))};
    };
    const auto [left, right] = handsAt("controller1");
    const auto [mirroredLeft, mirroredRight] = handsAt("controller2");
    const glm::vec3 flipX(-1, 1, 1);
    EXPECT_NEAR(glm::distance(mirroredLeft, right * flipX), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(mirroredRight, left * flipX), 0.0f, 1e-4f);
    // The striking hand reaches forwards (+z); mirrored, the reach moves to the other hand.
    const bool leftStrikes = left.z > right.z;
    EXPECT_GT(std::abs(left.z - right.z), 0.1f);
    EXPECT_EQ(mirroredRight.z > mirroredLeft.z, leftStrikes);
}

TEST_F(AnimatorScene, EngineAdvancesEnabledAnimatorsAndEveryFrameReappliesThePose) {
    SceneObject* figure = Figure();
    auto* animator = figure->AddComponent<Animator>();
    auto slide = MoveClip("slide", "hips", {{0.0f, glm::vec3(0)}, {1.0f, glm::vec3(10, 0, 0)}});
    animator->SetController(Override("controller1", nullptr, slide));
    animator->Play("State2");
    Transform* hips = FindTransform(figure->transform(), "hips");

    Engine::RunFrame(0.25);
    EXPECT_NEAR(hips->localPosition().x, 2.5f, 1e-4f);

    animator->enabled = false;  // stepped by hand from now on
    hips->SetLocalPosition({-7, 0, 0});  // a late bend of the last frame
    Engine::RunFrame(0.25);
    EXPECT_NEAR(hips->localPosition().x, 2.5f, 1e-4f) << "not advanced, but the pose is applied again";
    EXPECT_EQ(figure->transform().localPosition(), glm::vec3(0)) << "no root motion: the object stays where the game put it";

    Scene::Destroy(FindTransform(figure->transform(), "leftHand")->gameObject());
    Engine::RunFrame(0.25);
    animator->Update(0.25f);  // a destroyed bone is skipped
    EXPECT_NEAR(hips->localPosition().x, 5.0f, 1e-4f);
}

TEST_F(AnimatorScene, UnknownStatesAndControllersAreRefused) {
    EXPECT_FALSE(AnimatorController::Load("controller5"));
    auto* animator = Figure()->AddComponent<Animator>();
    animator->SetController(Override("controller1", nullptr, nullptr));
    Log::Capture log;
    animator->Play("Run");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Run'"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().name.empty());
    animator->Play("State1");  // a state whose placeholder has no clip shows nothing and has no length
    animator->Update(1.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorClipInfo().empty());
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo().normalizedTime, 0.0f);
}

}  // namespace
}  // namespace arvex::platform
