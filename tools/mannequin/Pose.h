#pragma once
// A key pose of the mannequin: one rotation per bone as Euler angles in degrees, applied
// z, then x, then y (the engine's order for authored rotations), plus an offset of the
// hips from their rest position. Rest rotations are identity, so angles read directly:
// for the trunk +x leans forward; for hanging limbs -x swings them forward, a knee bends
// with +x and an elbow with -x; +z raises the left arm sideways, -z the right.
#include "Skeleton.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <array>
#include <initializer_list>
#include <string_view>

namespace arvex::mannequin {

struct Euler {
    double x = 0.0, y = 0.0, z = 0.0;
};

struct JointAngles {
    std::string_view bone;
    Euler angles;
};

struct Pose {
    std::array<Euler, kBoneCount> joints{};
    glm::dvec3 hipsOffset{0.0};
    // Standing, crouching and lying poses drop or lift the hips so the lowest point of the
    // body rests on the floor (hipsOffset.y is added on top); jumps keep the given height.
    bool grounded = true;
};

// The pose with some bones' angles replaced; an unknown bone name throws.
Pose With(Pose pose, std::initializer_list<JointAngles> joints);
Pose Shifted(Pose pose, glm::dvec3 hipsOffset);   // grounded, offset replaced
Pose Airborne(Pose pose, glm::dvec3 hipsOffset);  // not grounded, offset replaced

glm::dquat Rotation(Euler angles);

// Bone transforms in model space, with the hips where the pose finally puts them.
std::array<glm::dmat4, kBoneCount> WorldTransforms(const Pose& pose);

// The hips translation the pose resolves to (rest position plus offset, grounded).
glm::dvec3 HipsTranslation(const Pose& pose);

}  // namespace arvex::mannequin
