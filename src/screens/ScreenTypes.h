#pragma once
#include <string_view>

// Makes the screen classes known by the names screen templates give them.
namespace arvex {

void RegisterScreenTypes();
// Whether a registered class name is one of the screens (the event trace names screens by class).
bool IsScreenClass(std::string_view className);

}  // namespace arvex
