/*
 * A static front for the one World: nearly every call is passed straight on to it, and templates
 * go through the internal instantiation function. Scene holds no state of its own, so what these
 * calls return reflects the World at that moment.
 */
#include "platform/Scene.h"

#include "platform/World.h"

namespace arvex::platform {

SceneObject* Scene::CreateObject(std::string name, Transform* parent) { return World::Get().CreateObject(std::move(name), parent); }
SceneObject* Scene::Find(std::string_view name) { return World::Get().Find(name); }

SceneObject* Scene::Instantiate(std::string_view templateName, Transform* parent) {
    return internal::InstantiateTemplate(templateName, parent, false);
}

SceneObject* Scene::Instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation) {
    SceneObject* object = internal::InstantiateTemplate(templateName, nullptr, false);
    // A template that could not be built gives null, which is passed on to the caller unplaced.
    if (object) {
        object->transform().SetPosition(position);
        object->transform().SetRotation(rotation);
    }
    return object;
}

SceneObject* Scene::InstantiateInactive(std::string_view templateName) {
    SceneObject* object = internal::InstantiateTemplate(templateName, nullptr, true);
    // The copy is marked for destruction as soon as it exists, so the caller has it only until the
    // end of the frame and need not clean it up.
    if (object) World::Get().Destroy(object);
    return object;
}

void Scene::Destroy(SceneObject* object) { World::Get().Destroy(object); }
void Scene::Destroy(SceneObject* object, float seconds) { World::Get().DestroyAfter(object, seconds); }
void Scene::RemoveNow(Component* component) { World::Get().RemoveNow(component); }

// Roots returns its own vector, while AllComponents returns a reference that follows later
// changes.
std::vector<SceneObject*> Scene::Roots() { return World::Get().Roots(); }
const std::vector<Component*>& Scene::AllComponents() { return World::Get().components(); }
const ComponentLookups& Scene::Lookups() { return World::Get().componentLookups(); }

SceneObject* Scene::mainCamera() { return World::Get().mainCamera(); }
void Scene::SetMainCamera(SceneObject* camera) { World::Get().SetMainCamera(camera); }

}  // namespace arvex::platform
