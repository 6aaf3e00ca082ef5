#pragma once
// Bounds of meshes: the box around a mesh's vertices, and for a skinned mesh the union of one box
// per bone, measured in that bone's own space around the vertices it carries most and carried
// along as the bone moves. Bones are few, so this follows every pose cheaply, the same way
// headless and on the desktop, and never skins a vertex on the CPU.
#include <optional>
#include <span>
#include <vector>

#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/animation/ModelAsset.h"
#include "platform/render/Bounds.h"

namespace arvex::platform {

// The box around every vertex of every part; a point at the origin for an empty mesh.
Bounds LocalBounds(const MeshData& mesh);

class SkinBounds {
public:
    SkinBounds() = default;
    SkinBounds(const MeshData& mesh, const SkinData& skin);

    // World box over the joints as they stand now, each with its box (a joint carrying no
    // vertex counts as its position); joints whose bone is gone are left out, and with none the
    // box is a point at `fallback`.
    Bounds Around(std::span<const Ref<Transform>> joints, const glm::vec3& fallback) const;

private:
    std::vector<std::optional<Bounds>> jointBoxes_;  // in each joint's space
};

}  // namespace arvex::platform
