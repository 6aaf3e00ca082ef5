#pragma once
// Routines: work spread over frames. A routine is a small resumable object whose Resume() does
// the next slice and says what to wait for before the following one. It runs inside
// StartRoutine up to its first wait, then resumes once a frame (after Update) in start order,
// and ends when it returns Wait::Done() or when its owner is destroyed or deactivated.
#include <cstdint>
#include <functional>
#include <memory>

namespace arvex::platform {

class Component;

class Wait {
public:
    enum class Kind { Done, Frames, Seconds, RealSeconds, Until };

    static Wait Done() { return Wait(Kind::Done); }
    static Wait NextFrame() { return Frames(1); }
    static Wait Frames(int frames);
    static Wait Seconds(float gameSeconds);  // scaled game time: stands still while paused
    static Wait RealSeconds(float seconds);  // real time: runs while paused
    static Wait Until(std::function<bool()> condition);  // tested once a frame

    Kind kind() const { return kind_; }
    int frames() const { return frames_; }
    float seconds() const { return seconds_; }
    const std::function<bool()>& condition() const { return condition_; }

private:
    explicit Wait(Kind kind) : kind_(kind) {}
    Kind kind_;
    int frames_ = 0;
    float seconds_ = 0;
    std::function<bool()> condition_;
};

class Routine {
public:
    virtual ~Routine() = default;
    virtual Wait Resume() = 0;
};

// A routine from a lambda that keeps its own state (captured by value or in members).
std::unique_ptr<Routine> MakeRoutine(std::function<Wait()> resume);

using RoutineId = std::uint64_t;

// 0 when the routine ended inside the call (or `owner` is null).
RoutineId StartRoutine(Component* owner, std::unique_ptr<Routine> routine);
void StopRoutine(RoutineId id);
void StopAllRoutines(const Component* owner);
bool IsRoutineRunning(RoutineId id);

}  // namespace arvex::platform
