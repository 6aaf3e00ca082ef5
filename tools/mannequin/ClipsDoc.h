#pragma once
// The clip list for character authors: lengths, loops and active windows, in seconds and
// in frames at 60 per second, written beside the tables so they never disagree.
#include "ClipTable.h"

#include <string>
#include <vector>

namespace arvex::mannequin {

std::string ClipsMarkdown(const std::vector<ClipSpec>& clips);

}  // namespace arvex::mannequin
