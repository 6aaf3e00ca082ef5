/*
 * Computes boxes for plain and skinned meshes. The SkinBounds constructor walks the vertices once
 * and grows one box per joint in that joint's bind space; Around then just places those boxes with
 * the joints' current matrices and merges them, so its cost follows the joint count. The joint
 * list given to Around must be in the same order as the skin's.
 */
#include "platform/render/SkinBounds.h"

#include <algorithm>

namespace arvex::platform {

Bounds LocalBounds(const MeshData& mesh) {
    std::optional<Bounds> box;
    for (const MeshPrimitive& part : mesh.primitives) {
        for (const glm::vec3& position : part.positions) {
            if (box) box->Encapsulate(position);
            else box = Bounds::At(position);
        }
    }
    return box.value_or(Bounds{});
}

SkinBounds::SkinBounds(const MeshData& mesh, const SkinData& skin) : jointBoxes_(skin.joints.size()) {
    const std::size_t joints = std::min(jointBoxes_.size(), skin.inverseBindMatrices.size());
    for (const MeshPrimitive& part : mesh.primitives) {
        // The shortest of the three lists counts, so a part without joints or weights adds
        // nothing.
        const std::size_t count = std::min({part.positions.size(), part.joints.size(), part.weights.size()});
        for (std::size_t v = 0; v < count; ++v) {
            const glm::vec4& weights = part.weights[v];
            int heaviest = 0;
            // The strict comparison keeps the earliest slot on a tie: weights 0.4, 0.4, 0.2, 0
            // pick slot 0.
            for (int i = 1; i < 4; ++i)
                if (weights[i] > weights[heaviest]) heaviest = i;
            const std::size_t joint = part.joints[v][heaviest];
            if (joint >= joints) continue;
            const glm::vec3 inJoint(skin.inverseBindMatrices[joint] * glm::vec4(part.positions[v], 1));
            if (jointBoxes_[joint]) jointBoxes_[joint]->Encapsulate(inJoint);
            else jointBoxes_[joint] = Bounds::At(inJoint);
        }
    }
}

Bounds SkinBounds::Around(std::span<const Ref<Transform>> joints, const glm::vec3& fallback) const {
    std::optional<Bounds> box;
    const std::size_t count = std::min(joints.size(), jointBoxes_.size());
    for (std::size_t i = 0; i < count; ++i) {
        const Transform* joint = joints[i].get();
        if (!joint) continue;
        const glm::mat4 world = joint->localToWorldMatrix();
        const Bounds placed = jointBoxes_[i] ? TransformBounds(*jointBoxes_[i], world) : Bounds::At(joint->position());
        // Starting from the first placed box, not a default one, keeps the world origin out of the
        // union.
        if (box) box->Encapsulate(placed);
        else box = placed;
    }
    return box.value_or(Bounds::At(fallback));
}

}  // namespace arvex::platform
