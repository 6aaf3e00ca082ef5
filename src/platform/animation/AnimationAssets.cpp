/*
 * Loads models by asset name and hands out shared models, clips and avatars from two name-keyed
 * caches. Clips and avatars both go through LoadModel, so one read of a file serves them all; the
 * handle functions pass LoadClip or LoadAvatar to the handle as its loader. Clear empties both
 * caches and is hooked to the engine's reset.
 */
#include "platform/animation/AnimationAssets.h"

#include <filesystem>
#include <map>
#include <string>

#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace arvex::platform::AnimationAssets {
namespace {

// Failed loads are remembered too, so a missing file is reported once, not every frame.
std::map<std::string, std::shared_ptr<const ModelAsset>, std::less<>>& Models() {
    // The transparent comparator std::less<> lets find take a string_view without building a
    // std::string first.
    static std::map<std::string, std::shared_ptr<const ModelAsset>, std::less<>> models;
    return models;
}

std::map<std::string, std::shared_ptr<Avatar>, std::less<>>& Avatars() {
    static std::map<std::string, std::shared_ptr<Avatar>, std::less<>> avatars;
    return avatars;
}

// A fresh engine reads its files again (tests switch asset roots between runs).
[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] { Clear(); }), true);

}  // namespace

std::shared_ptr<const ModelAsset> LoadModel(std::string_view assetName) {
    auto& models = Models();
    if (auto found = models.find(assetName); found != models.end()) return found->second;
    std::string error;
    std::shared_ptr<const ModelAsset> asset;
    // An unresolved name, a missing file and a failed read all leave asset null, so the one log
    // line below covers the three.
    if (auto file = AssetPaths::Resolve(assetName, &error)) {
        if (!std::filesystem::is_regular_file(*file)) error = "no such file";
        else asset = LoadGltfFile(file->string(), file->stem().string(), AssetPaths::Root(), &error);
    }
    if (!asset) Log::Error("Cannot load model '" + std::string(assetName) + "': " + error);
    models.emplace(std::string(assetName), asset);
    return asset;
}

std::shared_ptr<AnimationClip> LoadClip(std::string_view assetName) {
    const size_t hash = assetName.find('#');
    // Without a "#", hash is npos and substr keeps the whole name; "a.glb#jab" splits into file
    // "a.glb" and clip "jab".
    const std::string_view file = assetName.substr(0, hash);
    auto model = LoadModel(file);
    if (!model) return nullptr;
    if (hash == std::string_view::npos) {
        if (!model->clips.empty()) return model->clips.front();
    } else {
        const std::string clipName(assetName.substr(hash + 1));
        // The result is the cached clip itself, so a caller that wants its own name or wrap mode
        // must Copy it first. Of clips with equal names the first wins.
        for (const auto& clip : model->clips)
            if (clip->name() == clipName) return clip;
    }
    Log::Error("Model '" + std::string(file) + "' has no clip named '" +
               (hash == std::string_view::npos ? std::string() : std::string(assetName.substr(hash + 1))) + "'");
    return nullptr;
}

std::shared_ptr<Avatar> LoadAvatar(std::string_view assetName) {
    auto& avatars = Avatars();
    if (auto found = avatars.find(assetName); found != avatars.end()) return found->second;
    auto model = LoadModel(assetName);
    auto avatar = model ? std::make_shared<Avatar>(*model) : nullptr;
    avatars.emplace(std::string(assetName), avatar);
    return avatar;
}

bool Fill(const AssetHandle<AnimationClip>& handle) { return handle.Resolve(LoadClip) != nullptr; }
bool Fill(const AssetHandle<Avatar>& handle) { return handle.Resolve(LoadAvatar) != nullptr; }
std::shared_ptr<AnimationClip> Loaded(const AssetHandle<AnimationClip>& handle) { return handle.Resolve(LoadClip); }
std::shared_ptr<Avatar> Loaded(const AssetHandle<Avatar>& handle) { return handle.Resolve(LoadAvatar); }

// Only the caches' references go: models and avatars held elsewhere stay valid, but the next load
// of the same name builds a new object and tries failed files again.
void Clear() {
    Avatars().clear();
    Models().clear();
}

}  // namespace arvex::platform::AnimationAssets
