#include "match/DelayedAction.h"

namespace arvex {

void DelayedAction::Walk(std::vector<DelayedAction>& queue) {
    for (auto i = static_cast<std::ptrdiff_t>(queue.size()) - 1; i >= 0; --i) {
        auto entry = queue.begin() + i;
        // Counted down by one, an entry below 1 is due (compared first, so no count can overflow).
        if (entry->remainingSteps > 1) {
            --entry->remainingSteps;
            continue;
        }
        // A running action may queue more and so move the list: run a copy, then remove by index.
        // An action bound to an object destroyed since it was queued does nothing and is dropped.
        const platform::BoundAction action = entry->action;
        action();
        queue.erase(queue.begin() + i);
    }
}

}  // namespace arvex
