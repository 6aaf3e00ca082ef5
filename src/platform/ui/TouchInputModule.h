#pragma once
// Marks that touches drive the event system, even on a device that also has a mouse.
#include "platform/Component.h"

namespace arvex::platform {

class TouchInputModule : public Component {
public:
    bool forceModuleActive = false;
    bool isActive() const { return active_; }
    void ActivateModule() { active_ = true; }

private:
    bool active_ = false;
};

}  // namespace arvex::platform
