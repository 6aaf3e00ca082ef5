#pragma once
// The move lists players read: every character's moves with the inputs that cast them, how each is
// blocked, and the guard, parry and throw break of the configuration's rules, as one Markdown
// section between two marker lines, so it can be written again in place inside a longer page.
#include <string>

#include "content/GlobalInfo.h"

namespace arvex::movelist {

inline constexpr const char* kBeginMarker = "<!-- move lists: written by tools/movelist, edit the moves instead -->";
inline constexpr const char* kEndMarker = "<!-- end of the move lists -->";

// The section, markers included, for the characters of `config` in their order.
std::string MoveListSection(const PlimGlobalInfo& config);

// `page` with the text between its markers (both included) replaced by `section`; a page without
// both markers in order gets the section after a blank line at its end.
std::string WithSection(const std::string& page, const std::string& section);

}  // namespace arvex::movelist
