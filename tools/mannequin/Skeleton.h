#pragma once
// The mannequin's bones: names, hierarchy and rest offsets. The character faces +z with
// y up and its own left on +x (glTF's convention); left and right bones are mirror images
// across x = 0, which is what the animator's mirroring relies on.
#include <glm/glm.hpp>

#include <array>
#include <optional>
#include <string_view>

namespace arvex::mannequin {

struct Bone {
    std::string_view name;
    int parent;          // index into the bone list, -1 for the root of the skin
    glm::dvec3 offset;   // rest translation from the parent, in metres
};

inline constexpr int kBoneCount = 17;

// Parents come before children, so one pass in order computes world transforms.
const std::array<Bone, kBoneCount>& Bones();

std::optional<int> BoneIndex(std::string_view name);

// Rest position of each bone in model space (all rest rotations are identity).
glm::dvec3 RestPosition(int bone);

}  // namespace arvex::mannequin
