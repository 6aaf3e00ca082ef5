#pragma once
// Opens a web address in the system browser or store, through the backend (the desktop's goes
// through SDL, which runs no shell; headless opens nothing). Only addresses WebAddress accepts are
// handed on. Every address handed on is recorded, so tests can see what a click opened.
#include <string>
#include <vector>

namespace arvex::platform::Browser {

// False, with the reason in `error`, when the address is refused or the system could not open it.
bool OpenUrl(const std::string& address, std::string* error);
// Every address handed to the backend since the engine's last reset, in order.
const std::vector<std::string>& opened();

}  // namespace arvex::platform::Browser
