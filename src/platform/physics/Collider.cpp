/*
 * Works out where a ray enters a plane, a box or a sphere, each placed by its object's transform.
 * The shapes share one contract: the direction has unit length, the answer is a world distance of
 * zero or more, and no value means no hit. A box or sphere that holds the origin answers about 0.
 * The box goes through the slab test in its own space, while the plane and the sphere are solved
 * directly in the world.
 */
#include "platform/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>

#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/TypeRegistry.h"

namespace arvex::platform {

namespace {

// Entry distance of a ray into the box [lo, hi] (the ray may start inside: distance 0).
std::optional<float> SlabEntry(const glm::vec3& origin, const glm::vec3& direction, const glm::vec3& lo,
                               const glm::vec3& hi) {
    // Starting at 0 cuts off what lies behind the origin: a box wholly behind has a negative far,
    // which falls below near.
    float near = 0;
    float far = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of faces never crosses them, so it misses unless it already
        // runs between them; dividing by zero could also give NaN.
        if (direction[axis] == 0) {
            if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - origin[axis]) / direction[axis];
        float t1 = (hi[axis] - origin[axis]) / direction[axis];
        // A negative direction meets the high face first. On a slab from -0.5 to 0.5, origin 2 and
        // direction -1 give t0 2.5 and t1 1.5, swapped to enter at 1.5.
        if (t0 > t1) std::swap(t0, t1);
        near = std::max(near, t0);
        far = std::min(far, t1);
        if (near > far) return std::nullopt;
    }
    return near;
}

// Components are attached to the world as soon as they are made, so making order is its order.
std::vector<Collider*>& Made() {
    static std::vector<Collider*> made;
    return made;
}

}  // namespace

Collider::Collider() { Made().push_back(this); }
Collider::~Collider() { std::erase(Made(), this); }

std::vector<Collider*> Collider::Live() {
    std::vector<Collider*> live;
    for (Collider* collider : Made())
        if (collider->alive() && collider->isActiveAndEnabled()) live.push_back(collider);
    return live;
}

std::optional<float> PlaneCollider::Intersect(const glm::vec3& origin, const glm::vec3& unitDirection) const {
    const Transform& placed = gameObject()->transform();
    const glm::vec3 normal = placed.up();
    const float facing = glm::dot(normal, unitDirection);
    // A ray parallel to the plane has no single crossing, even when it lies in it.
    if (facing == 0) return std::nullopt;
    const float t = glm::dot(normal, placed.position() - origin) / facing;
    // Written as a negation so that NaN is refused along with crossings behind the origin.
    if (!(t >= 0)) return std::nullopt;
    return t;
}

// Tested in the box's own space, where it is axis-aligned; distances are measured back in the world.
std::optional<float> BoxCollider::Intersect(const glm::vec3& origin, const glm::vec3& unitDirection) const {
    const glm::mat4 toWorld = gameObject()->transform().localToWorldMatrix();
    // A scale of zero on an axis flattens the box and leaves no inverse to take the ray into its
    // space.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const glm::mat4 toLocal = glm::inverse(toWorld);
    const glm::vec3 localOrigin = glm::vec3(toLocal * glm::vec4(origin, 1));
    const glm::vec3 localDirection = glm::vec3(toLocal * glm::vec4(unitDirection, 0));
    // The absolute value keeps the low corner below the high one when a size is negative, as
    // SlabEntry expects.
    const glm::vec3 half = glm::abs(size) * 0.5f;
    const auto entry = SlabEntry(localOrigin, localDirection, center - half, center + half);
    if (!entry) return std::nullopt;
    // The local direction is no longer of unit length under a scale, so the entry point is taken
    // back to the world and its distance measured there.
    const glm::vec3 worldPoint = glm::vec3(toWorld * glm::vec4(localOrigin + localDirection * *entry, 1));
    return glm::length(worldPoint - origin);
}

std::optional<float> SphereCollider::Intersect(const glm::vec3& origin, const glm::vec3& unitDirection) const {
    const Transform& placed = gameObject()->transform();
    const glm::vec3 scale = glm::abs(placed.lossyScale());
    const float worldRadius = radius * std::max({scale.x, scale.y, scale.z});
    const glm::vec3 toCenter = placed.TransformPoint(center) - origin;
    const float along = glm::dot(toCenter, unitDirection);
    // Pythagoras, which holds only for a unit direction: the squared distance from the centre to
    // the ray's line.
    const float missSquared = glm::dot(toCenter, toCenter) - along * along;
    const float radiusSquared = worldRadius * worldRadius;
    if (missSquared > radiusSquared) return std::nullopt;
    const float halfChord = std::sqrt(radiusSquared - missSquared);
    // With the centre 5 ahead on the line and a radius of 0.5, along is 5, halfChord 0.5 and the
    // ray enters at 4.5.
    const float enter = along - halfChord;
    if (enter >= 0) return enter;
    if (along + halfChord >= 0) return 0.0f;  // starts inside
    return std::nullopt;
}

void BoxCollider::VisitFields(FieldVisitor& visitor) {
    visitor("center", center);
    visitor("size", size);
}

void SphereCollider::VisitFields(FieldVisitor& visitor) {
    visitor("center", center);
    visitor("radius", radius);
}

void RegisterPhysicsTypes() {
    TypeRegistry::Register<PlaneCollider>("PlaneCollider");
    TypeRegistry::Register<BoxCollider>("BoxCollider");
    TypeRegistry::Register<SphereCollider>("SphereCollider");
}

}  // namespace arvex::platform
