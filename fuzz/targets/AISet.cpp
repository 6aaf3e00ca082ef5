// An instruction set read, then built into its inference system as the opponent builds it
// (SharedInferenceSystem, without its cache keyed by the record's address, which the next input reuses).
#include "content/AIRecords.h"
#include "fuzz/FuzzDriver.h"
#include "input/ai/AIInfoInference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    arvex::fuzz::LoadDataAsset<arvex::AIInfo>(data, size, [](const arvex::AIInfo* info) {
        if (!info) return;
        try {
            arvex::BuildInferenceSystem(*info);
        } catch (const std::exception&) {
        }
    });
    return 0;
}
