#pragma once
// A node of the scene: name, active flag, layer, transform and components. Made through
// Scene::CreateObject or Scene::Instantiate; destroyed through Scene::Destroy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/ComponentLookups.h"
#include "platform/Transform.h"

namespace arvex::platform {

class SceneObject : public Object {
public:
    ~SceneObject() override;

    std::string name;
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool activeSelf() const { return activeSelf_; }
    // Every callback asks this of its object in each phase: the answer is kept until the tree changes.
    bool activeInHierarchy() const { return activeVersion_ == treeVersion_ ? activeInHierarchy_ : FindActiveInHierarchy(); }
    // Components of an object that becomes active for the first time run their Awake then.
    void SetActive(bool active);
    // Marked for destruction (itself or an ancestor): it goes at the end of this frame.
    bool pendingDestroy() const;

    // Awake runs inside the call (at activation when the object is inactive); Start waits.
    template <class T>
    T* AddComponent() {
        auto component = std::make_unique<T>();
        T* added = component.get();
        Attach(std::move(component));
        return added;
    }
    // By registered class name; null (and nothing added) when no class has that name.
    Component* AddComponent(std::string_view className);

    template <class T>
    T* GetComponent() const {
        const auto& found = lookups_.Of<T>(components_);
        return found.empty() ? nullptr : static_cast<T*>(found.front().typed);
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& match : lookups_.Of<T>(components_)) found.push_back(static_cast<T*>(match.typed));
        return found;
    }
    // Itself first, then up the parents.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* found = t->gameObject()->GetComponent<T>()) return found;
        return nullptr;
    }
    // Pre-order over the subtree, itself first, children in order; inactive ones when asked.
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren<T>(found, includeInactive);
        return found;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }

    std::vector<Component*> components() const;

    // Counts changes to the shape of the scene: a parent, an active flag, an object's components.
    // What follows from the shape alone (active in hierarchy, the UI layout) is kept while the
    // count stands; it never goes back, so a kept answer can never match a later shape.
    static std::uint64_t treeVersion() { return treeVersion_; }

private:
    friend class World;
    explicit SceneObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    bool FindActiveInHierarchy() const;
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (const auto& match : lookups_.Of<T>(components_)) found.push_back(static_cast<T*>(match.typed));
        for (const Transform* child : transform_.children()) child->gameObject()->CollectInChildren<T>(found, includeInactive);
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    ComponentLookups lookups_;  // emptied whenever components_ changes
    bool activeSelf_ = true;
    mutable bool activeInHierarchy_ = true;
    mutable std::uint64_t activeVersion_ = 0;  // the tree version activeInHierarchy_ was found at
    static inline std::uint64_t treeVersion_ = 1;
    bool markedForDestroy_ = false;
    // Instances built inactive (preloads) never wake: they exist only to be looked at.
    bool dormant_ = false;
};

inline bool Component::isActiveAndEnabled() const { return enabled && owner_ && owner_->activeInHierarchy(); }

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace arvex::platform
