#include "presentation/PresentationTypes.h"

#include "platform/TypeRegistry.h"
#include "presentation/PlimDestroyScript.h"

namespace arvex {

void RegisterPresentationTypes() { platform::TypeRegistry::Register<PlimDestroyScript>("PlimDestroyScript"); }

}  // namespace arvex
