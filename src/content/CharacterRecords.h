#pragma once
// One selectable fighter and the records it holds: physics, head look, one move set per combat
// stance with its 36 basic moves. Each fighter plays a copy of its character, so only the copy's
// run-time values change during a battle.
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "content/AIOptionRecords.h"
#include "content/DataRef.h"
#include "content/Enums.h"
#include "content/Fields.h"
#include "content/ValueTypes.h"
#include "platform/AssetHandle.h"
#include "platform/AssetTypes.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace arvex::platform {
class Avatar;  // the skeleton description handed to the state-machine animator
}

namespace arvex {

struct PlimMoveInfo;

// An effect made by a move or basic move, at a body part of the fighter.
struct ParticleInfo {
    bool editorToggle = false;
    platform::AssetHandle<platform::Template> prefab;  // nothing is made without it
    float duration = 1;
    bool stick = false;  // attached to the fighter's root object and moves with it
    glm::vec3 offSet{};  // from the body part's position, x turned by the fighter's facing
    BodyPart bodyPart = BodyPart::none;

    ParticleInfo Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("editorToggle", editorToggle);
        v("prefab", prefab);
        v("duration", duration);
        v("stick", stick);
        v("offSet", offSet);
        v("bodyPart", bodyPart);
    }
};

struct PhysicsData {
    float moveForwardSpeed = 4;
    float moveBackSpeed = 3.5f;
    bool highMovingFriction = true;
    float friction = 30;
    bool canJump = true;
    float jumpForce = 20;
    float jumpDistance = 8;
    bool cumulativeForce = true;
    int multiJumps = 1;
    float weight = 175;  // the fighter's gravity is weight x the configuration's gravity
    int jumpDelay = 4;
    int landingDelay = 7;
    float groundCollisionMass = 2;

    template <class V>
    void VisitFields(V& v) {
        v("moveForwardSpeed", moveForwardSpeed);
        v("moveBackSpeed", moveBackSpeed);
        v("highMovingFriction", highMovingFriction);
        v("friction", friction);
        v("canJump", canJump);
        v("jumpForce", jumpForce);
        v("jumpDistance", jumpDistance);
        v("cumulativeForce", cumulativeForce);
        v("multiJumps", multiJumps);
        v("weight", weight);
        v("jumpDelay", jumpDelay);
        v("landingDelay", landingDelay);
        v("groundCollisionMass", groundCollisionMass);
    }
};

// One bending chain of the head look, ending at `bodyPart`. The angles and reference directions
// the bending works with are the head-look component's own state, not part of the record.
struct BendingSegment {
    // Bound when the battle starts: the parent of `bodyPart`'s bone and that bone. Scene objects,
    // so they are not written to files; copies share them.
    platform::Ref<platform::Transform> firstTransform;
    platform::Ref<platform::Transform> lastTransform;
    BodyPart bodyPart = BodyPart::head;
    float thresholdAngleDifference = 0;
    float bendingMultiplier = 0.7f;
    float maxAngleDifference = 30;
    float maxBendingAngle = 80;
    float responsiveness = 4;

    BendingSegment Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("bodyPart", bodyPart);
        v("thresholdAngleDifference", thresholdAngleDifference);
        v("bendingMultiplier", bendingMultiplier);
        v("maxAngleDifference", maxAngleDifference);
        v("maxBendingAngle", maxBendingAngle);
        v("responsiveness", responsiveness);
    }
};

struct NonAffectedJoints {
    platform::Ref<platform::Transform> joint;  // bound to `bodyPart`'s bone when the battle starts
    BodyPart bodyPart = BodyPart::none;
    float effect = 0;  // blend factor of that joint

    NonAffectedJoints Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("bodyPart", bodyPart);
        v("effect", effect);
    }
};

struct HeadLook {
    bool enabled = false;
    std::vector<BendingSegment> segments;
    std::vector<NonAffectedJoints> nonAffectedJoints;
    BodyPart target = BodyPart::head;  // the opponent's body part looked at
    float effect = 1;
    // Handed inverted to the head-look component: its own overrideAnimation is the opposite.
    bool overrideAnimation = true;
    bool disableOnHit = true;

    template <class V>
    void VisitFields(V& v) {
        v("enabled", enabled);
        v("segments", segments);
        v("nonAffectedJoints", nonAffectedJoints);
        v("target", target);
        v("effect", effect);
        v("overrideAnimation", overrideAnimation);
        v("disableOnHit", disableOnHit);
    }
};

// One basic move of a stance: its clips, speed and effects.
struct BasicMoveInfo {
    platform::AssetHandle<platform::AnimationClip> clip1;  // a basic move without it is not registered
    // Extra clips, registered as name + "_2" ... "_6". Hit reactions use clip2 for Medium, clip3
    // Heavy, clip4 to clip6 Custom1 to Custom3, falling back to clip1.
    platform::AssetHandle<platform::AnimationClip> clip2;
    platform::AssetHandle<platform::AnimationClip> clip3;
    platform::AssetHandle<platform::AnimationClip> clip4;
    platform::AssetHandle<platform::AnimationClip> clip5;
    platform::AssetHandle<platform::AnimationClip> clip6;
    platform::WrapMode wrapMode = platform::WrapMode::Default;
    bool autoSpeed = true;
    float animationSpeed = 1;
    float restingClipInterval = 6;
    bool overrideBlendingIn = false;
    bool overrideBlendingOut = false;
    float blendingIn = 0;
    float blendingOut = 0;
    bool invincible = false;
    bool disableHeadLook = false;
    std::vector<platform::AssetHandle<platform::AudioClip>> soundEffects;
    bool continuousSound = false;
    ParticleInfo particleEffect;
    // Written on the character's copy when the move set loads the stance.
    BasicMoveId reference = BasicMoveId::Idle;
    std::string name;
    bool editorToggle = false;
    bool soundEffectsToggle = false;

    BasicMoveInfo Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("clip1", clip1);
        v("clip2", clip2);
        v("clip3", clip3);
        v("clip4", clip4);
        v("clip5", clip5);
        v("clip6", clip6);
        v("wrapMode", wrapMode);
        v("autoSpeed", autoSpeed);
        v("animationSpeed", animationSpeed);
        v("restingClipInterval", restingClipInterval);
        v("overrideBlendingIn", overrideBlendingIn);
        v("overrideBlendingOut", overrideBlendingOut);
        v("blendingIn", blendingIn);
        v("blendingOut", blendingOut);
        v("invincible", invincible);
        v("disableHeadLook", disableHeadLook);
        v("soundEffects", soundEffects);
        v("continuousSound", continuousSound);
        v("particleEffect", particleEffect);
        v("reference", reference);
        v("name", name);
        v("editorToggle", editorToggle);
        v("soundEffectsToggle", soundEffectsToggle);
    }
};

// The 36 basic moves of a stance. Each field pairs with the BasicMoveId of the same name (small
// first letter), never with the identifier at its position: parryHigh is declared before
// parryLow, while ParryLow is numbered before ParryHigh.
struct BasicMoves {
    BasicMoveInfo idle;
    BasicMoveInfo moveForward;
    BasicMoveInfo moveBack;
    BasicMoveInfo takeOff;
    BasicMoveInfo jumpStraight;
    BasicMoveInfo jumpBack;
    BasicMoveInfo jumpForward;
    BasicMoveInfo fallStraight;
    BasicMoveInfo fallBack;
    BasicMoveInfo fallForward;
    BasicMoveInfo landing;
    BasicMoveInfo crouching;
    BasicMoveInfo blockingCrouchingPose;
    BasicMoveInfo blockingCrouchingHit;
    BasicMoveInfo blockingHighPose;
    BasicMoveInfo blockingHighHit;
    BasicMoveInfo blockingLowHit;
    BasicMoveInfo blockingAirPose;
    BasicMoveInfo blockingAirHit;
    BasicMoveInfo parryCrouching;
    BasicMoveInfo parryHigh;
    BasicMoveInfo parryLow;
    BasicMoveInfo parryAir;
    BasicMoveInfo bounce;
    BasicMoveInfo fallingFromBounce;
    BasicMoveInfo fallDown;
    BasicMoveInfo getHitCrouching;
    BasicMoveInfo getHitHigh;
    BasicMoveInfo getHitLow;
    BasicMoveInfo getHitHighKnockdown;
    BasicMoveInfo getHitHighLowKnockdown;
    BasicMoveInfo getHitAir;
    BasicMoveInfo getHitCrumple;
    BasicMoveInfo getHitKnockBack;
    BasicMoveInfo getHitSweep;
    BasicMoveInfo standUp;
    bool moveEnabled = true;
    bool jumpEnabled = true;
    bool crouchEnabled = true;
    bool blockEnabled = true;
    bool parryEnabled = true;

    BasicMoves Clone() const { return *this; }

    // Each basic move with the field name it is registered under ("idle" ... "standUp"), in
    // declaration order: fn(const char* name, BasicMoveInfo& move).
    template <class Fn>
    void ForEachMove(Fn&& fn) {
        MoveVisitor<Fn> visitor{fn};
        VisitFields(visitor);
    }

    // The basic move that pairs with `id`, found by name.
    BasicMoveInfo& Get(BasicMoveId id) {
        BasicMoveInfo* found = &idle;
        const std::string_view wanted = EnumName(id);
        ForEachMove([&](const char* name, BasicMoveInfo& move) {
            if (NameMatches(name, wanted)) found = &move;
        });
        return *found;
    }
    const BasicMoveInfo& Get(BasicMoveId id) const { return const_cast<BasicMoves*>(this)->Get(id); }

    template <class V>
    void VisitFields(V& v) {
        v("idle", idle);
        v("moveForward", moveForward);
        v("moveBack", moveBack);
        v("takeOff", takeOff);
        v("jumpStraight", jumpStraight);
        v("jumpBack", jumpBack);
        v("jumpForward", jumpForward);
        v("fallStraight", fallStraight);
        v("fallBack", fallBack);
        v("fallForward", fallForward);
        v("landing", landing);
        v("crouching", crouching);
        v("blockingCrouchingPose", blockingCrouchingPose);
        v("blockingCrouchingHit", blockingCrouchingHit);
        v("blockingHighPose", blockingHighPose);
        v("blockingHighHit", blockingHighHit);
        v("blockingLowHit", blockingLowHit);
        v("blockingAirPose", blockingAirPose);
        v("blockingAirHit", blockingAirHit);
        v("parryCrouching", parryCrouching);
        v("parryHigh", parryHigh);
        v("parryLow", parryLow);
        v("parryAir", parryAir);
        v("bounce", bounce);
        v("fallingFromBounce", fallingFromBounce);
        v("fallDown", fallDown);
        v("getHitCrouching", getHitCrouching);
        v("getHitHigh", getHitHigh);
        v("getHitLow", getHitLow);
        v("getHitHighKnockdown", getHitHighKnockdown);
        v("getHitHighLowKnockdown", getHitHighLowKnockdown);
        v("getHitAir", getHitAir);
        v("getHitCrumple", getHitCrumple);
        v("getHitKnockBack", getHitKnockBack);
        v("getHitSweep", getHitSweep);
        v("standUp", standUp);
        v("moveEnabled", moveEnabled);
        v("jumpEnabled", jumpEnabled);
        v("crouchEnabled", crouchEnabled);
        v("blockEnabled", blockEnabled);
        v("parryEnabled", parryEnabled);
    }

private:
    template <class Fn>
    struct MoveVisitor {
        Fn& fn;
        void operator()(const char* name, BasicMoveInfo& move) { fn(name, move); }
        void operator()(const char*, bool&) {}
    };

    // "parryHigh" names ParryHigh: the same word but for the case of its first letter.
    static bool NameMatches(std::string_view field, std::string_view id) {
        if (field.empty() || field.size() != id.size()) return false;
        return std::toupper(static_cast<unsigned char>(field[0])) == id[0] && field.substr(1) == id.substr(1);
    }
};

// The moves of one combat stance.
struct MoveSetData {
    CombatStance combatStance = CombatStance::Stance1;
    DataRef<PlimMoveInfo> cinematicIntro;  // played as "Intro" when a battle starts
    DataRef<PlimMoveInfo> cinematicOutro;  // played as "Outro" by the winner
    BasicMoves basicMoves;
    std::vector<DataRef<PlimMoveInfo>> attackMoves;
    bool enabledBasicMovesToggle = false;
    bool basicMovesToggle = false;
    bool attackMovesToggle = false;

    MoveSetData Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("combatStance", combatStance);
        v("cinematicIntro", cinematicIntro);
        v("cinematicOutro", cinematicOutro);
        v("basicMoves", basicMoves);
        v("attackMoves", attackMoves);
        v("enabledBasicMovesToggle", enabledBasicMovesToggle);
        v("basicMovesToggle", basicMovesToggle);
        v("attackMovesToggle", attackMovesToggle);
    }
};

// One selectable fighter. Copies (one per fighter and battle) start with fresh life, gauge and stance.
struct PlimCharacterInfo {
    platform::AssetHandle<platform::Texture> profilePictureSmall;
    platform::AssetHandle<platform::Texture> profilePictureBig;
    std::string characterName;  // also the key of character-specific moves and the unlock lists
    Gender gender = Gender::Unknown;
    std::string characterDescription;
    bool enableAlternativeColor = false;
    Color alternativeColor{};
    platform::AssetHandle<platform::AudioClip> selectionSound;
    platform::AssetHandle<platform::AudioClip> deathSound;
    float height = 0;
    int age = 0;
    std::string bloodType;
    int lifePoints = 1000;
    int maxGaugePoints = 0;
    platform::AssetHandle<platform::Template> characterPrefab;
    PhysicsData physics;
    HeadLook headLook;
    float executionTiming = 0.3f;  // seconds within which inputs belong to one command sequence
    int possibleAirMoves = 1;
    float blendingTime = 0.1f;
    AnimationType animationType = AnimationType::Legacy;
    platform::AssetHandle<platform::Avatar> avatar;
    bool applyRootMotion = false;
    AnimationFlow animationFlow = AnimationFlow::ArvexEngine;
    std::vector<MoveSetData> moves;  // one per combat stance
    std::vector<AIInstructionsSet> aiInstructionsSet;  // the first is the rule-based opponent's default

    RunTime<CombatStance> currentCombatStance;
    RunTime<float> currentLifePoints;
    RunTime<float> currentGaugePoints;

    template <class V>
    void VisitFields(V& v) {
        v("profilePictureSmall", profilePictureSmall);
        v("profilePictureBig", profilePictureBig);
        v("characterName", characterName);
        v("gender", gender);
        v("characterDescription", characterDescription);
        v("enableAlternativeColor", enableAlternativeColor);
        v("alternativeColor", alternativeColor);
        v("selectionSound", selectionSound);
        v("deathSound", deathSound);
        v("height", height);
        v("age", age);
        v("bloodType", bloodType);
        v("lifePoints", lifePoints);
        v("maxGaugePoints", maxGaugePoints);
        v("characterPrefab", characterPrefab);
        v("physics", physics);
        v("headLook", headLook);
        v("executionTiming", executionTiming);
        v("possibleAirMoves", possibleAirMoves);
        v("blendingTime", blendingTime);
        v("animationType", animationType);
        v("avatar", avatar);
        v("applyRootMotion", applyRootMotion);
        v("animationFlow", animationFlow);
        v("moves", moves);
        v("aiInstructionsSet", aiInstructionsSet);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("currentCombatStance", currentCombatStance);
        v("currentLifePoints", currentLifePoints);
        v("currentGaugePoints", currentGaugePoints);
    }
};

}  // namespace arvex
