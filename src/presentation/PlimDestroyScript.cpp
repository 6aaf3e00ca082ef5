/*
 * Schedules the owning object's destruction once, on start; destroyTime is read then, so later
 * changes have no effect.
 */
#include "presentation/PlimDestroyScript.h"

#include "platform/FieldVisitor.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"

namespace arvex {

void PlimDestroyScript::VisitFields(platform::FieldVisitor& v) { v("destroyTime", destroyTime); }

void PlimDestroyScript::Start() { platform::Scene::Destroy(gameObject(), destroyTime); }

}  // namespace arvex
