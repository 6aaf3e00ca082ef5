#pragma once
// The one world of the running game: its root objects, lookup, instantiation and destruction.
// Pointers returned here stay valid until the end of the frame; keep Ref<T> beyond that.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex::platform {

class Scene {
public:
    // A new active object; a root when `parent` is null, else its last child (local values zero).
    static SceneObject* CreateObject(std::string name, Transform* parent = nullptr);

    // Exact, case-sensitive: the first active object of that name, pre-order over the roots in
    // creation order. Null when none.
    static SceneObject* Find(std::string_view name);
    // The first enabled component of that class on an active object, in creation order.
    template <class T>
    static T* FindFirst() {
        for (const auto& match : Lookups().Of<T>(AllComponents()))
            if (match.component->isActiveAndEnabled()) return static_cast<T*>(match.typed);
        return nullptr;
    }
    template <class T>
    static std::vector<T*> FindAll() {
        std::vector<T*> found;
        for (const auto& match : Lookups().Of<T>(AllComponents()))
            if (match.component->isActiveAndEnabled()) found.push_back(static_cast<T*>(match.typed));
        return found;
    }

    // A fresh tree from the template asset (e.g. "screens/main-menu.json"), its root keeping the
    // template's name and local placement, under `parent` (null: a root). Null, with an error
    // naming the file, when the template is missing or unreadable or names an unknown class.
    static SceneObject* Instantiate(std::string_view templateName, Transform* parent = nullptr);
    // As above, then placed at a world position and rotation.
    static SceneObject* Instantiate(std::string_view templateName, const glm::vec3& position, const glm::quat& rotation);
    // A dormant copy to look at (preloading): inactive, no hooks, no starts; gone at end of frame.
    static SceneObject* InstantiateInactive(std::string_view templateName);

    // Marks the object and its subtree; at the end of the frame OnDestroy runs over the subtree,
    // its routines stop and every handle to it reads as null. Null or already marked: nothing.
    static void Destroy(SceneObject* object);
    static void Destroy(const Ref<SceneObject>& object) { Destroy(object.get()); }
    // Due at the first end of frame whose game time is at least now + seconds (so never while paused).
    static void Destroy(SceneObject* object, float seconds);
    // Takes a component off at once: OnDestroy runs now, handles read null now.
    static void RemoveNow(Component* component);

    static std::vector<SceneObject*> Roots();               // in creation order
    static const std::vector<Component*>& AllComponents();  // every live component, creation order
    // Answers about AllComponents by class, kept until a component comes or goes.
    static const ComponentLookups& Lookups();

    // The object that carries the main camera and the audio sources (set by the first scene).
    // A destroyed subtree holding it hands it to the root first, with a warning.
    static SceneObject* mainCamera();
    static void SetMainCamera(SceneObject* camera);
};

}  // namespace arvex::platform
