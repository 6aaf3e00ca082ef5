#pragma once
// The frame loop. One rendered frame:
//  1. sample the clock, pump the backend's devices, refresh the input manager
//  2. work posted from worker threads, in posting order
//  3. pending starts
//  4. the fixed phase: an accumulator (in steps) gains real dt x timeScale / fixedDeltaTime; while
//     it holds a step (1 - 1e-9), run one: pending starts, then every FixedUpdate. At most
//     kMaxFixedStepsPerFrame a frame (the rest is dropped, with a warning); a step that sets the
//     time scale to 0 ends the phase.
//  5. pending starts, Update
//  6. routines
//  7. engine-driven animation: every advance callback by deltaTime, then the post-animation ones
//  8. pending starts, LateUpdate
//  9. backend BeginFrame (draws the scene)
// 10. pending starts, the GUI pass (OnGUI, once a frame, headless too), backend Present
// 11. end of frame: due timed destroys, then marked objects; frameCount + 1; on Quit, every
//     component's OnApplicationQuit and the loop ends.
#include <functional>

#include "platform/Backend.h"
#include "platform/BoundAction.h"

namespace arvex::platform {

class Clock;

class Engine {
public:
    static constexpr int kMaxFixedStepsPerFrame = 8;

    // Back to a fresh process: empty scene, default time, seed 0, no cached templates, settings
    // unloaded at the default file, the built-in headless backend and virtual clock, no posted work
    // or animation callbacks, no registered classes, no key-rebinding package, the default physics
    // layers; then every reset hook runs.
    static void Reset();
    // Static state elsewhere (the match manager's) joins Reset. Hooks stay registered.
    static void AddResetHook(std::function<void()> hook);

    // Neither is owned. Without a backend frames run on a built-in headless one.
    static void SetBackend(Backend* backend);
    static Backend& backend();
    static void SetClock(Clock* clock);

    // Runs frames on the clock until Quit (or `maxFrames` frames when > 0); frames run.
    static int Run(int maxFrames = 0);
    // One frame of `realDt` seconds (tests drive the loop with this).
    static void RunFrame(double realDt);
    // Frames of the clock until `done` holds (tested after each frame); false when maxFrames ran out.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames);

    // The loop ends after this frame, with OnApplicationQuit to every component. A status above 0
    // says the game failed; the process ends with the highest asked for.
    static void Quit(int exitStatus = 0);
    static bool quitRequested();
    static int exitStatus();

    // Thread-safe: `work` runs on the main thread at phase 2 of the next frame.
    static void PostToMainThread(std::function<void()> work);

    // Phase 7, for the animation system: advancers (by deltaTime) in registration order, then the
    // post-animation callbacks. Callbacks whose target is gone are dropped.
    static void AddAnimationAdvance(BoundCall<void(float)> advance);
    static void RemoveAnimationAdvance(const BoundCall<void(float)>& advance);
    static void AddPostAnimation(BoundAction callback);
    static void RemovePostAnimation(const BoundAction& callback);

    static int fixedStepsLastFrame();
};

}  // namespace arvex::platform
