/*
 * Translates SDL events into named held buttons, pad axes, typed text and touches in a
 * DeviceState. Keys and mouse buttons map straight to names, while pads and fingers first go
 * through maps that turn SDL's ids into small numbers of our own. Pad entries last from connection
 * to removal and finger entries until the finger lifts, and Close() empties both. Names or codes
 * without a mapping are dropped, so they leave the held state unchanged.
 */
#include "platform/desktop/DesktopInput.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/Log.h"
#include "platform/input/DeviceState.h"

namespace arvex::platform::desktop {
namespace {

// Physical key positions, named as on a US keyboard, so WASD stays WASD on any layout.
std::string KeyName(SDL_Scancode code) {
    // SDL numbers the letters consecutively, so the offset from A gives the character: the D
    // position is A + 3, hence "D".
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return std::string(1, static_cast<char>('A' + (code - SDL_SCANCODE_A)));
    // SDL places 0 after 9, so only 1 to 9 can be computed, 5 giving "Alpha5"; 0 has its own case
    // below.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return "Alpha" + std::to_string(1 + (code - SDL_SCANCODE_1));
    switch (code) {
        case SDL_SCANCODE_0: return "Alpha0";
        case SDL_SCANCODE_LEFT: return "LeftArrow";
        case SDL_SCANCODE_RIGHT: return "RightArrow";
        case SDL_SCANCODE_UP: return "UpArrow";
        case SDL_SCANCODE_DOWN: return "DownArrow";
        case SDL_SCANCODE_SPACE: return "Space";
        case SDL_SCANCODE_RETURN: return "Return";
        case SDL_SCANCODE_ESCAPE: return "Escape";
        case SDL_SCANCODE_TAB: return "Tab";
        case SDL_SCANCODE_BACKSPACE: return "Backspace";
        case SDL_SCANCODE_COMMA: return "Comma";
        case SDL_SCANCODE_PERIOD: return "Period";
        case SDL_SCANCODE_SLASH: return "Slash";
        case SDL_SCANCODE_LEFTBRACKET: return "LeftBracket";
        case SDL_SCANCODE_RIGHTBRACKET: return "RightBracket";
        case SDL_SCANCODE_BACKSLASH: return "Backslash";
        case SDL_SCANCODE_LSHIFT: return "LeftShift";
        case SDL_SCANCODE_RSHIFT: return "RightShift";
        case SDL_SCANCODE_LCTRL: return "LeftControl";
        case SDL_SCANCODE_RCTRL: return "RightControl";
        case SDL_SCANCODE_LALT: return "LeftAlt";
        case SDL_SCANCODE_RALT: return "RightAlt";
        // An empty name tells HandleEvent() to ignore the key.
        default: return {};
    }
}

// The names do not follow SDL's numbering, where middle is 2 and right is 3: here right is Mouse1
// and middle is Mouse2.
std::string MouseButtonName(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return "Mouse0";
        case SDL_BUTTON_RIGHT: return "Mouse1";
        case SDL_BUTTON_MIDDLE: return "Mouse2";
        default: return {};
    }
}

// Returns null for a button without a name, which HandleEvent() then skips. A name added here must
// also go into kPadButtons, or ReleasePad() would leave that button held when the pad is
// unplugged.
const char* PadButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return "A";
        case SDL_CONTROLLER_BUTTON_B: return "B";
        case SDL_CONTROLLER_BUTTON_X: return "X";
        case SDL_CONTROLLER_BUTTON_Y: return "Y";
        case SDL_CONTROLLER_BUTTON_BACK: return "Back";
        case SDL_CONTROLLER_BUTTON_START: return "Start";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK: return "LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return "RightStick";
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return "DpadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return "DpadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return "DpadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return "DpadRight";
        default: return nullptr;
    }
}

const char* const kPadButtons[] = {"A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder",
                                   "LeftStick", "RightStick", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
// Indexed directly by SDL's axis number, so the order must match SDL_GameControllerAxis.
const char* const kPadAxes[] = {"LeftX", "LeftY", "RightX", "RightY", "TriggerLeft", "TriggerRight"};

// SDL's axes run -32768..32767 with y down; ours run -1..1 with y up.
float PadAxisValue(Uint8 axis, Sint16 raw) {
    // The negative side has one step more: -32768 / 32767 is just below -1, and the clamp brings
    // it back to -1.
    const float value = std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f);
    const bool vertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // A stick pushed fully up reads -32768 and becomes 1. Triggers are not vertical and run from 0
    // to 32767, so they give 0 to 1.
    return vertical ? -value : value;
}

// The prefix of every pad control: number 2 with button "A" makes "Pad2A".
std::string Pad(int number) { return "Pad" + std::to_string(number); }

}  // namespace

DesktopInput::~DesktopInput() { Close(); }

void DesktopInput::Open() {
    if (open_) return;
    // SDL counts subsystem starts, so open_ is set only on success and Close() then quits exactly
    // once for each start.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(std::string("Game pads are unavailable: ") + SDL_GetError());
    else open_ = true;
}

void DesktopInput::Close() {
    // Controllers are closed while the subsystem that owns them is still running.
    for (auto& [instance, controller] : opened_) SDL_GameControllerClose(controller);
    opened_.clear();
    pads_.clear();
    fingers_.clear();
    if (open_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    open_ = false;
}

void DesktopInput::NoteTouchScreen(DeviceState& devices) {
    bool present = false;
    // Touch pads count as indirect devices: only a screen one touches directly plays the kit.
    for (int i = 0; i < SDL_GetNumTouchDevices(); ++i)
        present = present || SDL_GetTouchDeviceType(SDL_GetTouchDevice(i)) == SDL_TOUCH_DEVICE_DIRECT;
    devices.multiTouchSupported = present;
}

// Returns the pad's existing number or gives it the lowest free one: with 1 and 3 taken, a new pad
// becomes 2. The number then holds until ReleasePad() or Close(), so a pad keeps its names while
// others come and go.
int DesktopInput::PadNumber(std::int32_t instance) {
    if (auto found = pads_.find(instance); found != pads_.end()) return found->second;
    int number = 1;
    while (std::any_of(pads_.begin(), pads_.end(), [number](const auto& pad) { return pad.second == number; })) ++number;
    pads_.emplace(instance, number);
    return number;
}

void DesktopInput::ReleasePad(std::int32_t instance, DeviceState& devices) {
    const auto found = pads_.find(instance);
    // A device that was never given a number has no state to reset.
    if (found == pads_.end()) return;
    // A pad pulled out mid-press must not leave its buttons held.
    const std::string pad = Pad(found->second);
    for (const char* button : kPadButtons) devices.SetHeld(pad + button, false);
    for (const char* axis : kPadAxes) devices.SetPadAxis(pad + axis, 0);
    // The number becomes free only after its controls are reset, so the next pad to get it starts
    // with nothing held. The iterator is invalid from here on.
    pads_.erase(found);
    if (auto controller = opened_.find(instance); controller != opened_.end()) {
        SDL_GameControllerClose(controller->second);
        opened_.erase(controller);
    }
}

// Gives a finger its id at first sight and the same one until it lifts. Ids count up and are not
// reused, so if SDL gives a later touch the same finger id, it still counts as a new touch.
int DesktopInput::TouchId(std::int64_t finger) {
    if (auto found = fingers_.find(finger); found != fingers_.end()) return found->second;
    return fingers_.emplace(finger, nextTouchId_++).first->second;
}

void DesktopInput::HandleEvent(const SDL_Event& event, DeviceState& devices, int screenWidth, int screenHeight) {
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    switch (event.type) {
        case SDL_TEXTINPUT:
            // SDL sends UTF-8 text, possibly several bytes per event; it is appended because one
            // pump can bring several events.
            devices.typedText += event.text.text;
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Erasing repeats while the key is held, as in any text box.
            if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_BACKSPACE) devices.typedText += '\b';
            // SetHeld() hears only of real presses and releases. The backspace test stands above
            // this line because it needs the repeats.
            if (event.key.repeat != 0) break;
            if (const std::string name = KeyName(event.key.keysym.scancode); !name.empty())
                devices.SetHeld(name, event.type == SDL_KEYDOWN);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as touches; their mouse echo would press twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            if (const std::string name = MouseButtonName(event.button.button); !name.empty())
                devices.SetHeld(name, event.type == SDL_MOUSEBUTTONDOWN);
            devices.mousePosition = {static_cast<float>(event.button.x), height - static_cast<float>(event.button.y)};
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            devices.mousePosition = {static_cast<float>(event.motion.x), height - static_cast<float>(event.motion.y)};
            break;
        case SDL_CONTROLLERDEVICEADDED:
            if (SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which)) {
                // An added event carries a device index, while the removal, button and axis events
                // carry an instance id. Both maps are keyed by the instance id, so it has to be
                // looked up here.
                const std::int32_t instance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                opened_[instance] = controller;
                // Numbering on connection makes the order of arrival decide the number, not which
                // pad is pressed first.
                PadNumber(instance);
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            ReleasePad(event.cdevice.which, devices);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const char* button = PadButtonName(event.cbutton.button))
                devices.SetHeld(Pad(PadNumber(event.cbutton.which)) + button, event.type == SDL_CONTROLLERBUTTONDOWN);
            break;
        case SDL_CONTROLLERAXISMOTION:
            // Keeps the index inside kPadAxes, which has one name for each of SDL's six axes.
            if (event.caxis.axis < SDL_CONTROLLER_AXIS_MAX)
                devices.SetPadAxis(Pad(PadNumber(event.caxis.which)) + kPadAxes[event.caxis.axis],
                                   PadAxisValue(event.caxis.axis, event.caxis.value));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL gives fractions of the window from its top-left corner.
            const glm::vec2 position{event.tfinger.x * width, (1 - event.tfinger.y) * height};
            // The position above flips y: on a 1920 by 1080 display a finger at (0.25, 0.25) lands
            // at (480, 810).
            const int id = TouchId(event.tfinger.fingerId);
            if (event.type == SDL_FINGERDOWN) devices.TouchDown(id, position);
            else if (event.type == SDL_FINGERMOTION) devices.TouchMove(id, position);
            else {
                // The touch ends under its old id before the mapping is forgotten.
                devices.TouchUp(id);
                fingers_.erase(event.tfinger.fingerId);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace arvex::platform::desktop
