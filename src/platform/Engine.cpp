/*
 * Drives the frame loop: RunFrame takes one real time delta through input, posted work, fixed
 * steps, Update, routines, animation, LateUpdate, drawing and GUI in a set order, while Run and
 * RunUntil repeat it with deltas from the clock. The phases share one state holding the step
 * accumulator, the quit flags and the animation callbacks. Work posted through the mutex-guarded
 * queue is drained once a frame. Quit only sets a flag, which takes effect when the current frame
 * has finished.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <vector>

#include "platform/Clock.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/input/Input.h"
#include "platform/input/KeyMapPackage.h"
#include "platform/physics/Physics.h"

namespace arvex::platform {
namespace {
struct EngineState {
    Backend* backend = nullptr;
    Clock* clock = nullptr;
    double accumulator = 0;  // in fixed steps
    bool quitRequested = false;
    int exitStatus = 0;
    // Shared by RunFrame and Run, so the quit phase is sent once whichever of them gets there
    // first.
    bool quitSent = false;
    bool capWarned = false;
    bool insideFrame = false;
    int fixedStepsLastFrame = 0;
    std::vector<BoundCall<void(float)>> animationAdvances;
    std::vector<BoundAction> postAnimation;
};
EngineState state;

std::mutex& PostedMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<std::function<void()>>& Posted() {
    static std::vector<std::function<void()>> posted;
    return posted;
}
std::vector<std::function<void()>>& ResetHooks() {
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

Backend& DefaultBackend() {
    static headless::HeadlessBackend backend = [] {
        headless::HeadlessBackend b;
        b.Open({}, nullptr);
        return b;
    }();
    return backend;
}

// The queue is swapped out under the lock and run after its release, so an item may post more work
// without deadlocking; that work waits for the next frame.
void RunPosted() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(PostedMutex());
        work.swap(Posted());
    }
    for (auto& item : work)
        if (item) internal::Guarded("posted work", nullptr, item);
}

// Turns frame time into whole steps and carries the rest over: with a 0.02 s step and time scale
// 1, a 0.05 s frame adds 2.5, runs two steps and keeps 0.5.
void RunFixedPhase(double realDt) {
    World& world = World::Get();
    const float step = Time::fixedDeltaTime();
    int steps = 0;
    if (step <= 0) {
        // No step length to measure by: one step a frame while time runs.
        state.accumulator = Time::timeScale() > 0 ? 1 : 0;
    } else {
        state.accumulator += realDt * Time::timeScale() / step;
    }
    // The small tolerance lets a sum that rounding left just under 1 still count as a step; the
    // clamp below then stops the remainder from going negative.
    while (state.accumulator >= 1 - 1e-9) {
        if (steps == Engine::kMaxFixedStepsPerFrame) {
            if (!state.capWarned) {
                Log::Warning("frame too slow: fixed steps beyond " + std::to_string(Engine::kMaxFixedStepsPerFrame) +
                             " a frame are dropped");
                state.capWarned = true;
            }
            // The backlog is discarded, otherwise each slow frame would hand the next one even
            // more steps to catch up on.
            state.accumulator = 0;
            break;
        }
        state.accumulator = std::max(0.0, state.accumulator - 1);
        ++steps;
        internal::BeginFixedStep();
        world.RunPendingStarts();
        world.RunPhase(World::Phase::FixedUpdate);
        internal::EndFixedStep();
        internal::InputStepEnded();
        // A step may itself stop time; the steps still owed must then not run.
        if (Time::timeScale() <= 0) {
            state.accumulator = 0;
            break;
        }
    }
    state.fixedStepsLastFrame = steps;
}

// Both lists are copied before they are called, because a callback may add or remove entries and
// so invalidate the iteration. The second copy is taken after the advances, so a post-animation
// callback added by an advance still runs this frame.
void RunAnimation() {
    std::erase_if(state.animationAdvances, [](const auto& a) { return a.expired(); });
    std::erase_if(state.postAnimation, [](const auto& a) { return a.expired(); });
    const float dt = Time::deltaTime();
    const auto advances = state.animationAdvances;
    for (const auto& advance : advances) internal::Guarded("an animation advance", nullptr, [&] { advance(dt); });
    const auto post = state.postAnimation;
    for (const auto& callback : post) internal::Guarded("a post-animation callback", nullptr, callback);
}
}  // namespace

// Also forgets the backend, clock and quit flags, so those must be set again afterwards. Reset
// hooks stay registered and run last, when the rest is already back to its defaults.
void Engine::Reset() {
    World::Get().Clear();
    {
        std::lock_guard lock(PostedMutex());
        Posted().clear();
    }
    state = EngineState{};
    internal::ResetTime();
    internal::ResetRandom();
    internal::ResetRoutines();
    internal::ResetSettings();
    internal::ResetInput();
    internal::BeginGuiPass();
    internal::ResetTypeRegistry();
    KeyMapPackage::Installed().reset();
    Physics::ResetLayers();
    Templates::ClearCache();
    for (auto& hook : ResetHooks()) hook();
}

void Engine::AddResetHook(std::function<void()> hook) { ResetHooks().push_back(std::move(hook)); }

void Engine::SetBackend(Backend* backend) { state.backend = backend; }
Backend& Engine::backend() { return state.backend ? *state.backend : DefaultBackend(); }
void Engine::SetClock(Clock* clock) { state.clock = clock; }

void Engine::RunFrame(double realDt) {
    // Written as a negation so that NaN, which fails every comparison, becomes 0 just as a
    // negative delta does.
    if (!(realDt >= 0)) realDt = 0;
    World& world = World::Get();
    Backend& out = backend();
    state.insideFrame = true;
    internal::BeginFrameTime(realDt);
    internal::BeginInputFrame();
    out.PumpEvents();
    internal::RefreshInput(realDt);
    if (out.QuitRequested()) Quit();
    RunPosted();
    // Repeated ahead of the later phases too, so that a component added by one phase is started
    // before the next calls it.
    world.RunPendingStarts();
    RunFixedPhase(realDt);
    world.RunPendingStarts();
    world.RunPhase(World::Phase::Update);
    internal::RunRoutines();
    RunAnimation();
    world.RunPendingStarts();
    world.RunPhase(World::Phase::LateUpdate);
    out.BeginFrame();
    world.RunPendingStarts();
    internal::BeginGuiPass();
    world.RunPhase(World::Phase::OnGUI);
    out.Present();
    world.EndOfFrame(Time::time());
    internal::EndFrameTime();
    state.insideFrame = false;
    if (state.quitRequested && !state.quitSent) {
        state.quitSent = true;
        world.RunPhase(World::Phase::OnApplicationQuit);
    }
}

// Zero or a negative maxFrames means no limit. Without a clock set, the virtual one supplies the
// deltas and does not wait.
int Engine::Run(int maxFrames) {
    static VirtualClock fallback;
    int frames = 0;
    while (!state.quitSent && (maxFrames <= 0 || frames < maxFrames)) {
        Clock& clock = state.clock ? *state.clock : fallback;
        RunFrame(clock.NextFrameDelta());
        ++frames;
        if (maxFrames > 0 && frames == maxFrames) Quit();
        const int fps = Time::targetFrameRate();
        if (fps > 0 && !state.quitRequested) clock.Pace(1.0 / fps);
    }
    // Ending on the frame count still tells every component the application quits.
    if (!state.quitSent) {
        state.quitSent = true;
        World::Get().RunPhase(World::Phase::OnApplicationQuit);
    }
    return frames;
}

// The condition is tested after each frame, so at least one frame runs if maxFrames is positive;
// running out of frames gives false.
bool Engine::RunUntil(const std::function<bool()>& done, int maxFrames) {
    static VirtualClock fallback;
    for (int i = 0; i < maxFrames; ++i) {
        Clock& clock = state.clock ? *state.clock : fallback;
        RunFrame(clock.NextFrameDelta());
        if (done && done()) return true;
    }
    return false;
}

void Engine::Quit(int exitStatus) {
    state.quitRequested = true;
    // The highest status wins: Quit(2) followed by Quit(0) still exits with 2.
    state.exitStatus = std::max(state.exitStatus, exitStatus);
}
int Engine::exitStatus() { return state.exitStatus; }
bool Engine::quitRequested() { return state.quitRequested; }

void Engine::PostToMainThread(std::function<void()> work) {
    std::lock_guard lock(PostedMutex());
    Posted().push_back(std::move(work));
}

void Engine::AddAnimationAdvance(BoundCall<void(float)> advance) { state.animationAdvances.push_back(std::move(advance)); }
void Engine::RemoveAnimationAdvance(const BoundCall<void(float)>& advance) {
    std::erase_if(state.animationAdvances, [&](const auto& a) { return a == advance; });
}
void Engine::AddPostAnimation(BoundAction callback) { state.postAnimation.push_back(std::move(callback)); }
void Engine::RemovePostAnimation(const BoundAction& callback) {
    std::erase_if(state.postAnimation, [&](const auto& a) { return a == callback; });
}

namespace internal {
bool InsideFrame() { return state.insideFrame; }
}  // namespace internal

int Engine::fixedStepsLastFrame() { return state.fixedStepsLastFrame; }

}  // namespace arvex::platform
