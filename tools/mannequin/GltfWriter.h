#pragma once
// Assembles the mannequin as binary glTF 2.0: a root node holding the skinned body and
// the bone hierarchy, one skin with inverse bind matrices, one light grey material, and
// one animation per clip that drives every bone's rotation and the hips' translation.
#include "ClipTable.h"

#include <string>
#include <vector>

namespace arvex::mannequin {

// The file's bytes; the same clips always give the same bytes. Empty with `error` set
// when serialising fails.
std::vector<unsigned char> WriteMannequinGlb(const std::vector<ClipSpec>& clips, std::string& error);

}  // namespace arvex::mannequin
