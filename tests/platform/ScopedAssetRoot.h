#pragma once
// Points the asset root elsewhere for one test and puts the previous root back afterwards, even
// when an assertion ends the test early. The model cache is emptied both ways, so no test sees
// models another one loaded from a different root.
#include <filesystem>

#include "platform/AssetPaths.h"
#include "platform/animation/AnimationAssets.h"

namespace arvex::test {

class ScopedAssetRoot {
public:
    explicit ScopedAssetRoot(const std::filesystem::path& root) : previous_(platform::AssetPaths::Root()) {
        platform::AssetPaths::SetRoot(root);
        platform::AnimationAssets::Clear();
    }
    ~ScopedAssetRoot() {
        platform::AnimationAssets::Clear();
        platform::AssetPaths::SetRoot(previous_);
    }
    ScopedAssetRoot(const ScopedAssetRoot&) = delete;
    ScopedAssetRoot& operator=(const ScopedAssetRoot&) = delete;

private:
    std::filesystem::path previous_;
};

}  // namespace arvex::test
