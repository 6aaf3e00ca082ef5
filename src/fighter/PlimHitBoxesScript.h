#pragma once
// The fighter's body colliders on its model, and the collision tests of attacks, block areas and
// body pushes. The fighter reaches it only through the operations below; until the hit-box work
// lands there are no colliders, so every test reports no contact and every lookup finds nothing.
#include <vector>

#include <glm/vec3.hpp>

#include "content/Enums.h"
#include "content/HitRecords.h"
#include "content/ValueTypes.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace arvex {

class PlimControlsScript;

class PlimHitBoxesScript : public platform::Component {
public:
    std::vector<HitBox> hitBoxes;
    bool isHit = false;
    std::vector<HurtBox> activeHurtBoxes;
    BlockArea blockableArea;
    platform::Ref<PlimControlsScript> controlsScript;

    platform::Transform* GetTransform(BodyPart) const { return nullptr; }
    glm::vec3 GetPosition(BodyPart) const { return {}; }
    Rect GetBounds() const { return {}; }
    void HideHitBoxes(bool hide) {
        for (HitBox& box : hitBoxes) box.hide = hide;
    }
    void HideHitBoxes(const std::vector<HitBox*>& boxes, bool hide) {
        for (HitBox* box : boxes) box->hide = hide;
    }
    std::vector<HitBox*> GetHitBoxes(const std::vector<BodyPart>&) { return {}; }
    // An attack's hurt boxes against this fighter: the contact point, or zero for none.
    glm::vec3 TestCollision(const std::vector<HurtBox>&, HitConfirmType) const { return {}; }
    // A block area against this fighter: the contact point, or zero for none.
    glm::vec3 TestCollision(const BlockArea&) const { return {}; }
    // The summed overlap of these colliders with the opponent's.
    float TestCollision(const std::vector<HitBox>&) const { return 0; }
};

}  // namespace arvex
