/*
 * Holds a local pose and works out world values only when they are read. Local setters change a
 * field and mark the subtree dirty; RefreshWorld later rebuilds the cache from the parent, which
 * refreshes itself first. World setters convert to local values through the parent. SetParent and
 * Detach keep parent_ and children_ in step and report each tree change to World.
 */
#include "platform/Transform.h"

#include <algorithm>
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/SceneObject.h"
#include "platform/World.h"

namespace arvex::platform {

namespace {
// Bitwise, so a rewrite with the same value (the UI lays itself out every frame) keeps the cache,
// while -0 or a NaN still counts as a change.
template <typename Value>
bool Assign(Value& target, const Value& value) {
    if (std::memcmp(&target, &value, sizeof(Value)) == 0) return false;
    target = value;
    return true;
}
}  // namespace

Transform::Transform(SceneObject* owner, std::shared_ptr<LifeToken> token) : Object(std::move(token)), owner_(owner) {}

void Transform::InvalidateWorld() {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (Transform* child : children_) child->InvalidateWorld();
}

void Transform::RefreshWorld() const {
    if (!worldDirty_) return;
    // Scale applies first, then rotation, then translation.
    const glm::mat4 local = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1), localScale_);
    // Reading the parent through its accessors refreshes the chain up to the root, so this
    // transform never becomes clean under a dirty parent.
    worldMatrix_ = parent_ ? parent_->localToWorldMatrix() * local : local;
    worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
    worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
    worldDirty_ = false;
}

void Transform::SetLocalPosition(const glm::vec3& p) {
    if (Assign(localPosition_, p)) InvalidateWorld();
}
void Transform::SetLocalRotation(const glm::quat& r) {
    // The stored value is the normalised one, so it is the normalised input that must be compared;
    // an unnormalised input repeated every frame then still keeps the cache.
    if (Assign(localRotation_, glm::normalize(r))) InvalidateWorld();
}
void Transform::SetLocalScale(const glm::vec3& s) {
    if (Assign(localScale_, s)) InvalidateWorld();
}
glm::vec3 Transform::localEulerAngles() const { return EulerAngles(localRotation_); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    // Written without Assign, so even an unchanged angle drops the cache.
    localRotation_ = Euler(degrees);
    InvalidateWorld();
}

glm::mat4 Transform::localToWorldMatrix() const {
    RefreshWorld();
    return worldMatrix_;
}
// Inverted on each call rather than cached. An inverse exists only if no scale from here up to the
// root is zero.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

// Needs only the parent's matrix, so it leaves this transform's own cache as it was.
glm::vec3 Transform::position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(const glm::vec3& world) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Transform::rotation() const {
    RefreshWorld();
    return worldRotation_;
}
void Transform::SetRotation(const glm::quat& world) {
    // Solves parent rotation x local = world for the local rotation.
    localRotation_ = glm::normalize(parent_ ? Inverse(parent_->rotation()) * world : world);
    InvalidateWorld();
}
glm::vec3 Transform::eulerAngles() const { return EulerAngles(rotation()); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(Euler(degrees)); }

glm::vec3 Transform::lossyScale() const {
    RefreshWorld();
    return worldScale_;
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const { return glm::vec3(localToWorldMatrix() * glm::vec4(local, 1)); }
glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(world, 1));
}
// Rotation only: position and scale do not touch the result, so the length is kept.
glm::vec3 Transform::TransformDirection(const glm::vec3& local) const { return rotation() * local; }

glm::vec3 Transform::right() const { return rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::up() const { return rotation() * glm::vec3(0, 1, 0); }
glm::vec3 Transform::forward() const { return rotation() * glm::vec3(0, 0, 1); }

// The world rotation turns delta but no scale is applied, so (0, 0, 1) moves one world unit along
// forward() even on a scaled object.
void Transform::Translate(const glm::vec3& delta) { SetPosition(position() + rotation() * delta); }
void Transform::Rotate(const glm::vec3& eulerDegrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's. Normalising keeps rounding from building up over repeated calls.
    localRotation_ = glm::normalize(localRotation_ * Euler(eulerDegrees));
    InvalidateWorld();
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    glm::vec3 direction = worldPoint - position();
    if (glm::length(direction) <= 1e-12f) return;  // looking at itself: keep the rotation
    SetRotation(LookRotation(direction, worldUp));
}

Transform* Transform::root() {
    Transform* top = this;
    while (top->parent_) top = top->parent_;
    return top;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::Detach() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Erasing this way keeps the order of the remaining siblings, which GetSiblingIndex reports.
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    InvalidateWorld();
    World::NoteTreeChange();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // Setting the same parent again changes nothing, so the sibling position is kept too.
    if (parent == parent_) return;
    // IsChildOf is true for the transform itself, so self-parenting is refused here as well. A
    // cycle would make root() loop forever.
    if (parent && parent->IsChildOf(this)) {
        Log::Error("cannot parent '" + owner_->name + "' under '" + parent->owner_->name + "': it is its own descendant");
        return;
    }
    // Read before Detach, while the old parent still shapes these values.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    Detach();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    World::NoteTreeChange();
    // Detach returns early for a former root without invalidating, so the new parent's effect has
    // to be announced here.
    InvalidateWorld();
    if (!worldPositionStays) return;
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1);
    // World scale 2 under a parent scale of 4 gives local 0.5. A zero parent axis cannot be
    // divided by, so that axis takes the world value as it is.
    for (int i = 0; i < 3; ++i) localScale_[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
    InvalidateWorld();
}

std::size_t Transform::GetSiblingIndex() const {
    // A root is in no sibling list and answers 0, just like a first child.
    if (!parent_) return 0;
    auto& siblings = parent_->children_;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

Transform* Transform::Find(std::string_view childName) const {
    for (Transform* child : children_)
        if (child->owner_->name == childName) return child;
    return nullptr;
}

}  // namespace arvex::platform
