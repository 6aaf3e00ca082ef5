#pragma once
// Player 1's human source on a multi-touch device: the input-manager reader bound to the touch
// kit's controller when one is in the scene, with a dead zone on its axes.
#include "input/PlimInputController.h"

namespace arvex {

namespace platform {
class Component;
}

class PlimInputTouchController : public PlimInputController {
public:
    // Axis readings whose smoothed value lies below it in magnitude count as no input.
    float deadZone = 0;
    bool touchKitBound = false;

    void BindInputManager() override;
    virtual void BindTouchKit(platform::Component* controller);
    InputSample ReadInput(const InputReferences* reference) override;
};

}  // namespace arvex
