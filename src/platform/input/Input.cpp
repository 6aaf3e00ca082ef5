/*
 * Answers axis, button and key queries from one shared state holding the asset, its name lookups,
 * the smoothed key values and the devices. BeginInputFrame must run before the backend writes new
 * device changes and RefreshInput after it, so that smoothing and the any-key flag see this
 * frame's input. Pad values are read from the devices at query time and merged with the keys'
 * share. The asset is loaded lazily by the first axis or button query.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>

#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/ScriptedInput.h"

namespace arvex::platform {
namespace {

// The index maps hold positions in the asset's vectors, and smoothed runs parallel to asset.axes.
// Replace the asset through Adopt, which rebuilds all three together.
struct InputState {
    bool assetTried = false;
    std::string assetName{Input::kDefaultAsset};
    InputAsset asset;
    std::map<std::string, std::size_t, std::less<>> axisIndex;
    std::map<std::string, std::size_t, std::less<>> buttonIndex;
    std::vector<float> smoothed;  // per axis of the asset, the keys' share
    std::set<std::string, std::less<>> warned;
    bool anyKeyDown = false;
    DeviceState devices;
    ScriptedInput* script = nullptr;
};
InputState state;

void Adopt(InputAsset asset) {
    state.asset = std::move(asset);
    state.axisIndex.clear();
    state.buttonIndex.clear();
    // The first entry of a name is the one used, as a reader scanning the file would find it.
    for (std::size_t i = 0; i < state.asset.axes.size(); ++i) state.axisIndex.emplace(state.asset.axes[i].name, i);
    for (std::size_t i = 0; i < state.asset.buttons.size(); ++i)
        state.buttonIndex.emplace(state.asset.buttons[i].name, i);
    state.smoothed.assign(state.asset.axes.size(), 0.0f);
    // Set after a failed load too, so a missing asset is tried once and not again at each query.
    state.assetTried = true;
}

void EnsureAsset() {
    if (!state.assetTried) Input::Load(state.assetName);
}

bool Held(const std::string& name) { return !name.empty() && state.devices.IsDown(name); }

float Sign(const InputAxis& axis) { return axis.invert ? -1.0f : 1.0f; }

// -1, 0 or 1 from the axis's keys.
float KeyDirection(const InputAxis& axis) {
    const bool positive = Held(axis.positiveKey) || Held(axis.altPositiveKey);
    const bool negative = Held(axis.negativeKey) || Held(axis.altNegativeKey);
    // Opposite keys held together cancel to 0, which Smooth treats like no key at all.
    return Sign(axis) * (static_cast<float>(positive) - static_cast<float>(negative));
}

float PadValue(const InputAxis& axis) {
    if (axis.padAxis.empty()) return 0;
    const float value = state.devices.PadAxis(axis.padAxis);
    // The value is not rescaled past the dead zone: with a zone of 0.2, 0.19 reads 0 and 0.2 reads
    // 0.2.
    return std::abs(value) < axis.deadZone ? 0.0f : Sign(axis) * value;
}

// A rate of 0 or less jumps at once: an authored 0 would otherwise freeze the axis.
float MoveToward(float value, float target, float rate, double dt) {
    if (!(rate > 0)) return target;
    const float step = static_cast<float>(rate * dt);
    // The min and max stop the step at the target: from 0.9 toward 1 at rate 3 over 0.1 s, 1.2
    // becomes 1.
    return value < target ? std::min(target, value + step) : std::max(target, value - step);
}

float Smooth(const InputAxis& axis, float value, double dt) {
    const float target = KeyDirection(axis);
    if (target == 0) return MoveToward(value, 0, axis.gravity, dt);
    // With snap, 0.8 reversed at sensitivity 3 over 0.1 s goes to -0.3; without it, only down to
    // 0.5.
    if (axis.snap && value * target < 0) value = 0;
    return MoveToward(value, target, axis.sensitivity, dt);
}

// A tie keeps the first argument, which both callers make the keys' value.
float LargerMagnitude(float a, float b) { return std::abs(b) > std::abs(a) ? b : a; }

const InputAxis* FindAxis(std::string_view name, std::size_t* index) {
    EnsureAsset();
    if (auto found = state.axisIndex.find(name); found != state.axisIndex.end()) {
        *index = found->second;
        return &state.asset.axes[found->second];
    }
    // The prefix keeps axes and buttons apart in the shared set, so the same unknown name can warn
    // once as each.
    if (state.warned.emplace("axis " + std::string(name)).second)
        Log::Warning("input: no axis named '" + std::string(name) + "' in '" + state.assetName + "'; it reads 0");
    return nullptr;
}

}  // namespace

bool Input::Load(std::string_view assetName) {
    // Copied first: the name may be a view of the one it replaces.
    std::string name(assetName);
    InputAsset asset;
    const bool loaded = LoadInputAsset(name, asset);
    state.assetName = std::move(name);
    Adopt(loaded ? std::move(asset) : InputAsset{});
    return loaded;
}

void Input::SetAsset(InputAsset asset) {
    state.assetName = "(built-in input asset)";
    Adopt(std::move(asset));
}

float Input::GetAxis(std::string_view name) {
    std::size_t index = 0;
    const InputAxis* axis = FindAxis(name, &index);
    return axis ? LargerMagnitude(state.smoothed[index], PadValue(*axis)) : 0.0f;
}

float Input::GetAxisRaw(std::string_view name) {
    std::size_t index = 0;
    const InputAxis* axis = FindAxis(name, &index);
    return axis ? LargerMagnitude(KeyDirection(*axis), PadValue(*axis)) : 0.0f;
}

bool Input::GetButton(std::string_view name) {
    EnsureAsset();
    const auto found = state.buttonIndex.find(name);
    if (found == state.buttonIndex.end()) {
        if (state.warned.emplace("button " + std::string(name)).second)
            Log::Warning("input: no button named '" + std::string(name) + "' in '" + state.assetName +
                         "'; it reads released");
        return false;
    }
    const InputButton& button = state.asset.buttons[found->second];
    return Held(button.key) || Held(button.altKey);
}

bool Input::GetKey(std::string_view name) { return state.devices.IsDown(name); }
bool Input::anyKeyDown() { return state.anyKeyDown; }
const std::string& Input::typedText() { return state.devices.typedText; }
bool Input::multiTouchSupported() { return state.devices.multiTouchSupported; }
const std::vector<Touch>& Input::touches() { return state.devices.touches(); }
glm::vec2 Input::mousePosition() { return state.devices.mousePosition; }
DeviceState& Input::devices() { return state.devices; }
void Input::SetScript(ScriptedInput* script) { state.script = script; }

namespace internal {

void BeginInputFrame() {
    // Marking comes before the pump so that only changes the last frame could show count as seen,
    // and before ConsumeRead, which skips names with nothing seen.
    state.devices.MarkRead();
    // Paused, the game read and committed in the last frame's Update: no step will come for it.
    if (Time::timeScale() <= 0) state.devices.ConsumeRead();
    state.devices.AgeTouches();
    state.devices.typedText.clear();
    state.devices.anyPressThisFrame = false;
}

void RefreshInput(double realDt) {
    // The script writes first, so its presses and touches count in the flag and the smoothing
    // below on the same frame.
    if (state.script) state.script->Apply(Time::frameCount(), state.devices);

    state.anyKeyDown = state.devices.anyPressThisFrame ||
                       std::any_of(state.devices.touches().begin(), state.devices.touches().end(),
                                   [](const Touch& t) { return t.phase == TouchPhase::Began; });

    // There are no axes here until an asset is adopted, so smoothing begins with the first refresh
    // after that.
    for (std::size_t i = 0; i < state.asset.axes.size(); ++i)
        state.smoothed[i] = Smooth(state.asset.axes[i], state.smoothed[i], realDt);
}

// Takes at most one change per name, and only from those BeginInputFrame marked. A quick tap
// leaves two: it shows as down, this call takes the press, and the name then shows as up. A second
// step in the same frame finds nothing marked and changes nothing.
void InputStepEnded() { state.devices.ConsumeRead(); }

// Also forgets the script and the asset, so the next axis or button query loads the default again.
// The state is assigned over in place, so a reference from Input::devices stays valid.
void ResetInput() { state = InputState{}; }

}  // namespace internal

}  // namespace arvex::platform
