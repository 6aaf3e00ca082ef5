#pragma once
// Where a scene object sits: local position, rotation and scale under an optional parent, with
// ordered children. World values are cached and dropped down the subtree on any local change or
// re-parenting, so a moved parent is still seen at once while repeated reads cost nothing.
#include <cstddef>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Object.h"

namespace arvex::platform {

class SceneObject;

class Transform : public Object {
public:
    SceneObject* gameObject() const { return owner_; }

    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const glm::vec3& p);
    void SetLocalRotation(const glm::quat& r);
    void SetLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& world);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& world);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    // World scale as the product of local scales (exact without rotated non-uniform parents).
    glm::vec3 lossyScale() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const;

    glm::vec3 right() const;
    glm::vec3 up() const;
    glm::vec3 forward() const;

    // Moves along the object's own axes.
    void Translate(const glm::vec3& delta);
    void Rotate(const glm::vec3& eulerDegrees);
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0, 1, 0});

    Transform* parent() const { return parent_; }
    Transform* root();
    bool IsChildOf(const Transform* ancestor) const;  // true for itself too
    // Null makes it a root. worldPositionStays keeps the world pose, else the local values.
    // Refused (with an error) when `parent` is this or one of its descendants.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& children() const { return children_; }
    std::size_t GetSiblingIndex() const;
    Transform* Find(std::string_view childName) const;  // direct child by exact name

private:
    friend class SceneObject;
    friend class World;
    Transform(SceneObject* owner, std::shared_ptr<LifeToken> token);
    void Detach();
    // Drops the cached world values of this transform and everything under it.
    void InvalidateWorld();
    void RefreshWorld() const;

    SceneObject* owner_;
    glm::vec3 localPosition_{0, 0, 0};
    glm::quat localRotation_{1, 0, 0, 0};
    glm::vec3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // Derived from the parent's cache exactly as an uncached read would, so results are bit-identical.
    // A dirty transform always has a dirty subtree, which lets invalidation stop at a dirty child.
    mutable bool worldDirty_ = true;
    mutable glm::mat4 worldMatrix_{1};
    mutable glm::quat worldRotation_{1, 0, 0, 0};
    mutable glm::vec3 worldScale_{1, 1, 1};
};

}  // namespace arvex::platform
