#include "content/CharacterRecords.h"
#include "content/MoveRecords.h"
#include "fuzz/FuzzDriver.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    arvex::fuzz::LoadDataAsset<arvex::PlimMoveInfo>(data, size, [](const auto*) {});
    return 0;
}
