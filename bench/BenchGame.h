#pragma once
// The sample game as the benchmarks run it: an engine on a backend (headless unless given one), the
// virtual clock so every rendered frame runs exactly one fixed step, and the sample configuration.
#include <memory>
#include <string>

#include "content/GlobalInfo.h"
#include "platform/Backend.h"
#include "platform/Clock.h"

namespace arvex::bench {

class BenchGame {
public:
    // Null means the headless backend. The backend is opened at 1280x720.
    explicit BenchGame(std::unique_ptr<platform::Backend> backend = nullptr);
    ~BenchGame();
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    bool opened() const { return opened_; }
    const std::string& error() const { return error_; }

    // Builds the first scene from a configuration of the sample game and runs its start-up frame.
    void Load(const std::string& configName);
    void Load(std::shared_ptr<PlimGlobalInfo> config);
    // Rendered frames of one fixed step each until the battle runs; false when it never did.
    bool RunUntilBattle(int maxFrames);
    // The sample CPU-vs-CPU battle with both seats on `engine`, run until it begins; false when it never did.
    bool StartSampleCpuBattle(AIEngine engine);
    void Frame();

private:
    std::unique_ptr<platform::Backend> backend_;
    platform::VirtualClock clock_;
    bool opened_ = false;
    std::string error_;
};

// The process's peak resident memory so far, in megabytes.
double PeakMemoryMegabytes();

}  // namespace arvex::bench
