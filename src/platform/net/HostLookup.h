#pragma once
// The machine's own name and the addresses a name resolves to, in the resolver's order. Not
// deterministic: the answer depends on the machine and its network, and the lookup may block.
#include <string>
#include <vector>

namespace arvex::platform {

class HostLookup {
public:
    // Empty when the system will not say.
    static std::string HostName();
    // Text forms ("192.168.1.20", "fe80::1"), each once; empty when the name does not resolve.
    static std::vector<std::string> HostAddresses(const std::string& name);
};

}  // namespace arvex::platform
