#pragma once
// The wait of the picture screens (intro, story pictures), resumed once a rendered frame on real
// time, so pausing or a game speed never changes it: over after `delay` seconds, or, when
// skippable, at a key press once more than `minDelayBeforeSkipping` seconds have passed. The first
// run counts 0 seconds, so a delay of 0 or less ends it at once.
#include <functional>
#include <memory>

#include "platform/Routine.h"

namespace arvex {

std::unique_ptr<platform::Routine> MakePictureWait(float delay, bool skippable, float minDelayBeforeSkipping,
                                                   std::function<void()> done);

}  // namespace arvex
