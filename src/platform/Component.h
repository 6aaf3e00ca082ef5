#pragma once
// A behaviour attached to a scene object. The scene calls its hooks: Awake inside AddComponent
// (or when a template instance is complete, or when an inactive object is first activated); Start
// once, just before its first callback; then FixedUpdate, Update, LateUpdate and OnGUI while it is
// enabled and its object is active; OnDestroy when its object is destroyed; OnApplicationQuit when
// the loop ends.
#include <string>
#include <string_view>

#include "platform/Object.h"

namespace arvex::platform {

class SceneObject;
class Transform;
class FieldVisitor;

class Component : public Object {
public:
    bool enabled = true;

    SceneObject* gameObject() const { return owner_; }
    Transform* transform() const;
    bool hasStarted() const { return started_; }
    // Enabled and on an object that is active in the hierarchy: callbacks run.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

    // The class name it is registered under, else "Component".
    std::string_view ClassName() const;
    // Object name + " (" + class name + ")", as log lines name a component.
    std::string ToString() const;

    // Lists the fields templates may set (and tools may read): one line per field.
    virtual void VisitFields(FieldVisitor&) {}

protected:
    virtual void Awake() {}
    virtual void Start() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}

private:
    friend class World;
    // The phases a frame runs. Most components have work in none of them, so the world learns
    // which ones a class leaves to these defaults (the first call reaches one) and calls the
    // component there no more. They are private so no override can reach one by calling up.
    enum Phases : unsigned char { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4, kOnGUI = 8 };
    virtual void FixedUpdate() { idlePhases_ |= kFixedUpdate; }
    virtual void Update() { idlePhases_ |= kUpdate; }
    virtual void LateUpdate() { idlePhases_ |= kLateUpdate; }
    virtual void OnGUI() { idlePhases_ |= kOnGUI; }

    SceneObject* owner_ = nullptr;
    bool awoken_ = false;
    bool started_ = false;
    unsigned char idlePhases_ = 0;
};

}  // namespace arvex::platform
