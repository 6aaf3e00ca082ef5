#pragma once
// The check every address the app services fetch or open passes first: remote values choose them,
// so a refused one is a warning naming the field that held it (never the address, which may carry
// an id), and nothing is fetched or opened.
#include <string>
#include <string_view>

namespace arvex::RemoteAddress {

// True when `address` may be used; otherwise false with one warning naming `field`.
bool Usable(const std::string& address, std::string_view field);

}  // namespace arvex::RemoteAddress
