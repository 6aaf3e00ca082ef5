/*
 * Owns the scene's objects and runs component callbacks in creation order for the frame loop.
 * Attach enters a component in the lists, RunPendingStarts gives awoken ones their Start, and
 * RunPhase calls those that have started. Destroy and DestroyAfter only queue; EndOfFrame buries
 * what is due, then frees it. Callbacks may add or remove components at any time, so the loops
 * over the component lists work on copies, and removed components stay in the graveyard until the
 * frame ends.
 */
#include "platform/World.h"

#include <algorithm>

#include "platform/Gui.h"
#include "platform/Log.h"
#include "platform/Routine.h"

namespace arvex::platform {

World& World::Get() {
    static World world;
    return world;
}

SceneObject* World::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name))));
    SceneObject* object = objects_.back().get();
    // Keeps the fresh local values, so the object starts at its parent's origin.
    if (parent) object->transform_.SetParent(parent, false);
    return object;
}

void World::Attach(SceneObject& object, std::unique_ptr<Component> component) {
    Component* attached = component.get();
    attached->owner_ = &object;
    object.components_.push_back(std::move(component));
    object.lookups_.Clear();
    NoteTreeChange();
    components_.push_back(attached);
    componentLookups_.Clear();
    unstarted_.push_back(attached);
    // Joins every per-frame list at first; RunPhase later takes it out of those where it is idle.
    for (auto& members : phaseMembers_) members.push_back(attached);
    // Comes last, when the component is in every list, because Awake may look things up or attach
    // more. The hold is a count, so nested holds must all be released. A component passed over
    // here gets its Awake from WakeSubtree.
    if (holdAwake_ == 0 && !object.dormant_ && object.activeInHierarchy()) {
        // Set before the call, so a WakeSubtree reached from within Awake does not run it a second
        // time.
        attached->awoken_ = true;
        internal::Guarded("Awake", attached, [&] { attached->Awake(); });
    }
}

void World::WakeSubtree(SceneObject& object) {
    // Ends the walk for the whole branch, not just for this object.
    if (object.dormant_ || !object.activeInHierarchy()) return;
    // By index: an Awake may add components to its own object.
    for (std::size_t i = 0; i < object.components_.size(); ++i) {
        Component* component = object.components_[i].get();
        if (component->awoken_ || !component->alive()) continue;
        component->awoken_ = true;
        internal::Guarded("Awake", component, [&] { component->Awake(); });
    }
    // A copy, since an Awake may add or re-parent children while the loop runs.
    auto children = object.transform_.children();
    for (Transform* child : children)
        if (child->alive()) WakeSubtree(*child->gameObject());
}

void World::MarkDormant(SceneObject& object) {
    object.dormant_ = true;
    for (Transform* child : object.transform_.children()) MarkDormant(*child->gameObject());
}

void World::Destroy(SceneObject* object) {
    // The mark keeps an object from being queued twice. OnDestroy and the kill wait for
    // EndOfFrame.
    if (!object || !object->alive() || object->markedForDestroy_) return;
    object->markedForDestroy_ = true;
    marked_.push_back(object);
}

void World::DestroyAfter(SceneObject* object, float seconds) {
    if (!object || !object->alive()) return;
    // Counts from the game time given to the last EndOfFrame: 10 s plus a delay of 2 is due at 12.
    // A negative or NaN delay counts as 0, because std::max then returns its first argument.
    timed_.push_back({object, gameTime_ + std::max(0.0f, seconds)});
}

void World::RemoveNow(Component* component) {
    if (!component || !component->alive()) return;
    // A component that never had its Awake gets no OnDestroy either.
    if (component->awoken_) internal::Guarded("OnDestroy", component, [&] { component->OnDestroy(); });
    StopAllRoutines(component);
    component->Kill();
    DropDead();
    auto& owned = component->owner_->components_;
    auto found = std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == component; });
    if (found != owned.end()) {
        // Not freed yet: a snapshot in RunPhase or RunPendingStarts may still hold this pointer
        // and will ask it alive().
        graveyard_.push_back(std::move(*found));
        owned.erase(found);
        component->owner_->lookups_.Clear();
        NoteTreeChange();
    }
}

SceneObject* World::Find(std::string_view name) const {
    // Walks the roots in creation order, each with its subtree, so among active objects of the
    // same name the first one in that walk wins.
    for (SceneObject* root : Roots()) {
        std::vector<SceneObject*> subtree;
        CollectSubtree(*root, subtree);
        for (SceneObject* object : subtree)
            if (object->name == name && object->activeInHierarchy()) return object;
    }
    return nullptr;
}

std::vector<SceneObject*> World::Roots() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_)
        if (!object->transform_.parent() && object->alive()) roots.push_back(object.get());
    return roots;
}

void World::CollectSubtree(SceneObject& object, std::vector<SceneObject*>& out) {
    // Parents come before their children. Results are appended to what the list already holds, so
    // Bury clears it between its two walks.
    out.push_back(&object);
    for (Transform* child : object.transform_.children()) CollectSubtree(*child->gameObject(), out);
}

// Goes by alive(), so Kill must come first. It must also run before the graveyard is emptied, or
// the lists would keep pointers to freed components.
void World::DropDead() {
    const auto dead = [](const Component* c) { return !c->alive(); };
    std::erase_if(components_, dead);
    std::erase_if(unstarted_, dead);
    for (auto& members : phaseMembers_) std::erase_if(members, dead);
    componentLookups_.Clear();
}

void World::RunPendingStarts() {
    // Starts may add components whose own starts are due before the same phase.
    bool started = true;
    // If A's Start attaches an awoken, active B, the first pass starts A, the second starts B, and
    // a third finds nothing and ends the loop.
    while (started) {
        started = false;
        const std::vector<Component*> snapshot = unstarted_;
        for (Component* component : snapshot) {
            // Components still asleep or inactive stay in unstarted_ and are tried again on the
            // next call.
            if (component->started_ || !component->awoken_ || !component->alive() || !component->isActiveAndEnabled())
                continue;
            // Set before the call, so a Start that throws is not repeated.
            component->started_ = true;
            internal::Guarded("Start", component, [&] { component->Start(); });
            started = true;
        }
    }
    std::erase_if(unstarted_, [](const Component* c) { return c->started_; });
}

void World::RunPhase(Phase phase) {
    // Quit has no entry in phaseMembers_, so it walks all components. It asks only for Awake, so
    // disabled and unstarted ones are told too.
    if (phase == Phase::OnApplicationQuit) {
        const std::vector<Component*> snapshot = components_;
        for (Component* component : snapshot)
            if (component->alive() && component->awoken_)
                internal::Guarded("OnApplicationQuit", component, [&] { component->OnApplicationQuit(); });
        return;
    }
    // Components made during the phase wait for the next one, as they wait for their start.
    std::vector<Component*>& members = phaseMembers_[static_cast<std::size_t>(phase)];
    // A callback may remove components and shrink the member list; the copy keeps the loop steady
    // and the alive() test skips those removed.
    const std::vector<Component*> snapshot = members;
    for (Component* component : snapshot) {
        if (!component->alive() || !component->awoken_ || !component->started_ || !component->isActiveAndEnabled()) continue;
        switch (phase) {
            case Phase::FixedUpdate: internal::Guarded("FixedUpdate", component, [&] { component->FixedUpdate(); }); break;
            case Phase::Update: internal::Guarded("Update", component, [&] { component->Update(); }); break;
            case Phase::LateUpdate: internal::Guarded("LateUpdate", component, [&] { component->LateUpdate(); }); break;
            case Phase::OnGUI:
                // Depth belongs to the component drawing, as each overlay sets its own.
                Gui::SetDepth(0);
                internal::Guarded("OnGUI", component, [&] { component->OnGUI(); });
                break;
            case Phase::OnApplicationQuit: break;
        }
    }
    // The bit follows the enum value: Update is 1, so its bit is 2. Removal waits until after the
    // calls, so a bit set during this phase already counts, and nothing puts the component back
    // later.
    const unsigned char bit = static_cast<unsigned char>(1u << static_cast<unsigned>(phase));
    std::erase_if(members, [bit](const Component* c) { return (c->idlePhases_ & bit) != 0; });
}

void World::EndOfFrame(float gameTime) {
    gameTime_ = gameTime;
    // Entries still waiting move to the front in their old order. At game time 12, dues of 13, 11
    // and 14 leave 13 and 14 waiting. Entries with an empty reference go to the back as well, so
    // they leave the list, and Destroy ignores their null.
    auto due = std::stable_partition(timed_.begin(), timed_.end(),
                                     [&](const TimedDestroy& t) { return t.object && gameTime_ < t.due; });
    std::vector<TimedDestroy> ready(due, timed_.end());
    timed_.erase(due, timed_.end());
    for (const TimedDestroy& t : ready) Destroy(t.object.get());
    DestroyMarked();
    // Last, once the burials have taken the dead out of every list.
    graveyard_.clear();
}

void World::DestroyMarked() {
    // OnDestroy may destroy more objects; they go in this frame too.
    while (!marked_.empty()) {
        std::vector<Ref<SceneObject>> batch;
        // Swapped out first, so an OnDestroy can queue more without disturbing the loop over this
        // batch.
        batch.swap(marked_);
        for (const Ref<SceneObject>& marked : batch)
            if (SceneObject* object = marked.get()) Bury(*object);
    }
}

void World::Bury(SceneObject& root) {
    SceneObject* camera = mainCamera_.get();
    // Rescues the main camera only when it would go down with an ancestor; one that is the root
    // itself or was marked on its own is destroyed. This has to precede the walk that collects the
    // subtree.
    if (camera && camera != &root && camera->transform_.IsChildOf(&root.transform_) && !camera->markedForDestroy_) {
        Log::Warning("the main camera '" + camera->name + "' was under destroyed '" + root.name + "': moved to the root");
        camera->transform_.SetParent(nullptr, true);
    }
    std::vector<SceneObject*> subtree;
    CollectSubtree(root, subtree);
    // The whole tree gets OnDestroy before any of it is killed, so a callback still finds its
    // relatives alive.
    for (SceneObject* object : subtree) {
        for (std::size_t i = 0; i < object->components_.size(); ++i) {
            Component* component = object->components_[i].get();
            if (component->awoken_ && component->alive())
                internal::Guarded("OnDestroy", component, [&] { component->OnDestroy(); });
        }
    }
    // Again: an OnDestroy may have parented something new under the dying tree.
    subtree.clear();
    CollectSubtree(root, subtree);
    // Whatever joined the tree after the first walk is killed here without an OnDestroy.
    for (SceneObject* object : subtree) {
        for (const auto& component : object->components_) {
            StopAllRoutines(component.get());
            component->Kill();
        }
        object->Kill();
    }
    // Only the root is unlinked, since the links below it join dead objects to each other.
    root.transform_.Detach();
    DropDead();
    for (auto& owned : objects_)
        if (!owned->alive()) graveyard_.push_back(std::move(owned));
    // The moves above leave null slots, which must go before Roots or another loop dereferences
    // them.
    objects_.erase(std::remove(objects_.begin(), objects_.end(), nullptr), objects_.end());
}

void World::Clear() {
    // No OnDestroy runs on this path. Everything is killed before the first object is freed, so
    // none still counts as alive while others go.
    for (const auto& object : objects_) {
        for (const auto& component : object->components_) component->Kill();
        object->Kill();
    }
    graveyard_.clear();
    components_.clear();
    unstarted_.clear();
    for (auto& members : phaseMembers_) members.clear();
    componentLookups_.Clear();
    marked_.clear();
    timed_.clear();
    mainCamera_ = nullptr;
    gameTime_ = 0;
    holdAwake_ = 0;
    // Freed after the lists of raw pointers are empty, so those never point at freed objects.
    objects_.clear();
    // The version moves on instead of restarting, so an answer kept under an earlier number does
    // not match the emptied world.
    NoteTreeChange();
}

}  // namespace arvex::platform
