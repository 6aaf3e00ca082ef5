#pragma once
// The fighter's body colliders on its model, and every geometric test of the fight: an attack's
// hurt boxes against the defender's colliders, a block area against the defender, and the body push
// between the two fighters. All tests work in the fighting plane (x along the fight, y up); depth
// counts only for circles, and only when the configuration asks for 3D hits.
//
// The zero vector doubles as "no contact" in every test that returns a point.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/Enums.h"
#include "content/HitRecords.h"
#include "content/ValueTypes.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace arvex {

namespace platform {
class FieldVisitor;
class Renderer;
}

class PlimControlsScript;
class PlimMoveSetScript;

class PlimHitBoxesScript : public platform::Component {
public:
    // Authored on the model; order matters: the first match wins in lookups and tests.
    std::vector<HitBox> hitBoxes;
    // Set when this fighter is struck; strikes find no contact until ResetHit.
    bool isHit = false;
    // The attack this fighter's move has active now, and its block area (written by the playback).
    std::vector<HurtBox> activeHurtBoxes;
    HitConfirmType hitConfirmType = HitConfirmType::Hit;
    BlockArea blockableArea;
    float collisionBoxSize = 0.1f;  // the authoring view's marker; no test reads it
    platform::Ref<PlimControlsScript> controlsScript;
    platform::Ref<PlimMoveSetScript> moveSetScript;
    bool inverted = false;  // the left and right limb transforms are swapped
    platform::Ref<platform::Renderer> characterRenderer;

    void VisitFields(platform::FieldVisitor& v) override;

    // The first renderer of the model, kept only when some collider, hurt box or block area of the
    // fighter follows the rendered bounds.
    void UpdateRenderer();
    // The world bounds of the kept renderer as (min x, min y, max x, max y): the width and height
    // fields hold the far corner, not the size. All zero without a renderer.
    Rect GetBounds() const;
    void UpdateBounds(std::vector<HurtBox>& hurtBoxes) const;

    // Colliders that name a rig bone follow it from here on; the start does it, and the fighter's
    // set-up asks earlier for the bones the head look bends.
    void BindBones();
    platform::Transform* GetTransform(BodyPart bodyPart) const;
    glm::vec3 GetPosition(BodyPart bodyPart) const;  // zero when no collider has the part
    void SetTransform(BodyPart bodyPart, platform::Transform* transform);
    std::vector<HitBox*> GetHitBoxes(const std::vector<BodyPart>& bodyParts);
    // The first collider of each listed part, in the list's order; parts without one are left out.
    // An invincibility window hides these, so a part's further colliders (a throw box) stay.
    std::vector<HitBox*> FirstHitBoxesOf(const std::vector<BodyPart>& bodyParts);
    // A bone of the model by name, as exporters may prefix it.
    platform::Transform* FindTransform(const std::string& name) const;

    void HideHitBoxes(bool hide);
    void HideHitBoxes(const std::vector<HitBox*>& boxes, bool hide);
    // The collider struck by the current hit; null when the fighter is not hit.
    HitBox* GetStrokeHitBox();
    void ResetHit();
    // Swaps the left and right limbs' transforms when the flag differs from `inverted`.
    void InvertHitBoxes(bool invert);

    // The shared test of colliders against an attack; `mirror` is the defender's facing. Marks the
    // struck collider for a strike. Returns the contact point, or zero for none.
    static glm::vec3 TestCollision(std::vector<HitBox>& colliders, std::vector<HurtBox>& hurtBoxes,
                                   HitConfirmType confirmType, int mirror);
    // An attack's hurt boxes against this fighter (strike or throw).
    glm::vec3 TestCollision(std::vector<HurtBox>& hurtBoxes, HitConfirmType confirmType);
    // A block area against this fighter; it marks the touched collider as a strike would.
    glm::vec3 TestCollision(const BlockArea& area);
    // The summed overlap of this fighter's body colliders with the opponent's.
    float TestCollision(const std::vector<HitBox>& opponentHitBoxes) const;

    // Distance from a point to a rectangle of the fighting plane. Three outer corners are measured
    // to depth 0, so a point held at another depth stays that much farther from them.
    static float DistanceToRect(const glm::vec3& point, const Rect& rect);

protected:
    void Start() override;

private:
    bool NeedsRenderer() const;

    // The rig bone each authored collider names, by index; bound to its transform at start.
    std::vector<std::string> bones_;
};

}  // namespace arvex
