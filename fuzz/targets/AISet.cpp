// An instruction set read, then built into its inference system as the opponent builds it
// (SharedInferenceSystem, without its cache keyed by the record's address, which the next input reuses).
#include <exception>

#include "content/AIRecords.h"
#include "fuzz/FuzzDriver.h"
#include "input/ai/AIInfoInference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    arvex::DataAssetCache cache;
    if (const arvex::AIInfo* info = arvex::fuzz::ReadDataAsset<arvex::AIInfo>(cache, data, size)) {
        try {
            arvex::BuildInferenceSystem(*info);
        } catch (const std::exception&) {
        }
    }
    return 0;
}
