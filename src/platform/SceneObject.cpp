/*
 * Works out and keeps an object's effective active state, and hands new components to the world,
 * which does the attaching. The kept state is tied to a tree version, so a change to the tree
 * makes it stale without visiting the objects below.
 */
#include "platform/SceneObject.h"

#include "platform/Log.h"
#include "platform/TypeRegistry.h"
#include "platform/World.h"

namespace arvex::platform {

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)), transform_(this, lifeToken()) {}
SceneObject::~SceneObject() = default;

bool SceneObject::FindActiveInHierarchy() const {
    const Transform* parent = transform_.parent();
    // The parent's answer may come from its own kept state, so the walk up stops at the first
    // ancestor that is current.
    activeInHierarchy_ = activeSelf_ && (!parent || parent->gameObject()->activeInHierarchy());
    activeVersion_ = treeVersion_;
    return activeInHierarchy_;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // Comes before the activeInHierarchy() test, which could otherwise answer from the state kept
    // before the flag changed.
    World::NoteTreeChange();
    if (active && activeInHierarchy()) World::Get().WakeSubtree(*this);
}

bool SceneObject::pendingDestroy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (t->gameObject()->markedForDestroy_) return true;
    return false;
}

Component* SceneObject::AddComponent(std::string_view className) {
    auto component = TypeRegistry::Create(className);
    if (!component) return nullptr;
    Component* added = component.get();
    Attach(std::move(component));
    return added;
}

void SceneObject::Attach(std::unique_ptr<Component> component) { World::Get().Attach(*this, std::move(component)); }

std::vector<Component*> SceneObject::components() const {
    std::vector<Component*> all;
    all.reserve(components_.size());
    for (const auto& component : components_) all.push_back(component.get());
    return all;
}

}  // namespace arvex::platform
