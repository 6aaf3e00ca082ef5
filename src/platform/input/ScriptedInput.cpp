/*
 * Turns each scheduling call into a closure stored under its frame number, and later runs the
 * closures that are due against the device state. The public scheduling calls all go through At,
 * so a new kind of event needs only another closure. The devices stay unchanged until Apply is
 * given a frame at or past the scheduled one.
 */
#include "platform/input/ScriptedInput.h"

#include <utility>

namespace arvex::platform {

void ScriptedInput::At(std::int64_t frame, std::function<void(DeviceState&)> event) {
    events_.emplace(frame, std::move(event));
}

void ScriptedInput::Press(std::int64_t frame, std::string name) {
    // The closure owns the name, because it runs long after the caller's string may be gone.
    At(frame, [name = std::move(name)](DeviceState& d) { d.SetHeld(name, true); });
}

void ScriptedInput::Release(std::int64_t frame, std::string name) {
    At(frame, [name = std::move(name)](DeviceState& d) { d.SetHeld(name, false); });
}

void ScriptedInput::SetPadAxis(std::int64_t frame, std::string name, float value) {
    At(frame, [name = std::move(name), value](DeviceState& d) { d.SetPadAxis(name, value); });
}

void ScriptedInput::TouchDown(std::int64_t frame, int id, glm::vec2 position) {
    At(frame, [=](DeviceState& d) { d.TouchDown(id, position); });
}

void ScriptedInput::TouchMove(std::int64_t frame, int id, glm::vec2 position) {
    At(frame, [=](DeviceState& d) { d.TouchMove(id, position); });
}

void ScriptedInput::TouchUp(std::int64_t frame, int id) {
    At(frame, [=](DeviceState& d) { d.TouchUp(id); });
}

void ScriptedInput::Type(std::int64_t frame, std::string text) {
    At(frame, [text = std::move(text)](DeviceState& d) { d.typedText += text; });
}

void ScriptedInput::SetMultiTouchSupported(std::int64_t frame, bool supported) {
    At(frame, [=](DeviceState& d) { d.multiTouchSupported = supported; });
}

void ScriptedInput::Apply(std::int64_t frame, DeviceState& devices) {
    // Events scheduled for frames already past (set up late) still happen, once.
    const auto end = events_.upper_bound(frame);
    // With events at frames 3, 5 and 8, Apply(5) runs those of 3 and 5 and leaves 8 waiting.
    for (auto it = events_.begin(); it != end; ++it) it->second(devices);
    events_.erase(events_.begin(), end);
}

}  // namespace arvex::platform
