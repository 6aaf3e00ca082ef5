#include "Skeleton.h"

namespace arvex::mannequin {

// Proportions of a 1.8 m adult with the hips at 1 m; arms hang straight down at rest so
// that an upper arm's x rotation alone swings it forward (negative) or back (positive).
const std::array<Bone, kBoneCount>& Bones() {
    static const std::array<Bone, kBoneCount> bones{{
        {"hips", -1, {0.0, 1.0, 0.0}},
        {"spine", 0, {0.0, 0.10, 0.0}},
        {"chest", 1, {0.0, 0.18, 0.0}},
        {"neck", 2, {0.0, 0.20, 0.0}},
        {"head", 3, {0.0, 0.08, 0.0}},
        {"leftUpperArm", 2, {0.20, 0.17, 0.0}},
        {"leftForearm", 5, {0.0, -0.28, 0.0}},
        {"leftHand", 6, {0.0, -0.26, 0.0}},
        {"rightUpperArm", 2, {-0.20, 0.17, 0.0}},
        {"rightForearm", 8, {0.0, -0.28, 0.0}},
        {"rightHand", 9, {0.0, -0.26, 0.0}},
        {"leftThigh", 0, {0.10, -0.06, 0.0}},
        {"leftShin", 11, {0.0, -0.44, 0.0}},
        {"leftFoot", 12, {0.0, -0.42, 0.0}},
        {"rightThigh", 0, {-0.10, -0.06, 0.0}},
        {"rightShin", 14, {0.0, -0.44, 0.0}},
        {"rightFoot", 15, {0.0, -0.42, 0.0}},
    }};
    return bones;
}

std::optional<int> BoneIndex(std::string_view name) {
    const auto& bones = Bones();
    for (int i = 0; i < kBoneCount; ++i) {
        if (bones[i].name == name) return i;
    }
    return std::nullopt;
}

glm::dvec3 RestPosition(int bone) {
    glm::dvec3 position{0.0};
    for (int i = bone; i >= 0; i = Bones()[i].parent) position += Bones()[i].offset;
    return position;
}

}  // namespace arvex::mannequin
