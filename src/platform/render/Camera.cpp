/*
 * Looks the main camera up through the scene on each call and keeps no pointer of its own, so a
 * change of main-camera object shows at the next call.
 */
#include "platform/render/Camera.h"

#include "platform/FieldVisitor.h"
#include "platform/Scene.h"
#include "platform/TypeRegistry.h"
#include "platform/render/Light.h"

namespace arvex::platform {

Camera* Camera::main() {
    SceneObject* object = Scene::mainCamera();
    if (object == nullptr) return nullptr;
    if (auto* camera = object->GetComponent<Camera>()) return camera;
    return object->AddComponent<Camera>();
}

void Camera::VisitFields(FieldVisitor& v) {
    v("enabled", enabled);
    v("fieldOfView", fieldOfView);
}

// Light is registered here too.
void RegisterCameraTypes() {
    TypeRegistry::Register<Camera>("Camera");
    TypeRegistry::Register<Light>("Light");
}

}  // namespace arvex::platform
