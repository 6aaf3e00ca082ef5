/*
 * Ties each component class to a name string; a template finds the class by that string, so
 * changing one breaks templates using it.
 */
#include "services/ServiceTypes.h"

#include "platform/TypeRegistry.h"
#include "services/FirebaseIDS.h"
#include "services/Loadcpa.h"
#include "services/OpenMoreGames.h"

namespace arvex {

void RegisterServiceTypes() {
    platform::TypeRegistry::Register<FirebaseIDS>("FirebaseIDS");
    platform::TypeRegistry::Register<Loadcpa>("Loadcpa");
    platform::TypeRegistry::Register<OpenMoreGames>("OpenMoreGames");
}

}  // namespace arvex
