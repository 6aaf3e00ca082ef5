/*
 * Keeps the list of waiting routines and resumes those whose wait is over. StartRoutine runs the
 * first slice at once and lists the routine only if it still has something to wait for;
 * RunRoutines then makes one pass over the list per call. Stopping only sets a flag, and flagged
 * entries are erased at the end of that pass, so routines may start or stop others while the list
 * is being walked.
 */
#include "platform/Routine.h"

#include <algorithm>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace arvex::platform {
namespace {
struct Running {
    RoutineId id;
    Ref<Component> owner;
    std::unique_ptr<Routine> routine;
    Wait wait = Wait::NextFrame();
    std::int64_t sinceFrame = 0;  // frame of the wait
    float sinceTime = 0;          // game time of the wait
    float sinceReal = 0;          // real time of the wait
    bool stopped = false;
};

struct RoutineState {
    // Held by pointer, so a Running stays in place when a routine starts another and the vector
    // grows.
    std::vector<std::unique_ptr<Running>> running;  // start order
    // Ids begin at 1, which leaves 0 to mean that nothing is running.
    RoutineId nextId = 1;
};
RoutineState state;

class FunctionRoutine final : public Routine {
public:
    explicit FunctionRoutine(std::function<Wait()> resume) : resume_(std::move(resume)) {}
    Wait Resume() override { return resume_ ? resume_() : Wait::Done(); }

private:
    std::function<Wait()> resume_;
};

// Tests whether the owner's object is active, not whether the component itself is enabled.
bool OwnerGone(const Running& r) {
    Component* owner = r.owner.get();
    return !owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy();
}

void Await(Running& r, Wait wait) {
    r.wait = std::move(wait);
    // Outside a frame the wait counts from the previous one. With the count at 10, NextFrame begun
    // inside the frame is ready at 11; begun outside, it is ready while the count is still 10.
    r.sinceFrame = Time::frameCount() - (internal::InsideFrame() ? 0 : 1);
    r.sinceTime = Time::time();
    r.sinceReal = Time::realtimeSinceStartup();
}

bool Ready(const Running& r) {
    switch (r.wait.kind()) {
        case Wait::Kind::Done: return false;
        case Wait::Kind::Frames: return Time::frameCount() - r.sinceFrame >= r.wait.frames();
        case Wait::Kind::Seconds: return Time::time() - r.sinceTime >= r.wait.seconds();
        case Wait::Kind::RealSeconds: return Time::realtimeSinceStartup() - r.sinceReal >= r.wait.seconds();
        // An empty condition counts as met.
        case Wait::Kind::Until: return !r.wait.condition() || r.wait.condition()();
    }
    return false;
}

Running* FindRunning(RoutineId id) {
    for (auto& r : state.running)
        if (r->id == id && !r->stopped) return r.get();
    return nullptr;
}
}  // namespace

Wait Wait::Frames(int frames) {
    Wait wait(Kind::Frames);
    // Zero or negative counts become one frame; otherwise a routine started earlier in a frame
    // could resume in that same frame.
    wait.frames_ = std::max(1, frames);
    return wait;
}
Wait Wait::Seconds(float gameSeconds) {
    Wait wait(Kind::Seconds);
    wait.seconds_ = gameSeconds;
    return wait;
}
Wait Wait::RealSeconds(float seconds) {
    Wait wait(Kind::RealSeconds);
    wait.seconds_ = seconds;
    return wait;
}
Wait Wait::Until(std::function<bool()> condition) {
    Wait wait(Kind::Until);
    wait.condition_ = std::move(condition);
    return wait;
}

std::unique_ptr<Routine> MakeRoutine(std::function<Wait()> resume) { return std::make_unique<FunctionRoutine>(std::move(resume)); }

RoutineId StartRoutine(Component* owner, std::unique_ptr<Routine> routine) {
    if (!owner || !routine || !owner->alive()) return 0;
    auto running = std::make_unique<Running>();
    running->id = state.nextId++;
    running->owner = owner;
    running->routine = std::move(routine);
    // Starts as Done, so a first slice that throws counts as ended.
    Wait first = Wait::Done();
    internal::Guarded("a routine", owner, [&] { first = running->routine->Resume(); });
    // The first slice may itself destroy or deactivate the owner, so that is tested after it has
    // run.
    if (first.kind() == Wait::Kind::Done || OwnerGone(*running)) return 0;
    Await(*running, std::move(first));
    RoutineId id = running->id;
    state.running.push_back(std::move(running));
    return id;
}

void StopRoutine(RoutineId id) {
    if (Running* r = FindRunning(id)) r->stopped = true;
}

void StopAllRoutines(const Component* owner) {
    for (auto& r : state.running)
        if (r->owner.get() == owner || !r->owner) r->stopped = true;
}

bool IsRoutineRunning(RoutineId id) { return FindRunning(id) != nullptr; }

namespace internal {
// Numbering starts again at 1, so ids kept from before a reset must not be used after it.
void ResetRoutines() { state = RoutineState{}; }

void RunRoutines() {
    // Routines started while this runs wait for the next frame; entries are only appended here.
    const std::size_t count = state.running.size();
    for (std::size_t i = 0; i < count; ++i) {
        Running& r = *state.running[i];
        // An earlier routine in this same pass may have stopped this one.
        if (r.stopped) continue;
        if (OwnerGone(r)) {
            r.stopped = true;
            continue;
        }
        if (!Ready(r)) continue;
        // A routine that throws ends there.
        Wait next = Wait::Done();
        internal::Guarded("a routine", r.owner.get(), [&] { next = r.routine->Resume(); });
        if (next.kind() == Wait::Kind::Done) r.stopped = true;
        else Await(r, std::move(next));
    }
    // Erasing waits until here because the loop goes by index; the survivors keep their order.
    std::erase_if(state.running, [](const auto& r) { return r->stopped; });
}
}  // namespace internal

}  // namespace arvex::platform
