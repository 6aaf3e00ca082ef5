#pragma once
// Marks a canvas whose widgets take pointer and touch hits; the event system does the hit tests.
#include "platform/Component.h"

namespace arvex::platform {

class GraphicRaycaster : public Component {};

}  // namespace arvex::platform
