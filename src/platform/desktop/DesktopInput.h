#pragma once
// SDL's keyboard, mouse, game controller and touch events written into the input manager's device
// state, under the names DeviceState.h lists. The backend hands it every event it pumps.
#include <cstdint>
#include <map>

union SDL_Event;
typedef struct _SDL_GameController SDL_GameController;

namespace arvex::platform {
class DeviceState;
}

namespace arvex::platform::desktop {

class DesktopInput {
public:
    DesktopInput() = default;
    ~DesktopInput();
    DesktopInput(const DesktopInput&) = delete;
    DesktopInput& operator=(const DesktopInput&) = delete;

    // Starts SDL's game controller support; pads already plugged in arrive as added events.
    void Open();
    void Close();

    // `screenHeight` in pixels turns SDL's top-left positions into the bottom-left ones we use.
    void HandleEvent(const SDL_Event& event, DeviceState& devices, int screenWidth, int screenHeight);
    // Once a pump, after the events: whether a touch screen is attached (one can be plugged in
    // while the game runs).
    static void NoteTouchScreen(DeviceState& devices);

private:
    // Pads are numbered from 1 in the order they appear; a freed number is reused.
    int PadNumber(std::int32_t instance);
    void ReleasePad(std::int32_t instance, DeviceState& devices);
    int TouchId(std::int64_t finger);

    std::map<std::int32_t, int> pads_;  // SDL instance id -> pad number
    std::map<std::int32_t, SDL_GameController*> opened_;
    std::map<std::int64_t, int> fingers_;  // SDL finger id -> touch id
    int nextTouchId_ = 1;
    bool open_ = false;
};

}  // namespace arvex::platform::desktop
