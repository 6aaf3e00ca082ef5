#pragma once
// Where a frame's real time comes from: the machine's monotonic clock on the desktop, a virtual
// clock headless and in tests (one fixed step per frame, so a headless match is deterministic).
#include <chrono>

namespace arvex::platform {

class Clock {
public:
    virtual ~Clock() = default;
    // Real seconds since the previous call; 0 for the first, so start-up time is not played back as steps.
    virtual double NextFrameDelta() = 0;
    // Waits out the rest of a frame lasting `seconds` (0: no wait).
    virtual void Pace(double seconds) = 0;
};

class MonotonicClock final : public Clock {
public:
    MonotonicClock();
    double NextFrameDelta() override;
    void Pace(double seconds) override;

private:
    std::chrono::steady_clock::time_point last_;
    bool started_ = false;
};

// Each frame lasts exactly Time::fixedDeltaTime() as it stands when sampled.
class VirtualClock final : public Clock {
public:
    double NextFrameDelta() override;
    void Pace(double) override {}
};

}  // namespace arvex::platform
