/*
 * Turns a configuration file into a ready record plus the cache owning its assets. The cache
 * exists before reading starts because the reader resolves references through it; a file that
 * fails to load leaves `config` null.
 */
#include "content/ContentLoader.h"

#include "content/CharacterRecords.h"
#include "content/MoveRecords.h"
#include "platform/Log.h"

namespace arvex {

LoadedConfig LoadGlobalConfig(const std::string& name) {
    LoadedConfig loaded;
    loaded.assets = std::make_unique<DataAssetCache>();
    std::string text;
    std::string reason;
    if (!platform::AssetPaths::ReadText(name, text, &reason)) {
        platform::Log::Error("cannot load \"" + name + "\": " + reason);
        return loaded;
    }
    const auto json = platform::ParseJson(name, text);
    if (!json) return loaded;
    if (!json->is_object()) {
        platform::Log::Error(name + ": expected an object, got " + platform::DescribeJson(*json));
        return loaded;
    }

    auto config = std::make_unique<PlimGlobalInfo>();
    platform::JsonReader(name, loaded.assets.get()).Read(*json, *config);
    if (config->fps < 1) {
        platform::Log::Error(name + ": fps: " + std::to_string(config->fps) + " is below 1; 60 is used");
        config->fps = 60;
    }
    // Select only once the fields are read: the selection points into this record's `languages`,
    // and moving the unique_ptr below leaves the record in place.
    SelectStartupLanguage(*config);
    loaded.config = std::move(config);
    return loaded;
}

}  // namespace arvex
