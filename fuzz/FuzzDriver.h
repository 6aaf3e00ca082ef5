#pragma once
// What the fuzz targets share: a scratch copy of the sample game as the asset root, so that what a
// fuzzed file refers to resolves to real content, and the input written where a real file lies, so
// it takes the same road (read, parse, read into its record) as one the game loads.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "content/DataAssetCache.h"

namespace arvex::fuzz {

// The scratch copy, made (and the log silenced) on first use; it is the asset root from then on.
const std::filesystem::path& ScratchRoot();

// Writes the input as the asset `name` under the scratch root and returns the name.
std::string WriteAsset(const std::string& name, const std::uint8_t* data, std::size_t size);

// The input read as the game reads a data asset of kind T, into `cache` (which loads what it
// refers to); null when the file is refused.
template <class T>
const T* ReadDataAsset(DataAssetCache& cache, const std::uint8_t* data, std::size_t size) {
    return cache.Load<T>(WriteAsset("fuzz/asset.json", data, size));
}

// The headless game booted once on the sample configuration, then the input instantiated as a
// template in it the way a stage or a screen is, run for a frame and destroyed.
enum class TemplateUse { Stage, Screen };
void InstantiateTemplate(TemplateUse use, const std::uint8_t* data, std::size_t size);

}  // namespace arvex::fuzz
