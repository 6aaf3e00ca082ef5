/*
 * Turns the platform's refusal text into a yes or no: an empty text means usable, any other is
 * logged as the reason.
 */
#include "services/RemoteAddress.h"

#include "platform/Log.h"
#include "platform/net/WebAddress.h"

namespace arvex::RemoteAddress {

bool Usable(const std::string& address, std::string_view field) {
    const std::string refusal = platform::WebAddress::Refusal(address);
    if (refusal.empty()) return true;
    platform::Log::Warning("Refused the address in " + std::string(field) + ": " + refusal);
    return false;
}

}  // namespace arvex::RemoteAddress
