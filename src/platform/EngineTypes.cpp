/*
 * Holds no registration logic of its own: one call fans out to a registration function per engine
 * area, so a new area needs its call added here.
 */
#include "platform/EngineTypes.h"

#include "platform/animation/AnimationTypes.h"
#include "platform/input/TouchKitController.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/UiTypes.h"

namespace arvex::platform {

void RegisterEngineTypes() {
    RegisterUiTypes();
    RegisterAnimationTypes();
    RegisterCameraTypes();
    RegisterRendererTypes();
    RegisterInputTypes();
    RegisterPhysicsTypes();
}

}  // namespace arvex::platform
