/*
 * Enters two component classes in the type registry under their own names, so that they can be
 * found by string.
 */
#include "presentation/PresentationTypes.h"

#include "platform/TypeRegistry.h"
#include "presentation/PlimDestroyScript.h"
#include "presentation/PlimEffectFade.h"

namespace arvex {

void RegisterPresentationTypes() {
    platform::TypeRegistry::Register<PlimDestroyScript>("PlimDestroyScript");
    platform::TypeRegistry::Register<PlimEffectFade>("PlimEffectFade");
}

}  // namespace arvex
