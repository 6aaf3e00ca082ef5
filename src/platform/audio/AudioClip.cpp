/*
 * Keeps one shared clip per asset name in a process-wide map. A name enters the map only once it
 * resolves to a regular file, so a failed name is looked up again on the next call.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <map>

#include "platform/AssetPaths.h"
#include "platform/Log.h"

namespace arvex::platform {
namespace {
std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> clips;
    return clips;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& assetName) {
    auto& cache = Cache();
    if (const auto found = cache.find(assetName); found != cache.end()) return found->second;
    std::string error;
    const auto file = AssetPaths::Resolve(assetName, &error);
    if (!file) {
        Log::Error("Sound \"" + assetName + "\" refused: " + error);
        return nullptr;
    }
    // With an error code, a filesystem failure returns false instead of throwing and ends as "not
    // found".
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(*file, ignored)) {
        Log::Error("Sound \"" + assetName + "\" not found: " + file->string());
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>(assetName);
    cache.emplace(assetName, clip);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Get(const AssetHandle<AudioClip>& handle) {
    return handle.Resolve(Load);
}

// Clips held elsewhere live on, but the next Load of their name makes a different object.
void AudioClip::ClearCache() { Cache().clear(); }

}  // namespace arvex::platform
