#pragma once
// Headless devices: presses, releases, pad axes and touches scheduled for rendered frames. Frame N
// is the frame during which Time::frameCount() reads N; its events reach the devices at that
// frame's input refresh, in the order they were scheduled. Install with Input::SetScript.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include <glm/glm.hpp>

#include "platform/input/DeviceState.h"

namespace arvex::platform {

class ScriptedInput {
public:
    void Press(std::int64_t frame, std::string name);
    void Release(std::int64_t frame, std::string name);
    void SetPadAxis(std::int64_t frame, std::string name, float value);
    void TouchDown(std::int64_t frame, int id, glm::vec2 position);
    void TouchMove(std::int64_t frame, int id, glm::vec2 position);
    void TouchUp(std::int64_t frame, int id);
    void SetMultiTouchSupported(std::int64_t frame, bool supported);
    // Text typed in that frame ("\b" erases).
    void Type(std::int64_t frame, std::string text);

    // Runs the events of `frame` on `devices` and forgets them.
    void Apply(std::int64_t frame, DeviceState& devices);

private:
    void At(std::int64_t frame, std::function<void(DeviceState&)> event);
    // Equal keys keep insertion order.
    std::multimap<std::int64_t, std::function<void(DeviceState&)>> events_;
};

}  // namespace arvex::platform
