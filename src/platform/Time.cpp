/*
 * Keeps one process-wide clock that the frame loop advances and everyone else reads.
 * BeginFrameTime sets the frame's deltas and adds to the sums, BeginFixedStep and EndFixedStep
 * bracket a step, and EndFrameTime counts the frame. While a step is open, deltaTime and time
 * answer from the fixed step, otherwise from the frame.
 */
#include "platform/Time.h"

#include <cmath>

#include "platform/World.h"

namespace arvex::platform {
namespace {
struct TimeState {
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;
    float frameDelta = 0;
    float unscaledDelta = 0;
    double frameTime = 0;  // sum of scaled frame deltas
    double realtime = 0;
    std::int64_t fixedSteps = 0;
    std::int64_t frameCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = 0;
    bool runInBackground = false;
};
TimeState state;
}  // namespace

float Time::timeScale() { return state.timeScale; }
void Time::SetTimeScale(float scale) { state.timeScale = scale >= 0 ? scale : 0; }
float Time::fixedDeltaTime() { return state.fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) { state.fixedDeltaTime = seconds; }

float Time::deltaTime() { return state.inFixedStep ? state.fixedDeltaTime : state.frameDelta; }
float Time::unscaledDeltaTime() { return state.unscaledDelta; }
// The product uses the current step length, so changing it re-times steps already counted: 120
// steps read 2 s at 1/60 and 4 s at 1/30.
float Time::time() {
    // Steps x Δ in a step, not a running sum, so long matches do not drift.
    return static_cast<float>(state.inFixedStep ? static_cast<double>(state.fixedSteps) * state.fixedDeltaTime : state.frameTime);
}
float Time::realtimeSinceStartup() { return static_cast<float>(state.realtime); }
std::int64_t Time::frameCount() { return state.frameCount; }
bool Time::inFixedStep() { return state.inFixedStep; }

int Time::targetFrameRate() { return state.targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { state.targetFrameRate = fps; }
bool Time::runInBackground() { return state.runInBackground; }
void Time::SetRunInBackground(bool run) { state.runInBackground = run; }

int Time::SecondsToSteps(float fps, float seconds) {
    const float steps = std::floor(fps * seconds);
    if (!(steps > 0)) return 0;
    // As a float the limit rounds up to 2^31, the first value an int cannot hold, so no cast below
    // overflows.
    return steps >= 2147483647.0f ? 2147483647 : static_cast<int>(steps);
}

namespace internal {
// Settings such as the time scale and target frame rate return to their defaults along with the
// counters.
void ResetTime() { state = TimeState{}; }
void BeginFrameTime(double realDt) {
    state.unscaledDelta = static_cast<float>(realDt);
    state.realtime += realDt;
    state.frameDelta = static_cast<float>(realDt * state.timeScale);
    // Adds the rounded float, so the sum matches the deltas that deltaTime handed out.
    state.frameTime += state.frameDelta;
}
void BeginFixedStep() {
    ++state.fixedSteps;
    state.inFixedStep = true;
}
void EndFixedStep() { state.inFixedStep = false; }
void EndFrameTime() { ++state.frameCount; }
}  // namespace internal

}  // namespace arvex::platform
