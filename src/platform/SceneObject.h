#pragma once
// A node of the scene: name, active flag, layer, transform and components. Made through
// Scene::CreateObject or Scene::Instantiate; destroyed through Scene::Destroy.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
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
        const std::vector<void*>& found = Matches<T>();
        return found.empty() ? nullptr : static_cast<T*>(found.front());
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        const std::vector<void*>& matches = Matches<T>();
        std::vector<T*> found;
        found.reserve(matches.size());
        for (void* match : matches) found.push_back(static_cast<T*>(match));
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
        for (void* match : Matches<T>()) found.push_back(static_cast<T*>(match));
        for (const Transform* child : transform_.children()) child->gameObject()->CollectInChildren<T>(found, includeInactive);
    }

    // Look-ups by class are answered once per object and class, then kept until the object's
    // components change: the UI and the fighters ask the same questions every frame, and a failed
    // dynamic cast compares type names all the way up the class tree. Each class is keyed by the
    // address of its own variable, so finding the answer compares a pointer per class asked.
    template <class T>
    static constexpr char kLookupKey = 0;
    struct Lookup {
        const void* type;
        std::vector<void*> found;  // each a T*, in component order
    };
    template <class T>
    const std::vector<void*>& Matches() const {
        for (const Lookup& lookup : lookups_)
            if (lookup.type == &kLookupKey<T>) return lookup.found;
        Lookup& lookup = lookups_.emplace_back(Lookup{&kLookupKey<T>, {}});
        for (const auto& component : components_)
            if (T* match = dynamic_cast<T*>(component.get())) lookup.found.push_back(match);
        return lookup.found;
    }

    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    mutable std::vector<Lookup> lookups_;  // emptied whenever components_ changes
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
