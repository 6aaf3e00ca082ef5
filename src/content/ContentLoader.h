#pragma once
// Loads the global configuration and, through it, every character and move it refers to.
#include <memory>
#include <string>

#include "content/DataAssetCache.h"
#include "content/GlobalInfo.h"

namespace arvex {

// A configuration and the cache that owns the data assets it refers to. Keep it alive for as long
// as anything holds a record from it; the configuration goes before the assets it points into.
struct LoadedConfig {
    std::unique_ptr<DataAssetCache> assets;
    std::unique_ptr<PlimGlobalInfo> config;  // null when the file is missing or broken (already logged)

    explicit operator bool() const { return config != nullptr; }
};

inline constexpr const char* kDefaultConfigName = "config/global.json";

// Reads `name` under the asset root. Problems are logged with file and field; the configuration
// comes back with `fps` made usable and its start-up language selected.
LoadedConfig LoadGlobalConfig(const std::string& name = kDefaultConfigName);

}  // namespace arvex
