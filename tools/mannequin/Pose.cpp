/*
 * Turns a pose's joint angles into bone matrices and, for a grounded pose, finds the hips height
 * that rests the body on the floor. WorldTransforms gets the hips from HipsTranslation, which runs
 * the same Transforms pass at a trial height and measures it with LowestPoint. The pose builders
 * change and return their own copy, so calls nest.
 */
#include "Pose.h"

#include "BodyMesh.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace arvex::mannequin {

namespace {

std::array<glm::dmat4, kBoneCount> Transforms(const Pose& pose, glm::dvec3 hipsTranslation) {
    std::array<glm::dmat4, kBoneCount> world{};
    for (int i = 0; i < kBoneCount; ++i) {
        const Bone& bone = Bones()[i];
        const glm::dvec3 translation = i == 0 ? hipsTranslation : bone.offset;
        const glm::dmat4 local =
            glm::translate(glm::dmat4(1.0), translation) * glm::mat4_cast(Rotation(pose.joints[i]));
        // The parent's matrix must already be filled in here, which holds because Bones() lists
        // parents first.
        world[i] = bone.parent < 0 ? local : world[bone.parent] * local;
    }
    return world;
}

double LowestPoint(const std::array<glm::dmat4, kBoneCount>& world) {
    double lowest = std::numeric_limits<double>::max();
    for (const BodyPart& part : BodyParts()) {
        const SupportPoints support = Support(part);
        const glm::dmat4& bone = world[BoneIndex(part.bone).value()];
        for (const glm::dvec3& point : support.points) {
            lowest = std::min(lowest, (bone * glm::dvec4(point, 1.0)).y - support.lift);
        }
    }
    return lowest;
}

}  // namespace

Pose With(Pose pose, std::initializer_list<JointAngles> joints) {
    for (const JointAngles& joint : joints) {
        const auto bone = BoneIndex(joint.bone);
        if (!bone) throw std::invalid_argument("unknown bone '" + std::string(joint.bone) + "' in a key pose");
        pose.joints[*bone] = joint.angles;
    }
    return pose;
}

Pose Shifted(Pose pose, glm::dvec3 hipsOffset) {
    pose.hipsOffset = hipsOffset;
    pose.grounded = true;
    return pose;
}

Pose Airborne(Pose pose, glm::dvec3 hipsOffset) {
    pose.hipsOffset = hipsOffset;
    pose.grounded = false;
    return pose;
}

glm::dquat Rotation(Euler angles) {
    const glm::dquat x = glm::angleAxis(glm::radians(angles.x), glm::dvec3(1, 0, 0));
    const glm::dquat y = glm::angleAxis(glm::radians(angles.y), glm::dvec3(0, 1, 0));
    const glm::dquat z = glm::angleAxis(glm::radians(angles.z), glm::dvec3(0, 0, 1));
    return y * x * z;
}

glm::dvec3 HipsTranslation(const Pose& pose) {
    glm::dvec3 translation = Bones()[0].offset + pose.hipsOffset;
    if (pose.grounded) {
        // Measured with the hips at rest height, so the lowest point's y is itself the correction.
        // With rest height 1.0, offset 0.05 and a lowest point at 0.12, the hips end at 1.05 -
        // 0.12 = 0.93 and the lowest point at 0.05.
        glm::dvec3 level = translation;
        level.y = Bones()[0].offset.y;
        translation.y -= LowestPoint(Transforms(pose, level));
    }
    return translation;
}

std::array<glm::dmat4, kBoneCount> WorldTransforms(const Pose& pose) {
    return Transforms(pose, HipsTranslation(pose));
}

}  // namespace arvex::mannequin
