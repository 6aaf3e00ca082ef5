// One fixed step of the sample CPU-vs-CPU battle, headless: both fighters, both CPU opponents, the
// camera, the HUD and the round clock. Target on the reference machine: at most 50 µs a step and
// under 150 MB of peak memory.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "match/PlimArvex.h"

namespace arvex::bench {
namespace {

// A sample battle lasts longer than this, so every timed step is a battle step.
constexpr int kSteps = 3000;

void BM_BattleStep(benchmark::State& state) {
    BenchGame game;
    game.Load("config/cpu-vs-cpu.json");
    if (!game.RunUntilBattle(1200)) {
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
BENCHMARK(BM_BattleStep)->Unit(benchmark::kMicrosecond)->Iterations(kSteps);

}  // namespace
}  // namespace arvex::bench
