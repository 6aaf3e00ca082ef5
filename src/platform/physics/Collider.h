#pragma once
// Colliders a ray can meet, each on its object's layer and placed by its object's transform.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/SceneObject.h"

namespace arvex::platform {

class Collider : public Component {
public:
    Collider();
    ~Collider() override;
    // The distance along a unit ray to where it enters this collider, when it does.
    virtual std::optional<float> Intersect(const glm::vec3& origin, const glm::vec3& unitDirection) const = 0;

    // Visits every collider still in the world that is active and enabled, in creation order (the
    // order the world keeps its components in). Kept here so a ray cast need not cast every
    // component, and visited in place since fighters cast several rays a step.
    template <class Visit>
    static void ForEachLive(Visit&& visit) {
        for (Collider* collider : Made())
            if (collider->alive() && collider->isActiveAndEnabled()) visit(*collider);
    }

private:
    static std::vector<Collider*>& Made();
};

// An infinite plane through the object's position, facing its up axis; hit from either side.
class PlaneCollider : public Collider {
public:
    std::optional<float> Intersect(const glm::vec3& origin, const glm::vec3& unitDirection) const override;
};

// A box of `size` around `center`, both in the object's own space (turned and scaled with it).
class BoxCollider : public Collider {
public:
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};
    std::optional<float> Intersect(const glm::vec3& origin, const glm::vec3& unitDirection) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

// A sphere around `center` (object space); its radius grows with the largest axis of the scale.
class SphereCollider : public Collider {
public:
    glm::vec3 center{0, 0, 0};
    float radius = 0.5f;
    std::optional<float> Intersect(const glm::vec3& origin, const glm::vec3& unitDirection) const override;
    void VisitFields(FieldVisitor& visitor) override;
};

// Makes the colliders known by class name, so stage templates can carry them.
void RegisterPhysicsTypes();

}  // namespace arvex::platform
