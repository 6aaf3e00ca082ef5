/*
 * Holds one flag for whether collection is on; it starts off and an engine reset turns it off
 * again.
 */
#include "platform/net/Analytics.h"

#include "platform/Engine.h"

namespace arvex::platform::Analytics {
namespace {

bool& Enabled() {
    static bool enabled = false;
    return enabled;
}

[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] { Enabled() = false; }), true);

}  // namespace

void SetCollectionEnabled(bool enabled) { Enabled() = enabled; }
bool collectionEnabled() { return Enabled(); }

}  // namespace arvex::platform::Analytics
