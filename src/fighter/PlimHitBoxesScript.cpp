/*
 * Binds a fighter's colliders to its model and answers whether a strike, throw or block area
 * reaches them, or how far two bodies overlap. Bones are bound and the renderer is looked up at
 * start; after that the tests read live transform positions. The attack tests meet in one static
 * routine, which lays areas out by facing, stops at the first contact and returns the midpoint. A
 * strike or block area that lands leaves its mark in the collider's state, which GetStrokeHitBox
 * reads while isHit is set and ResetHit clears.
 */
#include "fighter/PlimHitBoxesScript.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include <glm/geometric.hpp>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimMoveSetScript.h"
#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/render/Renderer.h"

namespace arvex {

namespace {

// A collider as a template authors it: its record fields and the bone it follows, either an object
// of the template ("#id") or a bone of the loaded rig by name.
struct AuthoredHitBox {
    HitBox box;
    std::string bone;
    void VisitFields(platform::FieldVisitor& visitor) {
        box.VisitFields(visitor);
        visitor("position", box.position);
        // Kept as plain text here. BindBones looks the name up only while position is empty, so an
        // authored position wins over a bone name.
        visitor("bone", bone);
    }
};

// Without a loaded configuration the tests stay flat.
bool Detect3DHits() { return PlimArvex::config && PlimArvex::config->detect3D_Hits; }

// A collider with no bound transform counts as standing at the world origin.
glm::vec3 WorldPosition(const platform::Ref<platform::Transform>& transform) {
    return transform ? transform->position() : glm::vec3{};
}

bool FollowsBounds(bool followX, bool followY) { return followX || followY; }

// An area laid out on the fighting plane: mirrored by facing, then stretched over the rendered
// bounds on the axes it follows (bounds hold the far corner in their width and height).
Rect LayOut(const Rect& authored, float left, float bottom, bool followX, bool followY, const Rect& bounds) {
    Rect rect{left, bottom, authored.width, authored.height};
    // Half the authored size sticks out on either side of the bounds. With bounds from x 2 to 5
    // and an authored width of 1, x becomes 1.5 and the width 5 + 1 - 2 = 4, so the area ends at
    // 5.5. Facing and the authored offset no longer matter on a followed axis.
    if (followX) {
        rect.x = bounds.x - authored.width / 2;
        rect.width = bounds.width + authored.width - bounds.x;
    }
    if (followY) {
        rect.y = bounds.y - authored.height / 2;
        rect.height = bounds.height + authored.height - bounds.y;
    }
    return rect;
}

// The attacker's area keeps its layout against a defender on the right and mirrors about its
// point against one on the left.
Rect HurtBoxRect(const HurtBox& hurtBox, const glm::vec3& at, int mirror) {
    const Rect& r = hurtBox.rect;
    // Adding the width before negating makes the far edge the new left edge. For x 0.5, width 1
    // and a point at 3, mirror 1 gives 3.5 to 4.5 and mirror -1 gives 1.5 to 2.5.
    const float left = at.x + (r.x + (mirror < 0 ? r.width : 0)) * static_cast<float>(mirror);
    return LayOut(r, left, at.y + r.y, hurtBox.followXBounds, hurtBox.followYBounds, hurtBox.rendererBounds);
}

// The defender's own area keeps its layout on the left and mirrors about its point on the right.
Rect HitBoxRect(const HitBox& hitBox, const glm::vec3& at, int mirror) {
    const Rect& r = hitBox.rect;
    // The sign is the reverse of HurtBoxRect because mirror is the defender's facing in both. With
    // the same x 0.5, width 1 and point at 3, mirror -1 gives 3.5 to 4.5 and mirror 1 gives 1.5 to
    // 2.5.
    const float left = at.x + (r.x + (mirror >= 1 ? r.width : 0)) * static_cast<float>(-mirror);
    return LayOut(r, left, at.y + r.y, hitBox.followXBounds, hitBox.followYBounds, hitBox.rendererBounds);
}

// Rectangles that only touch share no area and do not collide.
bool Overlap(const Rect& a, const Rect& b) {
    // The strict comparisons decide the edge case: spans 0 to 1 and 1 to 2 fail because 1 < 1 is
    // false.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Picks the test by the two shapes. Where a circle is involved the comparison is <=, so a circle
// that just touches counts as contact, unlike two rectangles. Mirror matters only to rectangles,
// since a circle sits on its point.
bool Touches(const HurtBox& hurtBox, const glm::vec3& p, const HitBox& hitBox, const glm::vec3& q, int mirror) {
    const bool hurtCircle = hurtBox.shape == HitBoxShape::circle;
    const bool hitCircle = hitBox.shape == HitBoxShape::circle;
    if (hurtCircle && hitCircle) return glm::distance(p, q) <= hurtBox.radius + hitBox.radius;
    if (hitCircle) return PlimHitBoxesScript::DistanceToRect(q, HurtBoxRect(hurtBox, p, mirror)) <= hitBox.radius;
    if (hurtCircle) return PlimHitBoxesScript::DistanceToRect(p, HitBoxRect(hitBox, q, mirror)) <= hurtBox.radius;
    return Overlap(HurtBoxRect(hurtBox, p, mirror), HitBoxRect(hitBox, q, mirror));
}

// Left part first, right part second; InvertHitBoxes relies on that order.
constexpr std::pair<BodyPart, BodyPart> kLimbPairs[] = {
    {BodyPart::leftUpperArm, BodyPart::rightUpperArm}, {BodyPart::leftForearm, BodyPart::rightForearm},
    {BodyPart::leftHand, BodyPart::rightHand},         {BodyPart::leftThigh, BodyPart::rightThigh},
    {BodyPart::leftCalf, BodyPart::rightCalf},         {BodyPart::leftFoot, BodyPart::rightFoot},
};

}  // namespace

void PlimHitBoxesScript::VisitFields(platform::FieldVisitor& v) {
    // Joins each collider with its bone name for the visitor, then splits them again, so one pass
    // serves both reading and writing. The two vectors must stay parallel by index. The colliders
    // are rebuilt here, so HitBox pointers handed out earlier are no longer valid.
    std::vector<AuthoredHitBox> authored;
    authored.reserve(hitBoxes.size());
    for (std::size_t i = 0; i < hitBoxes.size(); ++i)
        authored.push_back({hitBoxes[i], i < bones_.size() ? bones_[i] : std::string()});
    v("hitBoxes", authored);
    hitBoxes.clear();
    bones_.clear();
    for (AuthoredHitBox& entry : authored) {
        hitBoxes.push_back(std::move(entry.box));
        bones_.push_back(std::move(entry.bone));
    }
    v("collisionBoxSize", collisionBoxSize);
}

// Invincible body parts are resolved on this fighter's colliders each step by the move playback,
// never written into the authored moves both fighters share.
void PlimHitBoxesScript::Start() {
    // The controls sit on the parent of the model's object. References that are already set are
    // kept.
    if (auto* parent = transform()->parent())
        if (!controlsScript) controlsScript = parent->gameObject()->GetComponent<PlimControlsScript>();
    // Must come before UpdateRenderer, which searches this script's moves for areas that follow
    // the bounds.
    if (!moveSetScript) moveSetScript = GetComponent<PlimMoveSetScript>();
    BindBones();
    UpdateRenderer();
}

// Bones of a loaded rig exist only once the model is built, so colliders naming them bind here.
void PlimHitBoxesScript::BindBones() {
    for (std::size_t i = 0; i < hitBoxes.size() && i < bones_.size(); ++i) {
        // Colliders already bound are skipped, so calling this again is harmless and does not undo
        // a limb swap. A name that was not found is tried, and reported, again.
        if (hitBoxes[i].position || bones_[i].empty()) continue;
        hitBoxes[i].position = FindTransform(bones_[i]);
        if (!hitBoxes[i].position)
            platform::Log::Error(gameObject()->name + ": hitBoxes[" + std::to_string(i) + "].bone: no bone named '" +
                                 bones_[i] + "'");
    }
}

// ---- Rendered bounds ----

bool PlimHitBoxesScript::NeedsRenderer() const {
    // The generic lambda serves colliders, hurt boxes and block areas alike, as each has the two
    // follow flags.
    const auto followed = [](const auto& area) { return FollowsBounds(area.followXBounds, area.followYBounds); };
    if (std::any_of(hitBoxes.begin(), hitBoxes.end(), followed)) return true;
    if (!moveSetScript || !moveSetScript->moves) return false;
    for (const DataRef<PlimMoveInfo>& move : *moveSetScript->moves) {
        if (!move) continue;
        if (followed(move->blockableArea)) return true;
        for (const Hit& hit : move->hits)
            if (std::any_of(hit.hurtBoxes.begin(), hit.hurtBoxes.end(), followed)) return true;
    }
    return false;
}

void PlimHitBoxesScript::UpdateRenderer() {
    // Leaves characterRenderer as it was when nothing follows the bounds, so models without a
    // renderer raise no warning needlessly.
    if (!NeedsRenderer()) return;
    characterRenderer = gameObject()->GetComponentInChildren<platform::Renderer>();
    if (!characterRenderer)
        platform::Log::Warning("Warning: You are trying to access the character's bounds, but it does not have a renderer.");
}

Rect PlimHitBoxesScript::GetBounds() const {
    if (!characterRenderer) return {};
    const platform::Bounds bounds = characterRenderer->bounds();
    return {bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y};
}

void PlimHitBoxesScript::UpdateBounds(std::vector<HurtBox>& hurtBoxes) const {
    // Works on the caller's hurt boxes, which must be refreshed before a test because LayOut reads
    // the stored bounds, not the renderer.
    for (HurtBox& hurtBox : hurtBoxes)
        if (FollowsBounds(hurtBox.followXBounds, hurtBox.followYBounds)) hurtBox.rendererBounds = GetBounds();
}

// ---- Lookups ----

platform::Transform* PlimHitBoxesScript::GetTransform(BodyPart bodyPart) const {
    for (const HitBox& box : hitBoxes)
        if (box.bodyPart == bodyPart) return box.position.get();
    return nullptr;
}

glm::vec3 PlimHitBoxesScript::GetPosition(BodyPart bodyPart) const {
    const platform::Transform* transform = GetTransform(bodyPart);
    return transform ? transform->position() : glm::vec3{};
}

void PlimHitBoxesScript::SetTransform(BodyPart bodyPart, platform::Transform* transform) {
    for (HitBox& box : hitBoxes)
        if (box.bodyPart == bodyPart) {
            box.position = transform;
            return;
        }
}

// Returns every collider of the listed parts in collider order. The pointers lead into hitBoxes
// and hold only until that vector changes.
std::vector<HitBox*> PlimHitBoxesScript::GetHitBoxes(const std::vector<BodyPart>& bodyParts) {
    std::vector<HitBox*> found;
    for (HitBox& box : hitBoxes)
        if (std::find(bodyParts.begin(), bodyParts.end(), box.bodyPart) != bodyParts.end()) found.push_back(&box);
    return found;
}

// A part listed twice yields the same collider twice.
std::vector<HitBox*> PlimHitBoxesScript::FirstHitBoxesOf(const std::vector<BodyPart>& bodyParts) {
    std::vector<HitBox*> found;
    for (BodyPart part : bodyParts) {
        const auto first = std::find_if(hitBoxes.begin(), hitBoxes.end(), [part](const HitBox& box) { return box.bodyPart == part; });
        if (first != hitBoxes.end()) found.push_back(&*first);
    }
    return found;
}

// The prefixed names are how rigs from common exporters name their bones; the model's own name
// prefixes bones of a model exported from a file named after it.
platform::Transform* PlimHitBoxesScript::FindTransform(const std::string& name) const {
    // Candidate order outranks sibling order: among one object's children, a prefixed match is
    // taken before a plain one.
    const std::string candidates[] = {"mixamorig:" + name, gameObject()->name + ":" + name, name};
    std::vector<platform::Transform*> pending{transform()};
    while (!pending.empty()) {
        platform::Transform* current = pending.front();
        pending.erase(pending.begin());
        for (const std::string& candidate : candidates)
            for (platform::Transform* child : current->children())
                if (child->gameObject()->name == candidate) return child;
        // Putting children at the front makes the search depth first: one branch is finished
        // before the next sibling's. The model's own root is never compared, only what lies below
        // it.
        pending.insert(pending.begin(), current->children().begin(), current->children().end());
    }
    return nullptr;
}

// ---- Hiding and the hit mark ----

void PlimHitBoxesScript::HideHitBoxes(bool hide) {
    // Hidden colliders are passed over by strikes, throws and block areas, while the body push
    // does not look at this flag.
    for (HitBox& box : hitBoxes) box.hide = hide;
}

void PlimHitBoxesScript::HideHitBoxes(const std::vector<HitBox*>& boxes, bool hide) {
    for (HitBox* box : boxes)
        if (box) box->hide = hide;
}

HitBox* PlimHitBoxesScript::GetStrokeHitBox() {
    // The mark alone is not enough, because a block area sets it too.
    if (!isHit) return nullptr;
    for (HitBox& box : hitBoxes)
        if (box.state == 1) return &box;
    return nullptr;
}

void PlimHitBoxesScript::ResetHit() {
    for (HitBox& box : hitBoxes)
        if (box.state == 1) box.state = 0;
    // Lets strikes find contact again.
    isHit = false;
}

void PlimHitBoxesScript::InvertHitBoxes(bool invert) {
    // Swapping twice would restore the original limbs, so a repeated request must do nothing.
    if (invert == inverted) return;
    inverted = invert;
    for (HitBox& left : hitBoxes) {
        const auto pair = std::find_if(std::begin(kLimbPairs), std::end(kLimbPairs),
                                       [&](const auto& limbs) { return limbs.first == left.bodyPart; });
        // Only left parts start a swap; otherwise reaching the right collider later in the loop
        // would swap the pair back. Only transforms move, so body part, shape and flags stay with
        // their collider.
        if (pair == std::end(kLimbPairs)) continue;
        for (HitBox& right : hitBoxes)
            if (right.bodyPart == pair->second) std::swap(left.position, right.position);
    }
}

// ---- Collision tests ----

float PlimHitBoxesScript::DistanceToRect(const glm::vec3& point, const Rect& rect) {
    // For a rectangle spanning x 1 to 3 and y 0 to 2, the point (4, 1) is 1 away, (0, 3) is about
    // 1.41 away from the corner, and (2, 1) is inside and gives 0.
    const float xMin = rect.x, xMax = rect.x + rect.width, yMin = rect.y, yMax = rect.y + rect.height;
    const float x = point.x, y = point.y;
    if (x < xMin) {
        if (y < yMin) return glm::distance(point, glm::vec3{xMin, yMin, 0});
        if (y > yMax) return std::hypot(x - xMin, y - yMax);
        return xMin - x;
    }
    if (x > xMax) {
        if (y < yMin) return glm::distance(point, glm::vec3{xMax, yMin, 0});
        if (y > yMax) return glm::distance(point, glm::vec3{xMax, yMax, 0});
        return x - xMax;
    }
    if (y < yMin) return yMin - y;
    if (y > yMax) return y - yMax;
    return 0;
}

glm::vec3 PlimHitBoxesScript::TestCollision(std::vector<HitBox>& colliders, std::vector<HurtBox>& hurtBoxes,
                                            HitConfirmType confirmType, int mirror) {
    const bool depth = Detect3DHits();
    const bool isThrow = confirmType == HitConfirmType::Throw;
    for (HitBox& collider : colliders) {
        const bool throwCollider = collider.collisionType == CollisionType::throwCollider;
        // Throws meet only throw colliders and strikes only the others, so the two kinds never
        // mix.
        if (collider.hide || collider.collisionType == CollisionType::noCollider || isThrow != throwCollider) continue;
        // Drops an old mark before testing. Colliders after the first contact are not reached and
        // keep theirs.
        collider.state = 0;
        for (const HurtBox& hurtBox : hurtBoxes) {
            glm::vec3 p = hurtBox.position;
            glm::vec3 q = WorldPosition(collider.position);
            // Equal depths take depth out of the circle test. They also give the midpoint a z of
            // -1, so a contact at the plane's origin is not mistaken for the zero vector. Both
            // points are local copies, so the hurt box itself is unchanged.
            if (!depth) p.z = q.z = -1;
            if (!Touches(hurtBox, p, collider, q, mirror)) continue;
            // A throw returns its contact point without marking a collider.
            if (!isThrow) collider.state = 1;
            return (p + q) * 0.5f;
        }
    }
    // Reached only on a complete miss; it also clears marks on colliders the filter skipped.
    for (HitBox& collider : colliders)
        if (collider.state == 1) collider.state = 0;
    return {};
}

glm::vec3 PlimHitBoxesScript::TestCollision(std::vector<HurtBox>& hurtBoxes, HitConfirmType confirmType) {
    // Only strikes are held back while the fighter is hit; throws are still tested.
    if (confirmType == HitConfirmType::Hit && isHit) return {};
    for (HitBox& box : hitBoxes)
        if (FollowsBounds(box.followXBounds, box.followYBounds)) box.rendererBounds = GetBounds();
    // Without controls the mirror is 0, which starts each unfollowed rectangle at its point's x.
    return TestCollision(hitBoxes, hurtBoxes, confirmType, controlsScript ? controlsScript->mirror : 0);
}

// A block area carries no rendered bounds of its own: one that follows them measures against none.
glm::vec3 PlimHitBoxesScript::TestCollision(const BlockArea& area) {
    std::vector<HurtBox> zone(1);
    HurtBox& hurtBox = zone.front();
    // Copies just the shared shape part, as a block area is not a hurt box; the position follows
    // separately.
    static_cast<AreaShape&>(hurtBox) = area;
    hurtBox.position = area.position;
    // Goes straight to the shared test, so isHit does not stop it and the colliders' stored bounds
    // are used as last refreshed.
    return TestCollision(hitBoxes, zone, HitConfirmType::Hit, controlsScript ? controlsScript->mirror : 0);
}

float PlimHitBoxesScript::TestCollision(const std::vector<HitBox>& opponentHitBoxes) const {
    const bool depth = Detect3DHits();
    // Each body collider's centre is found once, not once for every pair it is in.
    struct Body {
        glm::vec3 centre;
        float radius;
    };
    const auto bodiesOf = [depth](const std::vector<HitBox>& boxes) {
        std::vector<Body> bodies;
        for (const HitBox& box : boxes) {
            // Body colliders without a transform are left out rather than placed at the origin.
            if (box.collisionType != CollisionType::bodyCollider || !box.position) continue;
            glm::vec3 centre = box.position->position();
            if (!depth) centre.z = 0;
            bodies.push_back({centre, box.radius});
        }
        return bodies;
    };
    const std::vector<Body> theirs = bodiesOf(opponentHitBoxes);
    float overlap = 0;
    for (const Body& mine : bodiesOf(hitBoxes)) {
        for (const Body& other : theirs) {
            const float reach = mine.radius + other.radius;
            const float distance = glm::distance(mine.centre, other.centre);
            // Radii 0.5 and 0.4 at a distance of 0.7 add 0.2. Every overlapping pair adds its
            // share, so the result can exceed the depth of any single pair, and 0 means no push.
            if (distance <= reach) overlap += reach - distance;
        }
    }
    return overlap;
}

}  // namespace arvex
