// A rule text added to the sample set's inference system and evaluated, as a set's own rules are.
#include <exception>

#include "content/AIRecords.h"
#include "fuzz/FuzzDriver.h"
#include "input/ai/AIInfoInference.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static arvex::DataAssetCache cache;
    static const arvex::AIInfo* sample = (arvex::fuzz::ScratchRoot(), cache.Load<arvex::AIInfo>("ai/brann.json"));
    // Built afresh: copies of a system share its rules, so a rule added to one would stay for the next input.
    arvex::InferenceSystem system = arvex::BuildInferenceSystem(*sample);
    try {
        system.NewRule("Fuzzed Rule", std::string(reinterpret_cast<const char*>(data), size));
        system.Evaluate(arvex::AllReactionOutputs(), 0);
    } catch (const std::exception&) {
    }
    return 0;
}
