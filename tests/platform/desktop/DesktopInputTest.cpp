// SDL events as the game sees them: names, pad numbers, y up and touches.
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/desktop/DesktopInput.h"
#include "platform/input/DeviceState.h"
#include "platform/input/Input.h"
#include "DesktopFixture.h"

namespace arvex::platform::desktop {
namespace {

// The window size given with each event. Touch positions are scaled by it, and the height is
// needed to turn SDL's downward y into an upward one.
constexpr int kWidth = 1280, kHeight = 720;

// Feeds hand-made SDL events straight to the translator, so no window, pad or touch screen is
// needed. `devices` collects the result over all events of one test, and each test starts with a
// new pair.
class DesktopInputTest : public ::testing::Test {
protected:
    void Send(const SDL_Event& event) { input.HandleEvent(event, devices, kWidth, kHeight); }
    void Key(SDL_Scancode code, bool down, bool repeat = false) {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        // Only the scancode, the key's physical position, is filled in, so names cannot depend on
        // the keyboard layout.
        event.key.keysym.scancode = code;
        event.key.repeat = repeat ? 1 : 0;
        Send(event);
    }
    void PadButton(SDL_JoystickID pad, Uint8 button, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        event.cbutton.which = pad;
        event.cbutton.button = button;
        Send(event);
    }
    void PadAxis(SDL_JoystickID pad, Uint8 axis, Sint16 value) {
        SDL_Event event{};
        event.type = SDL_CONTROLLERAXISMOTION;
        event.caxis.which = pad;
        event.caxis.axis = axis;
        event.caxis.value = value;
        Send(event);
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, not as
    // pixels.
    void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Send(event);
    }

    DesktopInput input;
    DeviceState devices;
};

TEST_F(DesktopInputTest, KeysAreNamedByPositionAndRepeatsChangeNothing) {
    const struct {
        SDL_Scancode code;
        const char* name;
    } keys[] = {{SDL_SCANCODE_W, "W"}, {SDL_SCANCODE_LEFT, "LeftArrow"}, {SDL_SCANCODE_RETURN, "Return"},
                {SDL_SCANCODE_1, "Alpha1"}, {SDL_SCANCODE_0, "Alpha0"}, {SDL_SCANCODE_LSHIFT, "LeftShift"},
                // player 2's keys beside the arrows
                {SDL_SCANCODE_COMMA, "Comma"}, {SDL_SCANCODE_PERIOD, "Period"}, {SDL_SCANCODE_SLASH, "Slash"},
                {SDL_SCANCODE_LEFTBRACKET, "LeftBracket"}, {SDL_SCANCODE_RIGHTBRACKET, "RightBracket"},
                {SDL_SCANCODE_BACKSLASH, "Backslash"}};
    for (const auto& key : keys) {
        Key(key.code, true);
        EXPECT_TRUE(devices.IsHeld(key.name)) << key.name;
        Key(key.code, false);
        // The key is already up here, so a repeat that counted as a press would leave it held.
        Key(key.code, true, /*repeat=*/true);
        EXPECT_FALSE(devices.IsHeld(key.name)) << key.name;
    }
}

TEST_F(DesktopInputTest, PadsAreNumberedInOrderWithYUp) {
    // Numbers follow the order in which pads first appear, not their ids: 40 comes first and is
    // Pad1, 17 is Pad2.
    PadButton(40, SDL_CONTROLLER_BUTTON_A, true);
    PadButton(17, SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(devices.IsHeld("Pad1A"));
    EXPECT_TRUE(devices.IsHeld("Pad2Start"));
    // SDL's y axis is positive downwards, so the sign flips. The negative end must still come out
    // as 1, although 32768 / 32767 would be slightly more.
    PadAxis(40, SDL_CONTROLLER_AXIS_LEFTY, -32768);  // pushed up
    PadAxis(40, SDL_CONTROLLER_AXIS_LEFTX, 16384);
    PadAxis(17, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    EXPECT_FLOAT_EQ(devices.PadAxis("Pad1LeftY"), 1);
    EXPECT_NEAR(devices.PadAxis("Pad1LeftX"), 0.5f, 1e-4);
    EXPECT_FLOAT_EQ(devices.PadAxis("Pad2TriggerRight"), 1);

    // Unplugging lets go of everything it held and frees its number.
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    removed.cdevice.which = 40;
    // No button release or centred stick is sent first; the removal alone has to clear both.
    Send(removed);
    EXPECT_FALSE(devices.IsHeld("Pad1A"));
    EXPECT_EQ(devices.PadAxis("Pad1LeftY"), 0);
    // A pad with a new id takes the freed number 1, not 3.
    PadButton(99, SDL_CONTROLLER_BUTTON_B, true);
    EXPECT_TRUE(devices.IsHeld("Pad1B"));
}

TEST_F(DesktopInputTest, MouseAndTouchesComeFromTheBottomLeft) {
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 100;
    click.button.y = 20;
    Send(click);
    EXPECT_TRUE(devices.IsHeld("Mouse0"));
    // SDL counts y from the top, so 20 becomes 720 - 20 = 700.
    EXPECT_EQ(devices.mousePosition, glm::vec2(100, kHeight - 20));
    click.type = SDL_MOUSEBUTTONUP;
    // The event still names the left button, so without the check on its source it would release
    // Mouse0.
    click.button.which = SDL_TOUCH_MOUSEID;  // a touch's echo is ignored
    Send(click);
    EXPECT_TRUE(devices.IsHeld("Mouse0"));

    Finger(SDL_FINGERDOWN, 9001, 0.25f, 0.25f);
    Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f);
    ASSERT_EQ(devices.touches().size(), 2u);
    // x is 0.25 * 1280 = 320 and y is 720 - 0.25 * 720 = 540.
    EXPECT_EQ(devices.touches()[0].position, glm::vec2(320, 540));
    EXPECT_NE(devices.touches()[0].id, devices.touches()[1].id);
    devices.AgeTouches();  // a later frame
    Finger(SDL_FINGERUP, 9001, 0.25f, 0.25f);
    // A lifted finger stays in the list with its phase set to Ended, so the game can still see it
    // end.
    EXPECT_EQ(devices.touches()[0].phase, TouchPhase::Ended);
}

// Covers the whole path the fixture above skips: SDL's queue, the backend's pump and the device
// state that Input exposes. It needs a window, so it is skipped where none can be opened.
TEST_F(DesktopBackendTest, PumpedKeysReachTheInputManager) {
    Engine::Reset();
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = SDL_SCANCODE_D;
    ASSERT_EQ(SDL_PushEvent(&event), 1);
    backend_->PumpEvents();
    EXPECT_TRUE(Input::devices().IsHeld("D"));
    // No key-up is ever sent, so the reset keeps D from staying held in later tests.
    Engine::Reset();
}

}  // namespace
}  // namespace arvex::platform::desktop
