#pragma once
// A font by name only: texts name the face they want; the desktop picks the file that draws it.
#include <string>

namespace arvex::platform {

class Font {
public:
    explicit Font(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace arvex::platform
