/*
 * Checks an address, records it and passes it to the engine's backend, in that order, so a refused
 * one is neither recorded nor opened.
 */
#include "platform/net/Browser.h"

#include "platform/Engine.h"
#include "platform/net/WebAddress.h"

namespace arvex::platform::Browser {
namespace {

std::vector<std::string>& Opened() {
    static std::vector<std::string> opened;
    return opened;
}

[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] { Opened().clear(); }), true);

}  // namespace

bool OpenUrl(const std::string& address, std::string* error) {
    if (std::string refusal = WebAddress::Refusal(address); !refusal.empty()) {
        if (error) *error = "refused address: " + refusal;
        return false;
    }
    // Recorded before the backend answers, so the address stays listed even if opening it fails.
    Opened().push_back(address);
    return Engine::backend().OpenUrl(address, error);
}

const std::vector<std::string>& opened() { return Opened(); }

}  // namespace arvex::platform::Browser
