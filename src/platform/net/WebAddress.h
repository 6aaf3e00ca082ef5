#pragma once
// Which addresses the game may fetch or open. Remote values choose them, so only plain `https`
// addresses pass: no other scheme, no user-info (a login smuggled before the host), no spaces or
// control characters, at most kMaxLength characters. Nothing here touches the network.
#include <cstddef>
#include <string>
#include <string_view>

namespace arvex::platform::WebAddress {

inline constexpr std::size_t kMaxLength = 2048;

// Empty when the address may be used; otherwise why it is refused ("not an https address", ...).
std::string Refusal(std::string_view address);

}  // namespace arvex::platform::WebAddress
