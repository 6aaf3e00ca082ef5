// Loading the sample game: the configuration with its characters, moves and stages, the first scene
// and its start-up frame; and building the sample battle up to its fighters' first frame. Target on
// the 8-core build machine: the sample game loaded in under 0.3 s.
#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "match/PlimArvex.h"

namespace arvex::bench {
namespace {

void BM_LoadSampleGame(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            BenchGame game;
            state.ResumeTiming();
            game.Load("config/global.json");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_LoadSampleGame)->Unit(benchmark::kMillisecond);

// From nothing to a built battle: the configuration, the fighters' models, clips and moves, the
// stage and the HUD, ending with the frame in which the fighters start.
void BM_LoadSampleBattle(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        {
            BenchGame game;
            state.ResumeTiming();
            game.Load("config/cpu-vs-cpu.json");
            for (int frame = 0; frame < 600 && !(PlimArvex::GetControlsScript(1) && PlimArvex::GetControlsScript(2)); ++frame)
                game.Frame();
            game.Frame();
            state.PauseTiming();
            if (!PlimArvex::GetControlsScript(1)) state.SkipWithError("the sample battle was never built");
        }
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_LoadSampleBattle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace arvex::bench
