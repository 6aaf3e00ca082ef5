/*
 * Keeps one steady time point that both the delta and the pacing read, so Pace must follow
 * NextFrameDelta.
 */
#include "platform/Clock.h"

#include <thread>

#include "platform/Time.h"

namespace arvex::platform {

MonotonicClock::MonotonicClock() : last_(std::chrono::steady_clock::now()) {}

double MonotonicClock::NextFrameDelta() {
    auto now = std::chrono::steady_clock::now();
    if (!started_) {
        started_ = true;
        last_ = now;
        return 0;
    }
    double seconds = std::chrono::duration<double>(now - last_).count();
    last_ = now;
    return seconds > 0 ? seconds : 0;
}

// Sleeps to a moment counted from the last sample, so 10 ms of work in a 16 ms frame leaves about
// 6 ms.
void MonotonicClock::Pace(double seconds) {
    if (seconds <= 0) return;
    auto end = last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    std::this_thread::sleep_until(end);
}

double VirtualClock::NextFrameDelta() {
    float step = Time::fixedDeltaTime();
    return step > 0 ? step : 1.0 / 60.0;
}

}  // namespace arvex::platform
