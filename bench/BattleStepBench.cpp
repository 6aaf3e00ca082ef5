// One fixed step of the sample CPU-vs-CPU battle, headless: both fighters, both CPU opponents, the
// camera, the HUD and the round clock. Targets on the 8-core build machine: with the random CPUs at
// most 20 µs a step, with the sample game's two fuzzy CPUs at most 30 µs, and under 150 MB of peak
// memory.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "match/PlimArvex.h"

namespace arvex::bench {
namespace {

// A sample battle lasts longer than this, so every timed step is a battle step.
constexpr int kSteps = 3000;

void BM_BattleStep(benchmark::State& state, AIEngine engine) {
    BenchGame game;
    if (!game.StartSampleCpuBattle(engine)) {
        state.SkipWithError("the sample battle never began");
        return;
    }
    int battleSteps = 0;
    for (auto _ : state) {
        game.Frame();
        battleSteps += PlimArvex::gameRunning ? 1 : 0;
    }
    state.counters["battle_steps"] = battleSteps;
    state.counters["peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK_CAPTURE(BM_BattleStep, fuzzy_cpus, AIEngine::FuzzyAI)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);
BENCHMARK_CAPTURE(BM_BattleStep, random_cpus, AIEngine::RandomAI)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

}  // namespace
}  // namespace arvex::bench
