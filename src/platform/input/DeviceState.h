#pragma once
// What the devices hold right now, as the backend last saw them. The desktop backend writes it in
// PumpEvents (frame phase 1); headless, a ScriptedInput writes it. The input manager reads it.
//
// Names (one namespace for everything that is pressed or released):
//   keys      "A".."Z", "Alpha0".."Alpha9", "LeftArrow", "RightArrow", "UpArrow", "DownArrow",
//             "Space", "Return", "Escape", "Tab", "Backspace", "LeftShift", "RightShift",
//             "LeftControl", "RightControl", "LeftAlt", "RightAlt", "Comma", "Period", "Slash", "LeftBracket",
//             "RightBracket", "Backslash"
//   mouse     "Mouse0" (left), "Mouse1" (right), "Mouse2" (middle)
//   pads      "Pad<n>" + "A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder",
//             "LeftStick", "RightStick", "DpadUp", "DpadDown", "DpadLeft", "DpadRight" (n from 1)
// Pad axes: "Pad<n>LeftX", "Pad<n>LeftY", "Pad<n>RightX", "Pad<n>RightY" in [-1, 1], x right and
// y up; "Pad<n>TriggerLeft", "Pad<n>TriggerRight" in [0, 1].
// Touch and mouse positions are in screen pixels from the bottom-left corner, y up, as the canvas
// lays out widgets.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace arvex::platform {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int id = 0;
    glm::vec2 position{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class DeviceState {
public:
    void SetHeld(std::string_view name, bool held);
    bool IsHeld(std::string_view name) const;
    const std::set<std::string, std::less<>>& held() const { return held_; }

    // Held as the game sees it: a press or a release keeps showing until a simulation step has
    // read it, so a tap that starts and ends between two readings (or between two steps) still
    // shows as one press and one release. Several taps between two steps count as one.
    bool IsDown(std::string_view name) const;
    // Something went down since the frame began, however briefly.
    bool anyPressThisFrame = false;
    // The frame loop's calls: what is shown now is what this frame's reading took (called before
    // the next pump); then a step has read that reading.
    void MarkRead();
    void ConsumeRead();

    // Values are clamped to [-1, 1]; NaN reads as 0.
    void SetPadAxis(std::string_view name, float value);
    float PadAxis(std::string_view name) const;

    // A new touch begins; an id already down just moves.
    void TouchDown(int id, glm::vec2 position);
    void TouchMove(int id, glm::vec2 position);
    // Ended (or Canceled) for this frame, gone from the next. A touch lifted in the frame it began
    // shows Began this frame and Ended the next, so a quick tap is never lost.
    void TouchUp(int id, bool canceled = false);
    const std::vector<Touch>& touches() const { return touches_; }

    glm::vec2 mousePosition{0, 0};
    // The device reports a touch screen that follows several fingers.
    bool multiTouchSupported = false;
    // Text typed this frame (UTF-8), with a '\b' for each press of the erase key; emptied by the
    // frame loop before the backend pumps.
    std::string typedText;

    // Called by the frame loop before the backend pumps: touches that ended are dropped, the
    // others become Stationary until they move again.
    void AgeTouches();
    void Clear();

private:
    Touch* FindTouch(int id);

    // Per name that ever changed: what the last step read, the changes since, and how many of
    // those the last reading saw.
    struct Edges {
        bool read = false;
        int unread = 0;
        int seen = 0;
        bool Shown() const { return read != (unread > 0); }
    };

    std::set<std::string, std::less<>> held_;
    std::map<std::string, Edges, std::less<>> edges_;
    std::map<std::string, float, std::less<>> padAxes_;
    std::vector<Touch> touches_;  // in the order they began
    std::map<int, TouchPhase> liftedWhileBeginning_;  // id -> the phase it ends with
};

}  // namespace arvex::platform
