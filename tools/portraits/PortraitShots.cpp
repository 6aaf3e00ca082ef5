#include "PortraitShots.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "content/CharacterRecords.h"
#include "fighter/FighterTypes.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/EngineTypes.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/animation/AnimationAssets.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Model.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "presentation/PresentationTypes.h"
#include "screens/ScreenTypes.h"

namespace arvex::portraits {
namespace {

namespace fs = std::filesystem;
using platform::SceneObject;
using platform::Transform;

// Each picture is drawn this many times larger in each direction and box-filtered down, so the
// mannequin's thin limbs and the crates' edges come out smooth.
constexpr int kSupersample = 3;
// Narrow enough that a close-up does not bulge, wide enough that the camera stays near.
constexpr float kPortraitFieldOfView = 24;

// Sizes the menu templates lay the pictures out at.
constexpr int kSmallSize[2] = {128, 128};
constexpr int kBigSize[2] = {320, 400};
constexpr int kStageSize[2] = {480, 270};

struct View {
    glm::vec3 eye;
    glm::vec3 target;
    float fieldOfView;
};

// Builds the subject in the empty scene and says where the camera looks from; none when the
// subject could not be built (already reported).
using SceneBuilder = std::function<std::optional<View>()>;

void Report(const std::string& message) { std::fprintf(stderr, "arvex_portraits: %s\n", message.c_str()); }

SceneObject* AddLight(const std::string& name, const glm::vec3& eulerDegrees, platform::Color colour, float intensity) {
    SceneObject* object = platform::Scene::CreateObject(name);
    object->transform().SetLocalEulerAngles(eulerDegrees);
    auto* light = object->AddComponent<platform::Light>();
    light->color = colour;
    light->intensity = intensity;
    return object;
}

void AddBox(const std::string& name, const glm::vec3& position, const glm::vec3& scale, platform::Color colour) {
    SceneObject* object = platform::Scene::CreateObject(name);
    object->transform().SetLocalPosition(position);
    object->transform().SetLocalScale(scale);
    auto* renderer = object->AddComponent<platform::MeshRenderer>();
    renderer->primitive = platform::PrimitiveType::Box;
    renderer->material().color = colour;
}

// The first frame of the idle clip of the first stance, so a portrait shows the fighting stance
// rather than the model's bind pose.
void PoseIdle(const PlimCharacterInfo& character, Transform& model) {
    if (character.moves.empty()) return;
    const std::shared_ptr<platform::AnimationClip> idle = platform::AnimationAssets::Loaded(character.moves[0].basicMoves.idle.clip1);
    if (!idle) return;
    for (const platform::NodeChannels& channel : idle->keys().channels) {
        Transform* bone = platform::FindTransform(model, channel.node);
        if (bone == nullptr) continue;
        platform::Trs pose{bone->localPosition(), bone->localRotation(), bone->localScale()};
        channel.SampleInto(0, pose);
        bone->SetLocalPosition(pose.position);
        bone->SetLocalRotation(pose.rotation);
        bone->SetLocalScale(pose.scale);
    }
}

glm::vec3 BonePosition(Transform& model, const char* bone) {
    const Transform* found = platform::FindTransform(model, bone);
    return found ? found->position() : model.position();
}

// The character turned a little toward the picture's right, lit from the front left with a cool
// rim from behind, before a backdrop in a dark shade of its own colour.
std::optional<View> BuildCharacter(const PlimCharacterInfo& character, bool closeUp) {
    SceneObject* fighter = platform::Scene::Instantiate(character.characterPrefab.name());
    if (fighter == nullptr) {
        Report(character.characterName + ": its characterPrefab \"" + character.characterPrefab.name() + "\" cannot be built");
        return std::nullopt;
    }
    Transform& model = fighter->transform();
    model.SetLocalPosition({0, 0, 0});
    model.SetLocalEulerAngles({0, 215, 0});  // the mannequin faces +z; the camera looks from -z
    PoseIdle(character, model);

    platform::Color shade = platform::Color::White();
    if (const auto* look = fighter->GetComponentInChildren<platform::Model>()) shade = look->tint;
    AddBox("Backdrop", {0, 0, 12}, {60, 60, 1}, {shade.r * 0.3f + 0.06f, shade.g * 0.3f + 0.06f, shade.b * 0.3f + 0.06f, 1});
    AddLight("Key Light", {25, 30, 0}, {1.0f, 0.96f, 0.9f, 1}, 1.0f);
    AddLight("Rim Light", {20, 200, 0}, {0.7f, 0.8f, 1.0f, 1}, 0.5f);

    const glm::vec3 head = BonePosition(model, "head");
    const glm::vec3 hips = BonePosition(model, "hips");
    // The head's bone is at the neck, and the head reaches some three quarters of the torso above
    // it. The close-up spans down to the chest, the figure down to the knees.
    const float torso = glm::length(head - hips);
    const float top = head.y + torso * 0.8f;
    const float bottom = closeUp ? head.y - torso * 0.5f : hips.y - torso * 0.9f;
    const glm::vec3 target{head.x, (top + bottom) / 2, head.z};
    const float distance = (top - bottom) / 2 / std::tan(glm::radians(kPortraitFieldOfView / 2));
    return View{target + glm::vec3(0, 0, -distance), target, kPortraitFieldOfView};
}

// The stage from where the fight camera starts, a little wider, so the crates on both sides show.
std::optional<View> BuildStage(const StageOptions& stage) {
    if (platform::Scene::Instantiate(stage.prefab.name()) == nullptr) {
        Report(stage.stageName + ": its prefab \"" + stage.prefab.name() + "\" cannot be built");
        return std::nullopt;
    }
    return View{{0, 5, -46}, {0, 4.5f, 10}, 22};
}

// Averages each square of kSupersample x kSupersample pixels, rounding to nearest.
std::vector<unsigned char> FilterDown(const unsigned char* rgb, int width, int height) {
    std::vector<unsigned char> out(static_cast<std::size_t>(width) * height * 3);
    const int sourceWidth = width * kSupersample;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                int sum = 0;
                for (int dy = 0; dy < kSupersample; ++dy)
                    for (int dx = 0; dx < kSupersample; ++dx)
                        sum += rgb[(static_cast<std::size_t>(y * kSupersample + dy) * sourceWidth + x * kSupersample + dx) * 3 + c];
                constexpr int kCount = kSupersample * kSupersample;
                out[(static_cast<std::size_t>(y) * width + x) * 3 + c] = static_cast<unsigned char>((sum + kCount / 2) / kCount);
            }
    return out;
}

bool WritePicture(const fs::path& drawn, int width, int height, const fs::path& file) {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(drawn.string().c_str(), &w, &h, &channels, 3), stbi_image_free);
    if (!pixels || w != width * kSupersample || h != height * kSupersample) {
        Report("the drawn frame for " + file.string() + " cannot be read back");
        return false;
    }
    const std::vector<unsigned char> picture = FilterDown(pixels.get(), width, height);
    if (stbi_write_png(file.string().c_str(), width, height, 3, picture.data(), width * 3) == 0) {
        Report("cannot write " + file.string());
        return false;
    }
    return true;
}

// One picture in a fresh scene and a window of its own size (times the supersampling).
bool Shoot(const int (&size)[2], const SceneBuilder& build, const fs::path& file) {
    std::unique_ptr<platform::Backend> backend = platform::desktop::CreateDesktopBackend();
    std::string error;
    if (!backend->Open({size[0] * kSupersample, size[1] * kSupersample, "Arvex portraits"}, &error)) {
        Report("no window to draw " + file.string() + " in: " + error);
        return false;
    }
    platform::VirtualClock clock;
    platform::Engine::Reset();
    platform::Engine::SetBackend(backend.get());
    platform::Engine::SetClock(&clock);
    platform::RegisterEngineTypes();
    RegisterFighterTypes();
    RegisterScreenTypes();
    RegisterPresentationTypes();

    bool ok = false;
    if (const std::optional<View> view = build()) {
        SceneObject* eye = platform::Scene::CreateObject("Main Camera");
        platform::Scene::SetMainCamera(eye);
        platform::Camera::main()->fieldOfView = view->fieldOfView;
        eye->transform().SetPosition(view->eye);
        eye->transform().LookAt(view->target);
        // Starts run in the first frame; the second draws the scene as they left it.
        platform::Engine::RunFrame(0);
        platform::Engine::RunFrame(0);
        std::error_code ignored;
        fs::create_directories(file.parent_path(), ignored);
        const fs::path drawn = file.string() + ".drawn.png";
        if (!backend->SaveScreenshot(drawn, &error)) Report("cannot save the frame for " + file.string() + ": " + error);
        else ok = WritePicture(drawn, size[0], size[1], file);
        fs::remove(drawn, ignored);
    }
    // Nothing may outlive the backend that draws it.
    platform::Engine::Reset();
    return ok;
}

}  // namespace

bool RenderAll(const PlimGlobalInfo& config, const fs::path& outRoot) {
    bool ok = true;
    for (const auto& reference : config.characters) {
        const PlimCharacterInfo* character = reference.get();
        if (character == nullptr) continue;
        if (character->profilePictureSmall)
            ok = Shoot(kSmallSize, [&] { return BuildCharacter(*character, true); }, outRoot / character->profilePictureSmall.name()) && ok;
        if (character->profilePictureBig)
            ok = Shoot(kBigSize, [&] { return BuildCharacter(*character, false); }, outRoot / character->profilePictureBig.name()) && ok;
    }
    for (const StageOptions& stage : config.stages)
        if (stage.screenshot) ok = Shoot(kStageSize, [&] { return BuildStage(stage); }, outRoot / stage.screenshot.name()) && ok;
    return ok;
}

}  // namespace arvex::portraits
