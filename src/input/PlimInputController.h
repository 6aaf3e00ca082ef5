#pragma once
// The human source of a seat: reads named axes and buttons through three readers, bound once to
// the engine's input manager (or to the key-rebinding package when the configuration asks for it
// and it is present).
#include <functional>
#include <span>
#include <string>

#include "input/PlimAbstractInputController.h"

namespace arvex {

class PlimInputController : public PlimAbstractInputController {
public:
    using AxisReader = std::function<float(const std::string&)>;
    using ButtonReader = std::function<bool(const std::string&)>;

    // The key name handed to the key-rebinding package for an empty key setting.
    std::string noKeyName = "None";
    AxisReader getAxisFunc;
    AxisReader getAxisRawFunc;
    ButtonReader getButtonFunc;
    // Also add the reading of the reference's joystick axis.
    bool readJoystickAxis = false;

    using PlimAbstractInputController::Initialize;
    void Initialize(std::span<InputReferences> references, int historySize) override;
    InputSample ReadInput(const InputReferences* reference) override;

    virtual void BindKeyMap();
    virtual void BindInputManager();
    virtual void BindPlatformInput();

protected:
    // A reader left unset (a package lacking that call) gives no input.
    float ReadAxis(const std::string& name) const { return getAxisFunc ? getAxisFunc(name) : 0.0f; }
    float ReadAxisRaw(const std::string& name) const { return getAxisRawFunc ? getAxisRawFunc(name) : 0.0f; }
    bool ReadButton(const std::string& name) const { return getButtonFunc ? getButtonFunc(name) : false; }

private:
    void DefineKeyMapEntries() const;
};

}  // namespace arvex
