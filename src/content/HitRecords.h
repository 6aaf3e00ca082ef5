#pragma once
// What an attack does and where it reaches: hits, cancel windows, the three area records, pulls
// and projectiles. Moves hold them; the fighter applies and tests them.
//
// Area rectangles are authored for a fighter on the left facing right; the collision tests
// mirror them for the other side.
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/DataRef.h"
#include "content/Enums.h"
#include "content/Fields.h"
#include "content/OptionRecords.h"
#include "content/ValueTypes.h"
#include "platform/AssetHandle.h"
#include "platform/AssetTypes.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace arvex {

struct PlimMoveInfo;

// The shape of an area on the fighting plane, which hit boxes, hurt boxes and block areas all
// have: an area copied into another kind of area is copied through this one record.
struct AreaShape {
    HitBoxShape shape = HitBoxShape::circle;
    Rect rect{0, 0, 4, 4};
    bool followXBounds = false;
    bool followYBounds = false;
    float radius = 0.5f;
    glm::vec2 offSet{};  // drawn by the authoring view only; no collision test applies it

    template <class V>
    void VisitFields(V& v) {
        v("shape", shape);
        v("rect", rect);
        v("followXBounds", followXBounds);
        v("followYBounds", followYBounds);
        v("radius", radius);
        v("offSet", offSet);
    }
};

// A body collider of a fighter, following a bone of its model.
struct HitBox : AreaShape {
    BodyPart bodyPart = BodyPart::none;
    HitBoxType type = HitBoxType::high;
    CollisionType collisionType = CollisionType::bodyCollider;
    // The bone of `bodyPart` in the fighter's own model, bound by the model rather than read from
    // a data file; copies share it, and mirroring swaps it with the opposite limb's.
    platform::Ref<platform::Transform> position;

    RunTime<int> state;  // 1 while it is the collider struck by the current hit
    Measured<Rect> rendererBounds;
    RunTime<bool> hide;  // ignored by every strike and throw test

    HitBox Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("bodyPart", bodyPart);
        v("type", type);
        AreaShape::VisitFields(v);
        v("collisionType", collisionType);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("state", state);
        v("rendererBounds", rendererBounds);
        v("hide", hide);
    }
};

// An attacking area of a hit or projectile.
struct HurtBox : AreaShape {
    BodyPart bodyPart = BodyPart::none;

    // Written by the attacker each time the hit is tested.
    Measured<glm::vec3> position;
    Measured<Rect> rendererBounds;

    HurtBox Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("bodyPart", bodyPart);
        AreaShape::VisitFields(v);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("position", position);
        v("rendererBounds", rendererBounds);
    }
};

// The zone in which the opponent may block a move or projectile; `bodyPart` none switches it off.
struct BlockArea : AreaShape {
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;
    BodyPart bodyPart = BodyPart::none;
    glm::vec3 position{};  // the attacker's body-part position, written before each test

    template <class V>
    void VisitFields(V& v) {
        v("activeFramesBegin", activeFramesBegin);
        v("activeFramesEnds", activeFramesEnds);
        v("bodyPart", bodyPart);
        AreaShape::VisitFields(v);
        v("position", position);
    }
};

// Pulls one fighter until its body part is within `targetDistance` of the other's; a pull needs
// both parts set.
struct PullIn {
    int speed = 50;
    bool forceStand = true;
    BodyPart characterBodyPart = BodyPart::none;
    BodyPart enemyBodyPart = BodyPart::none;
    float targetDistance = 0.5f;
    glm::vec3 position{};  // the target point, written when the pull starts

    PullIn Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("speed", speed);
        v("forceStand", forceStand);
        v("characterBodyPart", characterBodyPart);
        v("enemyBodyPart", enemyBodyPart);
        v("targetDistance", targetDistance);
        v("position", position);
    }
};

// One attack of a move. Active while the move's frame is in [activeFramesBegin, activeFramesEnds).
// What a contact does to the fighter it reaches: a move's hits and its projectiles share it, so a
// projectile's contact is handed on whole as a hit.
struct HitContact {
    HitType hitType = HitType::Mid;
    HitStrength hitStrength = HitStrength::Weak;
    Intensity spaceBetweenHits = Intensity::None;
    bool groundHit = true;
    bool airHit = true;
    bool downHit = false;
    DamageType damageType = DamageType::Percentage;
    float damageOnHit = 0;
    float damageOnBlock = 0;
    bool damageScaling = false;
    bool overrideHitEffects = false;
    HitTypeOptions hitEffects;
    glm::vec2 pushForce{};

    template <class V>
    void VisitFields(V& v) {
        v("hitType", hitType);
        v("hitStrength", hitStrength);
        v("spaceBetweenHits", spaceBetweenHits);
        v("groundHit", groundHit);
        v("airHit", airHit);
        v("downHit", downHit);
        v("damageType", damageType);
        v("damageOnHit", damageOnHit);
        v("damageOnBlock", damageOnBlock);
        v("damageScaling", damageScaling);
        v("overrideHitEffects", overrideHitEffects);
        v("hitEffects", hitEffects);
        v("pushForce", pushForce);
    }
};

struct Hit : HitContact {
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;
    HitConfirmType hitConfirmType = HitConfirmType::Hit;
    DataRef<PlimMoveInfo> throwMove;
    DataRef<PlimMoveInfo> techMove;
    bool techable = true;
    bool armorBreaker = false;
    bool continuousHit = false;
    bool stunHit = true;
    bool resetPreviousHitStun = false;
    bool cornerPush = true;
    HitStunType hitStunType = HitStunType::Frames;
    float hitStunOnHit = 0;
    float hitStunOnBlock = 0;
    int frameAdvantageOnHit = 0;
    int frameAdvantageOnBlock = 0;
    bool doesntKill = false;
    bool resetPreviousHorizontalPush = false;
    bool resetPreviousVerticalPush = false;
    bool resetPreviousHorizontal = false;
    bool resetPreviousVertical = false;
    glm::vec2 appliedForce{};
    std::vector<HurtBox> hurtBoxes;
    PullIn pullEnemyIn;
    PullIn pullSelfIn;
    bool damageOptionsToggle = false;
    bool hitStunOptionsToggle = false;
    bool forceOptionsToggle = false;
    bool hitConditionsToggle = false;
    bool pullInToggle = false;
    bool hurtBoxesToggle = false;

    RunTime<bool> disabled;  // connected and not continuous: skipped for the rest of the execution

    Hit Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        HitContact::VisitFields(v);
        v("activeFramesBegin", activeFramesBegin);
        v("activeFramesEnds", activeFramesEnds);
        v("hitConfirmType", hitConfirmType);
        v("throwMove", throwMove);
        v("techMove", techMove);
        v("techable", techable);
        v("armorBreaker", armorBreaker);
        v("continuousHit", continuousHit);
        v("stunHit", stunHit);
        v("resetPreviousHitStun", resetPreviousHitStun);
        v("cornerPush", cornerPush);
        v("hitStunType", hitStunType);
        v("hitStunOnHit", hitStunOnHit);
        v("hitStunOnBlock", hitStunOnBlock);
        v("frameAdvantageOnHit", frameAdvantageOnHit);
        v("frameAdvantageOnBlock", frameAdvantageOnBlock);
        v("doesntKill", doesntKill);
        v("resetPreviousHorizontalPush", resetPreviousHorizontalPush);
        v("resetPreviousVerticalPush", resetPreviousVerticalPush);
        v("resetPreviousHorizontal", resetPreviousHorizontal);
        v("resetPreviousVertical", resetPreviousVertical);
        v("appliedForce", appliedForce);
        v("hurtBoxes", hurtBoxes);
        v("pullEnemyIn", pullEnemyIn);
        v("pullSelfIn", pullSelfIn);
        v("damageOptionsToggle", damageOptionsToggle);
        v("hitStunOptionsToggle", hitStunOptionsToggle);
        v("forceOptionsToggle", forceOptionsToggle);
        v("hitConditionsToggle", hitConditionsToggle);
        v("pullInToggle", pullInToggle);
        v("hurtBoxesToggle", hurtBoxesToggle);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("disabled", disabled);
    }
};

// A cancel window of a move: open on frames [activeFramesBegins, activeFramesEnds], both inclusive.
struct FrameLink {
    LinkType linkType = LinkType::NoConditions;
    bool allowBuffer = true;
    bool onStrike = true;
    bool onBlock = true;
    bool onParry = true;
    int activeFramesBegins = 0;
    int activeFramesEnds = 0;
    CounterMoveType counterMoveType = CounterMoveType::MoveFilter;
    DataRef<PlimMoveInfo> counterMoveFilter;
    bool disableHitImpact = true;
    bool anyHitStrength = true;
    HitStrength hitStrength = HitStrength::Weak;
    bool anyStrokeHitBox = true;
    HitBoxType hitBoxType = HitBoxType::high;
    bool anyHitType = true;
    HitType hitType = HitType::Mid;
    bool ignoreInputs = false;
    bool ignorePlayerConditions = false;
    int nextMoveStartupFrame = 1;
    std::vector<DataRef<PlimMoveInfo>> linkableMoves;
    bool cancelable = false;  // the window is open now; written by the move playback on its own copy
    bool linkableMovesToggle = false;
    bool hitConfirmToggle = false;
    bool counterMoveToggle = false;

    FrameLink Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("linkType", linkType);
        v("allowBuffer", allowBuffer);
        v("onStrike", onStrike);
        v("onBlock", onBlock);
        v("onParry", onParry);
        v("activeFramesBegins", activeFramesBegins);
        v("activeFramesEnds", activeFramesEnds);
        v("counterMoveType", counterMoveType);
        v("counterMoveFilter", counterMoveFilter);
        v("disableHitImpact", disableHitImpact);
        v("anyHitStrength", anyHitStrength);
        v("hitStrength", hitStrength);
        v("anyStrokeHitBox", anyStrokeHitBox);
        v("hitBoxType", hitBoxType);
        v("anyHitType", anyHitType);
        v("hitType", hitType);
        v("ignoreInputs", ignoreInputs);
        v("ignorePlayerConditions", ignorePlayerConditions);
        v("nextMoveStartupFrame", nextMoveStartupFrame);
        v("linkableMoves", linkableMoves);
        v("cancelable", cancelable);
        v("linkableMovesToggle", linkableMovesToggle);
        v("hitConfirmToggle", hitConfirmToggle);
        v("counterMoveToggle", counterMoveToggle);
    }
};

// A projectile fired by a move. A new one hits nobody until groundHit, airHit or downHit is set.
struct Projectile : HitContact {
    // A projectile reaches a fighter on the ground or in the air only where it is authored to.
    Projectile() { groundHit = airHit = false; }

    int castingFrame = 1;
    platform::AssetHandle<platform::Template> projectilePrefab;
    platform::AssetHandle<platform::Template> impactPrefab;
    BodyPart bodyPart = BodyPart::none;
    glm::vec3 castingOffSet{};
    int speed = 20;
    int directionAngle = 0;
    float duration = 0;
    float impactDuration = 1;
    bool fixedZAxis = false;
    bool projectileCollision = false;
    bool unblockable = false;
    HitBox hitBox;
    HurtBox hurtBox;
    BlockArea blockableArea;
    int totalHits = 1;
    bool resetPreviousHitStun = true;
    int hitStunOnHit = 0;
    int hitStunOnBlock = 0;
    DataRef<PlimMoveInfo> moveLinkOnStrike;
    DataRef<PlimMoveInfo> moveLinkOnBlock;
    DataRef<PlimMoveInfo> moveLinkOnParry;
    bool forceGrounded = false;
    bool moveLinksToggle = false;
    bool damageOptionsToggle = false;
    bool hitStunOptionsToggle = false;
    bool preview = false;

    RunTime<bool> casted;  // fired in this execution of the move
    // Taken from the casting move when fired, given out when the projectile hits, is blocked or parried.
    RunTime<int> gaugeGainOnHit;
    RunTime<int> gaugeGainOnBlock;
    RunTime<int> opGaugeGainOnHit;
    RunTime<int> opGaugeGainOnBlock;
    RunTime<int> opGaugeGainOnParry;
    RunTime<platform::Ref<platform::Transform>> position;  // the flying object's; a scene binding, never serialised

    Projectile Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        HitContact::VisitFields(v);
        v("castingFrame", castingFrame);
        v("projectilePrefab", projectilePrefab);
        v("impactPrefab", impactPrefab);
        v("bodyPart", bodyPart);
        v("castingOffSet", castingOffSet);
        v("speed", speed);
        v("directionAngle", directionAngle);
        v("duration", duration);
        v("impactDuration", impactDuration);
        v("fixedZAxis", fixedZAxis);
        v("projectileCollision", projectileCollision);
        v("unblockable", unblockable);
        v("hitBox", hitBox);
        v("hurtBox", hurtBox);
        v("blockableArea", blockableArea);
        v("totalHits", totalHits);
        v("resetPreviousHitStun", resetPreviousHitStun);
        v("hitStunOnHit", hitStunOnHit);
        v("hitStunOnBlock", hitStunOnBlock);
        v("moveLinkOnStrike", moveLinkOnStrike);
        v("moveLinkOnBlock", moveLinkOnBlock);
        v("moveLinkOnParry", moveLinkOnParry);
        v("forceGrounded", forceGrounded);
        v("moveLinksToggle", moveLinksToggle);
        v("damageOptionsToggle", damageOptionsToggle);
        v("hitStunOptionsToggle", hitStunOptionsToggle);
        v("preview", preview);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
        v("gaugeGainOnHit", gaugeGainOnHit);
        v("gaugeGainOnBlock", gaugeGainOnBlock);
        v("opGaugeGainOnHit", opGaugeGainOnHit);
        v("opGaugeGainOnBlock", opGaugeGainOnBlock);
        v("opGaugeGainOnParry", opGaugeGainOnParry);
    }
};

}  // namespace arvex
