#pragma once
// The key-rebinding package's calls, as a human source would find them by class name. The package
// is not part of this game, so the table stays absent; a test may install one to drive the binding,
// and Engine::Reset removes it again.
#include <functional>
#include <optional>
#include <string>

namespace arvex::platform {

struct KeyMapPackage {
    using Reader = std::function<float(const std::string&)>;
    using Query = std::function<bool(const std::string&)>;
    using Definer = std::function<void(const std::string&, const std::string&, const std::string&)>;

    // Readers by name; any may be missing.
    Reader GetAxis;
    Reader GetAxisRaw;
    Query GetButton;
    // Set-up: (axis, negative key name, positive key name) and (key name, primary, secondary).
    Definer SetAxis;
    Definer SetKey;
    Query IsAxisDefined;
    Query IsKeyDefined;
    // The package's settings.
    std::function<void(bool)> SetAllowDuplicates;
    std::function<void(float)> SetGravity;
    std::function<void(float)> SetSensitivity;
    std::function<void(float)> SetDeadzone;
    // The static "ToggleGUI" of its menu class "KeyMapGUI": shows or hides the package's own menu.
    std::function<void()> ToggleGUI;

    // The package found by the name "KeyMap", or none.
    static std::optional<KeyMapPackage>& Installed() {
        static std::optional<KeyMapPackage> package;
        return package;
    }
};

}  // namespace arvex::platform
