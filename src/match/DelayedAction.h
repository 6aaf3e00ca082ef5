#pragma once
// One queued no-argument action of the fighting layer's timing: it runs when a countdown of steps
// brings it below 1. The manager owns the records; callers never keep them.
#include <vector>

#include "platform/BoundAction.h"

namespace arvex {

struct DelayedAction {
    platform::BoundAction action;
    int remainingSteps = 0;

    // Counts down every entry present when the walk starts, from the last queued to the first, and
    // runs and removes the due ones. Entries queued by a running action are first counted next walk.
    static void Walk(std::vector<DelayedAction>& queue);
};

}  // namespace arvex
