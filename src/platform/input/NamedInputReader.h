#pragma once
// The three readings an input device answers by name. A component that can stand in for the input
// manager (the touch kit) implements it; the game finds it on the component with dynamic_cast.
#include <string>

namespace arvex::platform {

class NamedInputReader {
public:
    virtual ~NamedInputReader() = default;
    virtual float GetAxis(const std::string& name) = 0;
    virtual float GetAxisRaw(const std::string& name) = 0;
    virtual bool GetButton(const std::string& name) = 0;
};

}  // namespace arvex::platform
