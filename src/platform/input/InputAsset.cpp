#include "platform/input/InputAsset.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/AssetPaths.h"
#include "platform/JsonFieldReader.h"
#include "platform/Log.h"

namespace arvex::platform {

bool LoadInputAsset(std::string_view assetName, InputAsset& out) {
    const std::string file(assetName);
    std::string text, error;
    if (!AssetPaths::ReadText(assetName, text, &error)) {
        Log::Error("input asset '" + file + "' is missing: " + error);
        return false;
    }
    nlohmann::ordered_json root;
    try {
        root = nlohmann::ordered_json::parse(text);
    } catch (const nlohmann::ordered_json::parse_error& e) {
        // The parser's message carries the line and column.
        Log::Error("input asset '" + file + "' is not valid JSON: " + e.what());
        return false;
    }
    if (!root.is_object()) {
        Log::Error("input asset '" + file + "' is not a JSON object");
        return false;
    }
    InputAsset asset;
    const std::map<std::string, Object*, std::less<>> noIds;
    JsonFieldReader reader(root, file, "", noIds, true);
    asset.VisitFields(reader);
    reader.ReportUnknownFields();
    out = std::move(asset);
    return true;
}

}  // namespace arvex::platform
