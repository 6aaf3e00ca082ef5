/*
 * Parses the input as a move record, with a new cache for every input.
 */
#include "content/CharacterRecords.h"
#include "content/MoveRecords.h"
#include "fuzz/FuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    arvex::DataAssetCache cache;
    arvex::fuzz::ReadDataAsset<arvex::PlimMoveInfo>(cache, data, size);
    return 0;
}
