/*
 * Reads a player's device through three replaceable functions for axis, raw axis and button.
 * Initialize binds them either to the key map package or to the platform's input, and ReadInput
 * then turns one reference into one sample whenever the inherited DoUpdate asks. With the package,
 * binding also passes on the configured settings and defines the keys and axes the references
 * name.
 */
#include "input/PlimInputController.h"

#include "platform/input/KeyMapPackage.h"
#include "match/PlimArvex.h"
#include "platform/input/Input.h"

namespace arvex {

// The base call must come first: it stores the references that DefineKeyMapEntries walks through
// while binding.
void PlimInputController::Initialize(std::span<InputReferences> references, int historySize) {
    PlimAbstractInputController::Initialize(references, historySize);
    BindInputManager();
}

// A filled getAxisFunc is the sign that binding is done.
void PlimInputController::BindInputManager() {
    // A reader binds once: a second Initialize keeps the first binding.
    if (getAxisFunc) return;
    // A missing configuration counts as not having chosen the key map, so the platform input is
    // bound.
    const bool keyMapChosen = PlimArvex::config && PlimArvex::config->inputOptions.inputManagerType == InputManagerType::KeyMap;
    if (PlimArvex::isKeyMapInstalled && keyMapChosen) BindKeyMap();
    else BindPlatformInput();
}

// Only empty slots are filled, so a raw axis or button function already in place stays. This path
// also turns on the joystick axis that ReadInput adds; the key map path leaves that flag alone.
void PlimInputController::BindPlatformInput() {
    if (!getAxisFunc) getAxisFunc = [](const std::string& name) { return platform::Input::GetAxis(name); };
    if (!getAxisRawFunc) getAxisRawFunc = [](const std::string& name) { return platform::Input::GetAxisRaw(name); };
    if (!getButtonFunc) getButtonFunc = [](const std::string& name) { return platform::Input::GetButton(name); };
    readJoystickAxis = true;
}

void PlimInputController::BindKeyMap() {
    const auto& package = platform::KeyMapPackage::Installed();
    if (!package) return;
    // Each function in the package is optional, and a slot keeps what it had when the package does
    // not offer one.
    if (package->GetAxis) getAxisFunc = package->GetAxis;
    if (package->GetAxisRaw) getAxisRawFunc = package->GetAxisRaw;
    if (package->GetButton) getButtonFunc = package->GetButton;

    if (PlimArvex::config) {
        const InputOptions& options = PlimArvex::config->inputOptions;
        if (package->SetAllowDuplicates) package->SetAllowDuplicates(options.keyMapAllowDuplicates);
        if (package->SetGravity) package->SetGravity(options.keyMapGravity);
        if (package->SetSensitivity) package->SetSensitivity(options.keyMapSensitivity);
        if (package->SetDeadzone) package->SetDeadzone(options.keyMapDeadZone);
    }
    DefineKeyMapEntries();
}

// Fills in what the package does not know yet; whatever the player rebound is never overwritten.
void PlimInputController::DefineKeyMapEntries() const {
    // Dereferenced without a check because BindKeyMap returns before calling this when no package
    // is installed.
    const platform::KeyMapPackage& package = *platform::KeyMapPackage::Installed();
    // A query the package does not offer counts as "not defined", so the entry gets its defaults.
    const auto defined = [](const platform::KeyMapPackage::Query& query, const std::string& name) {
        return query && query(name);
    };
    const auto setKey = [&](const std::string& name, const std::string& primary, const std::string& secondary) {
        if (package.SetKey) package.SetKey(name, primary, secondary);
    };
    const auto orDefault = [](const std::string& value, const std::string& fallback) {
        return value.empty() ? fallback : value;
    };
    for (const InputReferences& reference : inputReferences()) {
        const std::string& name = reference.inputButtonName;
        if (reference.inputType == InputType::Button) {
            if (defined(package.IsKeyDefined, name)) continue;
            setKey(name, orDefault(reference.keyMapPositiveDefaultKey, noKeyName),
                   orDefault(reference.keyMapPositiveAlternativeKey, noKeyName));
            continue;
        }
        const bool horizontal = reference.inputType == InputType::HorizontalAxis;
        // Without configured key names, a horizontal reference named "Move" gets "Move_Left" and
        // "Move_Right", and a vertical one "Move_Down" and "Move_Up".
        const std::string negativeName = orDefault(reference.keyMapNegativeKeyName, name + (horizontal ? "_Left" : "_Down"));
        const std::string positiveName = orDefault(reference.keyMapPositiveKeyName, name + (horizontal ? "_Right" : "_Up"));
        // A known axis is skipped whole, including its two keys.
        if (defined(package.IsAxisDefined, name)) continue;
        // The two directions are checked separately: if only the negative key is already known, it
        // keeps its binding and just the positive one gets defaults.
        if (!defined(package.IsKeyDefined, negativeName))
            setKey(negativeName, orDefault(reference.keyMapNegativeDefaultKey, horizontal ? "LeftArrow" : "DownArrow"),
                   orDefault(reference.keyMapNegativeAlternativeKey, noKeyName));
        if (!defined(package.IsKeyDefined, positiveName))
            setKey(positiveName, orDefault(reference.keyMapPositiveDefaultKey, horizontal ? "RightArrow" : "UpArrow"),
                   orDefault(reference.keyMapPositiveAlternativeKey, noKeyName));
        // The axis is tied to both key names even when neither key had to be set above.
        if (package.SetAxis) package.SetAxis(name, negativeName, positiveName);
    }
}

InputSample PlimInputController::ReadInput(const InputReferences* reference) {
    if (reference == nullptr) return InputSample::empty;
    // A button sample carries only the pressed flag; its axis values stay 0.
    if (reference->inputType == InputType::Button) return InputSample(ReadButton(reference->inputButtonName));
    float axis = ReadAxis(reference->inputButtonName);
    float raw = ReadAxisRaw(reference->inputButtonName);
    // Keyboard and stick add up unclamped: both pushed the same way read 2.
    if (readJoystickAxis && !reference->joystickAxisName.empty()) {
        axis += ReadAxis(reference->joystickAxisName);
        raw += ReadAxisRaw(reference->joystickAxisName);
    }
    // The sample's button flag comes from the raw sum. Raw values of 1 from the keyboard and -1
    // from the stick cancel to 0 and read as not pressed, while -1 and 0.25 give -0.75 and read as
    // pressed.
    return InputSample(axis, raw);
}

}  // namespace arvex
