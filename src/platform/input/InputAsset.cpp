/*
 * Parses the asset's text as JSON and reads it into a scratch object, which replaces the caller's
 * only once the root has proved to be an object.
 */
#include "platform/input/InputAsset.h"

#include "platform/AssetPaths.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"

namespace arvex::platform {

bool LoadInputAsset(std::string_view assetName, InputAsset& out) {
    const std::string file(assetName);
    std::string text, error;
    if (!AssetPaths::ReadText(assetName, text, &error)) {
        Log::Error("input asset '" + file + "' is missing: " + error);
        return false;
    }
    const auto root = ParseJson(file, text);
    if (!root) return false;
    InputAsset asset;
    JsonReader(file).Read(*root, asset);
    if (!root->is_object()) return false;  // reported by the reader: no input asset at all
    out = std::move(asset);
    return true;
}

}  // namespace arvex::platform
