/*
 * Asks the system for the machine's name and for the addresses behind a name, turning failures
 * into empty results.
 */
#include "platform/net/HostLookup.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <unistd.h>

#include <algorithm>
#include <array>

namespace arvex::platform {

std::string HostLookup::HostName() {
    std::array<char, 256> name{};
    // The last byte is held back from the call, so the zeroed array stays terminated even if a
    // long name is cut.
    if (gethostname(name.data(), name.size() - 1) != 0) return {};
    return name.data();
}

std::vector<std::string> HostLookup::HostAddresses(const std::string& name) {
    std::vector<std::string> addresses;
    if (name.empty()) return addresses;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Without a socket type the resolver may list the same address once for each type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(name.c_str(), nullptr, &hints, &found) != 0) return addresses;
    for (const addrinfo* entry = found; entry != nullptr; entry = entry->ai_next) {
        std::array<char, INET6_ADDRSTRLEN> text{};
        const void* raw = nullptr;
        if (entry->ai_family == AF_INET) raw = &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr;
        else if (entry->ai_family == AF_INET6) raw = &reinterpret_cast<const sockaddr_in6*>(entry->ai_addr)->sin6_addr;
        // Entries of other families leave `raw` null and are skipped.
        if (raw == nullptr || inet_ntop(entry->ai_family, raw, text.data(), text.size()) == nullptr) continue;
        if (std::find(addresses.begin(), addresses.end(), text.data()) == addresses.end()) addresses.emplace_back(text.data());
    }
    // The list belongs to the caller; the addresses were copied out as text above.
    freeaddrinfo(found);
    return addresses;
}

}  // namespace arvex::platform
