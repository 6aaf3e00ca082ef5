#pragma once
// The one full-screen colour fade. The manager steps it while it is enabled.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace arvex {

class PlimCameraFade : public platform::Component {
public:
    static inline platform::Ref<PlimCameraFade> instance;

    virtual void DoFixedUpdate() {}
};

}  // namespace arvex
