#pragma once
// Checks the clip tables before anything is written, so a slip in a table fails the
// generator with the clip's name instead of shipping a broken animation.
#include "ClipTable.h"

#include <string>
#include <vector>

namespace arvex::mannequin {

// One line per problem; empty when the clips are sound.
std::vector<std::string> CheckClips(const std::vector<ClipSpec>& clips);

}  // namespace arvex::mannequin
