#pragma once
// Game time, as the frame loop measures it. Written only by the loop (and the setters below).
#include <cstdint>

namespace arvex::platform {

class Time {
public:
    // >= 0 (negative and NaN become 0); 0 is the pause: no fixed step runs.
    static float timeScale();
    static void SetTimeScale(float scale);
    // The fixed step Δ, float seconds (the game sets 1.0f / fps). 0 or less: one step a frame.
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);

    // Δ inside a fixed step; otherwise this frame's real time x timeScale (0 while paused).
    static float deltaTime();
    static float unscaledDeltaTime();  // this frame's real time, paused or not
    // Game time: inside a fixed step, steps so far (this one included) x Δ; otherwise the sum of
    // the frames' deltaTime.
    static float time();
    static float realtimeSinceStartup();  // frozen within a frame
    static std::int64_t frameCount();     // rendered frames completed
    static bool inFixedStep();

    // Wishes for the desktop loop; headless ignores both. 0: the display's pace.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool runInBackground();
    static void SetRunInBackground(bool run);

    // Seconds to steps: floor(fps x seconds) in float, as content timings are authored
    // (0.7 s at 60 fps is 42 steps; a double product would give 41). Negative results are 0.
    static int SecondsToSteps(float fps, float seconds);
};

}  // namespace arvex::platform
