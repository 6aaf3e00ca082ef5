// A whole headless sample CPU-vs-CPU match, from the step its game begins to the step it ends, as
// `--headless` plays it: both fighters' intros, every round and the knock-outs between them. Its
// speed is reported against real time: `realtime_x` is the match's steps at 60 a second over the wall
// time they took, `realtime_x_cpu` the same over the processor time (steadier on a busy machine).
// Target on the 8-core build machine: at least 800 times real time with the random CPUs; the sample
// game's own fuzzy CPUs show what the rule-based opponents add.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "BenchGame.h"
#include "match/PlimArvex.h"

namespace arvex::bench {
namespace {

// The sample match at seed 1 ends in about 6000 steps; a match that runs past this never ends.
constexpr int kMaxSteps = 60 * 60 * 10;
constexpr double kStepsPerSecond = 60;

double ProcessCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void BM_SampleCpuMatch(benchmark::State& state, AIEngine engine) {
    long long steps = 0;
    double seconds = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            BenchGame game;
            if (!game.StartSampleCpuBattle(engine)) {
                state.SkipWithError("the sample battle never began");
                break;
            }
            state.ResumeTiming();
            const auto start = std::chrono::steady_clock::now();
            const double cpuStart = ProcessCpuSeconds();
            int matchSteps = 0;
            for (; PlimArvex::gameRunning && matchSteps < kMaxSteps; ++matchSteps) game.Frame();
            seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            cpuSeconds += ProcessCpuSeconds() - cpuStart;
            steps += matchSteps;
            state.PauseTiming();
            if (PlimArvex::gameRunning) state.SkipWithError("the sample match never ended");
        }
        state.ResumeTiming();
    }
    state.counters["match_steps"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kAvgIterations);
    const auto timesRealTime = [&](double taken) { return taken > 0 ? static_cast<double>(steps) / kStepsPerSecond / taken : 0; };
    state.counters["realtime_x"] = timesRealTime(seconds);
    state.counters["realtime_x_cpu"] = timesRealTime(cpuSeconds);
    state.counters["peak_MB"] = PeakMemoryMegabytes();
}
BENCHMARK_CAPTURE(BM_SampleCpuMatch, random_cpus, AIEngine::RandomAI)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_SampleCpuMatch, fuzzy_cpus, AIEngine::FuzzyAI)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace arvex::bench
