/*
 * Builds the box, capsule and plane as triangle lists with a normal for each vertex. Each shape is
 * built on the first request and held by a static pointer, so later callers share one constant
 * mesh; Of maps a type to it. Winding and normals must agree, so a change to the order of vertices
 * needs a matching change to the indices.
 */
#include "platform/render/Primitives.h"

#include <cmath>
#include <numbers>

namespace arvex::platform::Primitives {
namespace {

std::shared_ptr<const MeshData> Single(std::string name, MeshPrimitive part) {
    auto mesh = std::make_shared<MeshData>();
    mesh->name = std::move(name);
    mesh->primitives.push_back(std::move(part));
    return mesh;
}

void AddVertex(MeshPrimitive& part, const glm::vec3& position, const glm::vec3& normal) {
    part.positions.push_back(position);
    part.normals.push_back(normal);
}

MeshPrimitive BuildBox() {
    MeshPrimitive part;
    const glm::vec3 normals[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    // Each face gets four vertices of its own, 24 in all, because a corner shared by three faces
    // would need three normals.
    for (const glm::vec3& n : normals) {
        // Any axis not parallel to n will do; a parallel one would make the cross product zero and
        // collapse the face.
        const glm::vec3 u = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        const glm::vec3 v = glm::cross(n, u);  // cross(u, v) = n: counter-clockwise from outside
        // Read before the four vertices are added, so the indices below start at this face's
        // first.
        const auto base = static_cast<std::uint32_t>(part.positions.size());
        AddVertex(part, 0.5f * (n - u - v), n);
        AddVertex(part, 0.5f * (n + u - v), n);
        AddVertex(part, 0.5f * (n + u + v), n);
        AddVertex(part, 0.5f * (n - u + v), n);
        for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) part.indices.push_back(base + i);
    }
    return part;
}

MeshPrimitive BuildCapsule() {
    constexpr int kSegments = 24;
    constexpr int kCapRings = 8;  // per hemisphere, pole excluded
    constexpr float kRadius = 0.5f;
    constexpr float kHalfCylinder = 0.5f;
    MeshPrimitive part;
    // Rings from the top pole down; each hemisphere ends on its equator, the cylinder joins them.
    int rings = 0;
    // Gives 18 rings, 9 for each hemisphere. The equator comes twice, at y 0.5 and y -0.5, and the
    // band between the two is the cylinder's side.
    for (int hemisphere = 0; hemisphere < 2; ++hemisphere) {
        const float offset = hemisphere == 0 ? kHalfCylinder : -kHalfCylinder;
        for (int k = 0; k <= kCapRings; ++k, ++rings) {
            // Runs from 0 to half pi in the first hemisphere and on to pi in the second: at k = 4
            // that is 45 and 135 degrees from the top.
            const float theta = (hemisphere + static_cast<float>(k) / kCapRings) * std::numbers::pi_v<float> / 2;
            // The last column repeats the first, so a row holds 25 vertices and the quads need no
            // wrap-around at the seam.
            for (int j = 0; j <= kSegments; ++j) {
                const float phi = 2 * std::numbers::pi_v<float> * j / kSegments;
                const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
                AddVertex(part, kRadius * n + glm::vec3(0, offset, 0), n);
            }
        }
    }
    const std::uint32_t row = kSegments + 1;
    for (int r = 0; r + 1 < rings; ++r) {
        for (std::uint32_t j = 0; j < kSegments; ++j) {
            const std::uint32_t a = r * row + j;
            const std::uint32_t b = a + row;
            // Two triangles for each quad, a on the upper ring and b straight below it. At a pole
            // the ring is a single point, so one of the two has no area there.
            for (std::uint32_t i : {a, a + 1, b, a + 1, b + 1, b}) part.indices.push_back(i);
        }
    }
    return part;
}

MeshPrimitive BuildPlane() {
    MeshPrimitive part;
    const glm::vec3 up(0, 1, 0);
    for (const glm::vec3& corner : {glm::vec3(-5, 0, -5), glm::vec3(5, 0, -5), glm::vec3(5, 0, 5), glm::vec3(-5, 0, 5)})
        AddVertex(part, corner, up);
    // Goes round against the corner order above, which seen from +y runs clockwise.
    part.indices = {0, 3, 2, 0, 2, 1};
    return part;
}

}  // namespace

std::shared_ptr<const MeshData> Box() {
    static const auto mesh = Single("Box", BuildBox());
    return mesh;
}

std::shared_ptr<const MeshData> Capsule() {
    static const auto mesh = Single("Capsule", BuildCapsule());
    return mesh;
}

std::shared_ptr<const MeshData> Plane() {
    static const auto mesh = Single("Plane", BuildPlane());
    return mesh;
}

std::shared_ptr<const MeshData> Of(PrimitiveType type) {
    switch (type) {
        case PrimitiveType::Box: return Box();
        case PrimitiveType::Capsule: return Capsule();
        case PrimitiveType::Plane: return Plane();
        case PrimitiveType::None: break;
    }
    // Reached for None, and for a value outside the enum.
    return nullptr;
}

}  // namespace arvex::platform::Primitives
