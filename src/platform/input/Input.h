#pragma once
// The input manager: named axes and buttons of the input asset, read from the devices once a
// rendered frame (frame phase 1), plus the raw touches and the any-key flag.
//
// Axes: keys move the value toward their end at `sensitivity` units a second and let it fall back
// at `gravity` units a second, on real frame time (so a pause does not freeze a held key); with
// `snap` a reversal starts from 0. A pad axis counts only past its dead zone. When keys and a pad
// both push, the larger magnitude wins. Raw: keys give -1, 0 or 1, a pad its dead-zoned value.
// An unknown name reads 0 or false and is warned about once. Keys and buttons read as held the way
// DeviceState::IsDown shows them: a press or release shorter than a step is kept until one reads it.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/input/DeviceState.h"
#include "platform/input/InputAsset.h"

namespace arvex::platform {

class ScriptedInput;

class Input {
public:
    static constexpr std::string_view kDefaultAsset = "config/input.json";

    // Reads the asset now; on failure (logged) every axis and button is unknown. Without a call,
    // the default asset is read at the first query after a reset.
    static bool Load(std::string_view assetName = kDefaultAsset);
    // Uses an asset built in code (tests, tools).
    static void SetAsset(InputAsset asset);

    static float GetAxis(std::string_view name);
    static float GetAxisRaw(std::string_view name);
    static bool GetButton(std::string_view name);  // held
    // A key, mouse or pad button by its device name, held as DeviceState::IsDown shows it.
    static bool GetKey(std::string_view name);

    // A key, mouse or pad button went down (however briefly), or a touch began, this frame.
    static bool anyKeyDown();
    static bool multiTouchSupported();
    // What was typed this frame (see DeviceState::typedText).
    static const std::string& typedText();
    static const std::vector<Touch>& touches();
    static glm::vec2 mousePosition();

    // The state the backend writes in PumpEvents.
    static DeviceState& devices();
    // Headless scripts: applied to the devices at the start of each frame's refresh. Not owned;
    // null removes it.
    static void SetScript(ScriptedInput* script);
};

namespace internal {
// Frame phase 1: ageing before the backend pumps, the refresh after it.
void BeginInputFrame();
void RefreshInput(double realDt);
// After each fixed step: the presses and releases of the reading it committed are read.
void InputStepEnded();
void ResetInput();
}  // namespace internal

}  // namespace arvex::platform
