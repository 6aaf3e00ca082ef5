#pragma once
// What one battle holds while it runs: its objects, its round clock and its round casting. A battle
// starts from a fresh record, so nothing of the last one leaks into the next.
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex {

class PlimArvexScreen;
class PlimCameraScript;
class PlimControlsScript;

struct MatchState {
    platform::Ref<PlimArvexScreen> battleGUI;
    platform::Ref<platform::SceneObject> gameEngine;
    platform::Ref<PlimCameraScript> cameraScript;
    platform::Ref<PlimControlsScript> p1ControlsScript;
    platform::Ref<PlimControlsScript> p2ControlsScript;
    bool gameRunning = false;
    float timer = 0;
    int intTimer = 0;
    bool timerPaused = false;
    bool newRoundCast = false;
};

}  // namespace arvex
