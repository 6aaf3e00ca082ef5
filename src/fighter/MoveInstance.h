#pragma once
// One execution's private copy of an authored move. Authored moves are shared by both fighters and
// never change; every execution plays a copy whose run-time values start fresh. The copy carries the
// name of the asset it copies ("jab" for "moves/jab.json"), because that is the name its clip is
// registered under and the name cancel windows list it by.
#include <memory>
#include <string>
#include <utility>

#include "content/DataRef.h"
#include "content/MoveRecords.h"

namespace arvex {

struct MoveInstance : PlimMoveInfo {
    MoveInstance(const PlimMoveInfo& authored, std::string assetName) : PlimMoveInfo(authored), name(std::move(assetName)) {}

    std::string name;
};

// The engine object name of an authored move: its file name without folder and extension.
inline std::string MoveAssetName(const std::string& assetPath) {
    const auto slash = assetPath.find_last_of('/');
    std::string name = slash == std::string::npos ? assetPath : assetPath.substr(slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}
inline std::string MoveAssetName(const DataRef<PlimMoveInfo>& move) { return MoveAssetName(move.name()); }

}  // namespace arvex
