/*
 * Builds a routine that checks the real clock at each run and calls done when the wait is over,
 * just before it reports itself finished.
 */
#include "screens/PictureWait.h"

#include <optional>

#include "platform/Time.h"
#include "platform/input/Input.h"

namespace arvex {

std::unique_ptr<platform::Routine> MakePictureWait(float delay, bool skippable, float minDelayBeforeSkipping,
                                                   std::function<void()> done) {
    // Set at the first run and kept in the mutable lambda, so time between making the routine and
    // running it does not count.
    std::optional<float> start;
    return platform::MakeRoutine([=, done = std::move(done)]() mutable {
        const float now = platform::Time::realtimeSinceStartup();
        if (!start) start = now;
        const float elapsed = now - *start;
        const bool skipped = skippable && platform::Input::anyKeyDown() && elapsed > minDelayBeforeSkipping;
        if (elapsed < delay && !skipped) return platform::Wait::NextFrame();
        done();
        return platform::Wait::Done();
    });
}

}  // namespace arvex
