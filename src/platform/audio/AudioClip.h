#pragma once
// A sound asset (WAV/OGG under the asset root). Clips are shared and compared by identity: the
// music calls ask "is this the clip already on the source", never "does it sound the same".
#include <memory>
#include <string>

#include "platform/AssetHandle.h"

namespace arvex::platform {

class AudioClip {
public:
    explicit AudioClip(std::string assetName) : name(std::move(assetName)) {}

    // The one clip of an asset name, made on first use; null (with an error naming the file) when the
    // name is refused or no such file exists. The device decodes it when it first plays it.
    static std::shared_ptr<AudioClip> Load(const std::string& assetName);
    // The clip a content record names, loaded on first use and kept in the handle; null for none.
    static std::shared_ptr<AudioClip> Get(const AssetHandle<AudioClip>& handle);
    // Forgets every loaded clip; the engine's reset for tests.
    static void ClearCache();

    const std::string name;
};

}  // namespace arvex::platform
