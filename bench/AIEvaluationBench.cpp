// The rule-based CPU's costs: one evaluation of a 250-rule base (target: at most 30 µs) and
// building a sample character's rule base from its instruction set (target: at most 3 ms each;
// a battle builds each set once and shares it).
#include <benchmark/benchmark.h>

#include "content/AIRecords.h"
#include "content/DataAssetCache.h"
#include "input/ai/AIInfoInference.h"
#include "input/ai/FuzzyEvaluator.h"
#include "platform/AssetPaths.h"

namespace arvex::bench {
namespace {

const AIInfo& SampleSet(DataAssetCache& assets, const char* name) {
    platform::AssetPaths::SetRoot(ARVEX_ASSETS_DIR);
    const AIInfo* info = assets.Load<AIInfo>(name);
    if (!info) throw std::runtime_error(std::string("cannot load ") + name);
    return *info;
}

// The sample set with its user rules repeated under new names until the base holds 250 rules.
AIInfo TwoHundredFiftyRules(const AIInfo& sample) {
    AIInfo grown = sample;
    const std::size_t base = BuildInferenceSystem(sample).rules().rules.size();
    std::size_t perCopy = 0;
    for (const AIRule& rule : sample.aiRules) perCopy += rule.GetRuleTexts().size();
    for (int copy = 1; base + perCopy * static_cast<std::size_t>(copy) <= 250; ++copy)
        for (AIRule rule : sample.aiRules) {
            rule.ruleName.append(" ").append(std::to_string(copy));
            grown.aiRules.push_back(std::move(rule));
        }
    return grown;
}

void BM_EvaluateRuleBase(benchmark::State& state) {
    DataAssetCache assets;
    const AIInfo grown = TwoHundredFiftyRules(SampleSet(assets, "ai/brann.json"));
    InferenceSystem system = BuildInferenceSystem(grown);
    // Both fighters standing at mid range, the opponent starting an attack.
    for (const FuzzyVariable& input : system.rules().inputs) system.SetInput(input.name, 1);
    system.SetInput(AIInputNames::Distance_Self, 0.3f);
    system.SetInput(AIInputNames::Distance_Opponent, 0.3f);
    system.SetInput(AIInputNames::Attacking_Opponent, 0);
    system.SetInput(AIInputNames::Attacking_FrameData_Opponent, 1);
    FuzzyEvaluator evaluator(system, 0);
    const std::vector<std::string>& outputs = AllReactionOutputs();
    for (auto _ : state) {
        evaluator.Evaluate(outputs);
        benchmark::DoNotOptimize(evaluator.results());
    }
    state.counters["rules"] = static_cast<double>(system.rules().rules.size());
}
BENCHMARK(BM_EvaluateRuleBase)->Unit(benchmark::kMicrosecond);

void BM_BuildSampleRuleBase(benchmark::State& state, const char* set) {
    DataAssetCache assets;
    const AIInfo& info = SampleSet(assets, set);
    std::size_t rules = 0;
    for (auto _ : state) {
        InferenceSystem system = BuildInferenceSystem(info);
        rules = system.rules().rules.size();
        benchmark::DoNotOptimize(system);
    }
    state.counters["rules"] = static_cast<double>(rules);
}
BENCHMARK_CAPTURE(BM_BuildSampleRuleBase, brann, "ai/brann.json")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildSampleRuleBase, vela, "ai/vela.json")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace arvex::bench
