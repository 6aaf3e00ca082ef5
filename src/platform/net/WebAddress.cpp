/*
 * Checks an address by its text alone, stopping at the first rule it breaks and returning that
 * reason. The cheap whole-text checks come first; the host is looked at only once the scheme is
 * known to be there.
 */
#include "platform/net/WebAddress.h"

#include <algorithm>
#include <cctype>

namespace arvex::platform::WebAddress {
namespace {

constexpr std::string_view kScheme = "https://";

bool StartsWithScheme(std::string_view address) {
    if (address.size() < kScheme.size()) return false;
    return std::equal(kScheme.begin(), kScheme.end(), address.begin(), [](char expected, char actual) {
        return expected == std::tolower(static_cast<unsigned char>(actual));
    });
}

bool IsSpaceOrControl(char c) {
    // Through unsigned char, because a byte above 0x7F may be negative as a char and would then
    // pass for a control character.
    const auto byte = static_cast<unsigned char>(c);
    return byte <= 0x20 || byte == 0x7F;
}

}  // namespace

std::string Refusal(std::string_view address) {
    if (address.empty()) return "no address";
    if (address.size() > kMaxLength) return "longer than " + std::to_string(kMaxLength) + " characters";
    if (std::any_of(address.begin(), address.end(), IsSpaceOrControl)) return "holds spaces or control characters";
    if (address.find('\\') != std::string_view::npos) return "holds a backslash";
    if (!StartsWithScheme(address)) return "not an https address";
    const std::string_view rest = address.substr(kScheme.size());
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos) return "holds user information";
    if (authority.empty() || authority.front() == ':') return "names no host";
    return {};
}

}  // namespace arvex::platform::WebAddress
