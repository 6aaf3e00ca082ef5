#pragma once
// Engine-internal: the state behind Scene, and the calls the frame loop makes on it.
// Game code uses Scene, SceneObject and Component instead.
#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex::platform {

class World {
public:
    static World& Get();

    SceneObject* CreateObject(std::string name, Transform* parent);
    void Attach(SceneObject& object, std::unique_ptr<Component> component);
    // Wakes the components of a subtree that is now active (objects made inactive, templates).
    void WakeSubtree(SceneObject& object);
    void MarkDormant(SceneObject& object);
    // Template instances are built with Awake held back until their fields are set.
    void HoldAwake(bool hold) { holdAwake_ += hold ? 1 : -1; }

    void Destroy(SceneObject* object);
    void DestroyAfter(SceneObject* object, float seconds);
    void RemoveNow(Component* component);

    SceneObject* Find(std::string_view name) const;
    std::vector<SceneObject*> Roots() const;
    const std::vector<Component*>& components() const { return components_; }
    // Answers about components_, emptied whenever it changes.
    const ComponentLookups& componentLookups() const { return componentLookups_; }
    SceneObject* mainCamera() const { return mainCamera_.get(); }

    // A parent, an active flag or an object's components changed (see SceneObject::treeVersion).
    static void NoteTreeChange() { ++SceneObject::treeVersion_; }
    void SetMainCamera(SceneObject* camera) { mainCamera_ = camera; }

    // Frame loop calls.
    void RunPendingStarts();
    // In the order of Component's phase bits.
    enum class Phase { FixedUpdate, Update, LateUpdate, OnGUI, OnApplicationQuit };
    void RunPhase(Phase phase);
    void EndOfFrame(float gameTime);

    void Clear();

private:
    static void CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out);
    // Takes the components destroyed since out of every list.
    void DropDead();
    void DestroyMarked();
    void Bury(SceneObject& root);

    std::vector<std::unique_ptr<SceneObject>> objects_;  // creation order; owns every object
    std::vector<Component*> components_;                 // creation order; live ones
    std::vector<Component*> unstarted_;                  // creation order; live ones whose Start has not run
    // Per frame phase, in creation order: live components not known to leave that phase to Component.
    std::array<std::vector<Component*>, 4> phaseMembers_;
    ComponentLookups componentLookups_;
    std::vector<Ref<SceneObject>> marked_;
    struct TimedDestroy {
        Ref<SceneObject> object;
        float due;
    };
    std::vector<TimedDestroy> timed_;
    // Destroyed this frame; freed at its end, so pointers taken earlier in the frame stay valid.
    std::vector<std::unique_ptr<Object>> graveyard_;
    Ref<SceneObject> mainCamera_;
    float gameTime_ = 0;
    int holdAwake_ = 0;
};

// Per-module state the engine resets and drives; defined beside each module.
namespace internal {
// Runs one callback. An exception stops there, logged with what threw it: one faulty component
// must not end the frame for every other one, and nothing crosses the frame loop.
template <class Call>
void Guarded(const char* callback, const Component* component, Call&& call) {
    auto report = [&](const char* reason) {
        Log::Error(std::string(callback) + " of " + (component ? component->ToString() : std::string("engine work")) +
                   " threw: " + reason);
    };
    try {
        call();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("an unknown exception");
    }
}

void ResetTime();
void BeginFrameTime(double realDt);
void BeginFixedStep();
void EndFixedStep();
void EndFrameTime();
// Between frames (set-up code, tests), a wait for the next frame counts from the coming one.
bool InsideFrame();
void ResetRandom();
void ResetRoutines();
void RunRoutines();
void ResetSettings();
void BeginGuiPass();
SceneObject* InstantiateTemplate(std::string_view templateName, Transform* parent, bool dormant);
}  // namespace internal

}  // namespace arvex::platform
