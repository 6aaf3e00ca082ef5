/*
 * Registers the hit box script by name, so that it can be looked up.
 */
#include "fighter/FighterTypes.h"

#include "fighter/PlimHitBoxesScript.h"
#include "platform/TypeRegistry.h"

namespace arvex {

void RegisterFighterTypes() { platform::TypeRegistry::Register<PlimHitBoxesScript>("PlimHitBoxesScript"); }

}  // namespace arvex
