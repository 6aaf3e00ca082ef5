#pragma once
// Models and clips by asset name, each file read once and shared. Clips are named
// "models/mannequin.glb#jab"; a name without "#" stands for the file's first clip.
#include <memory>
#include <string_view>

#include "platform/AssetHandle.h"
#include "platform/animation/Avatar.h"
#include "platform/animation/ModelAsset.h"

namespace arvex::platform::AnimationAssets {

// Null, with one error naming the file (and the clip) in the log, when it cannot be had.
std::shared_ptr<const ModelAsset> LoadModel(std::string_view assetName);
std::shared_ptr<AnimationClip> LoadClip(std::string_view assetName);

// The avatar of a model file ("models/mannequin.glb"), shared like the model.
std::shared_ptr<Avatar> LoadAvatar(std::string_view assetName);

// Loads what a content record names into its handle; false when nothing could be loaded.
bool Fill(const AssetHandle<AnimationClip>& handle);
bool Fill(const AssetHandle<Avatar>& handle);
// The clip or avatar a content record names, loaded on first ask; null (the loader has said why) when it
// cannot be had.
std::shared_ptr<AnimationClip> Loaded(const AssetHandle<AnimationClip>& handle);
std::shared_ptr<Avatar> Loaded(const AssetHandle<Avatar>& handle);

// Forgets every loaded model (a fresh engine, or a test with another asset root).
void Clear();

}  // namespace arvex::platform::AnimationAssets
