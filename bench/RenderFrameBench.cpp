// One rendered 1280x720 frame of the sample CPU-vs-CPU battle through the desktop backend: its fixed
// step, the stage and both fighters drawn, the HUD drawn over them. Runs offscreen unless a video
// driver is chosen (SDL_VIDEODRIVER). Target on the 8-core build machine's software renderer: under
// 8 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchGame.h"
#include "platform/desktop/DesktopBackend.h"

namespace arvex::bench {
namespace {

void BM_RenderedBattleFrame(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BenchGame game(platform::desktop::CreateDesktopBackend());
    if (!game.opened()) {
        state.SkipWithError(("no window: " + game.error()).c_str());
        return;
    }
    game.Load("config/cpu-vs-cpu.json");
    if (!game.RunUntilBattle(1200)) {
        state.SkipWithError("the sample battle never began");
        return;
    }
    for (auto _ : state) game.Frame();
    state.counters["peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK(BM_RenderedBattleFrame)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
}  // namespace arvex::bench
