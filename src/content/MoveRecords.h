#pragma once
// One move of a character: how it is entered, its frame data, the events that fire on given
// frames, its hits, projectiles and cancel windows, armor, invincibility, start conditions and its
// classification for the rule-based opponent.
//
// Authored moves are shared by both fighters and never change: every execution plays its own copy,
// whose run-time values and event `casted` flags start fresh.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/CharacterRecords.h"
#include "content/DataRef.h"
#include "content/Enums.h"
#include "content/Fields.h"
#include "content/HitRecords.h"
#include "content/OptionRecords.h"
#include "platform/AssetHandle.h"
#include "platform/AssetTypes.h"

namespace arvex {

// Per-frame events fire once per execution, on the first step whose move frame has reached their
// castingFrame, and then read as casted on that execution's copy.

struct MoveParticleEffect {
    int castingFrame = 0;
    ParticleInfo particleEffect;
    RunTime<bool> casted;

    MoveParticleEffect Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("castingFrame", castingFrame);
        v("particleEffect", particleEffect);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
    }
};

struct AppliedForce {
    int castingFrame = 0;
    bool resetPreviousVertical = false;
    bool resetPreviousHorizontal = false;
    glm::vec2 force{};  // x towards the fighter's front
    RunTime<bool> casted;

    AppliedForce Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("castingFrame", castingFrame);
        v("resetPreviousVertical", resetPreviousVertical);
        v("resetPreviousHorizontal", resetPreviousHorizontal);
        v("force", force);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
    }
};

struct SlowMoEffect {
    int castingFrame = 0;
    float duration = 0;    // seconds
    float percentage = 0;  // of the configuration's game speed
    RunTime<bool> casted;

    SlowMoEffect Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("castingFrame", castingFrame);
        v("duration", duration);
        v("percentage", percentage);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
    }
};

struct SoundEffect {
    int castingFrame = 0;
    platform::AssetHandle<platform::AudioClip> sound;  // kept for the file's layout; `sounds` is played
    std::vector<platform::AssetHandle<platform::AudioClip>> sounds;  // one is picked at random
    bool soundEffectsToggle = false;
    RunTime<bool> casted;

    SoundEffect Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("castingFrame", castingFrame);
        v("sound", sound);
        v("sounds", sounds);
        v("soundEffectsToggle", soundEffectsToggle);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
    }
};

struct InGameAlert {
    int castingFrame = 0;
    std::string alert;
    RunTime<bool> casted;

    InGameAlert Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("castingFrame", castingFrame);
        v("alert", alert);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
    }
};

struct StanceChange {
    int castingFrame = 0;
    CombatStance newStance = CombatStance::Stance1;
    RunTime<bool> casted;

    StanceChange Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("castingFrame", castingFrame);
        v("newStance", newStance);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
    }
};

struct CharacterSpecificMoves {
    DataRef<PlimMoveInfo> move;
    std::string characterName;

    template <class V>
    void VisitFields(V& v) {
        v("move", move);
        v("characterName", characterName);
    }
};

// Forces a move on the opponent.
struct OpponentOverride {
    glm::vec3 position{};  // where the opponent is pulled to, from the attacker, x turned by its facing
    int castingFrame = 0;
    int blendSpeed = 80;
    bool stun = false;
    float stunTime = 0;  // frames
    bool overrideHitAnimations = false;
    bool resetAppliedForces = false;
    StandUpOptions standUpOptions = StandUpOptions::None;
    bool characterSpecific = false;
    DataRef<PlimMoveInfo> move;  // cast only when no character-specific move was
    std::vector<CharacterSpecificMoves> characterSpecificMoves;
    bool animationPreview = false;
    bool movesToggle = false;
    RunTime<bool> casted;

    OpponentOverride Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("position", position);
        v("castingFrame", castingFrame);
        v("blendSpeed", blendSpeed);
        v("stun", stun);
        v("stunTime", stunTime);
        v("overrideHitAnimations", overrideHitAnimations);
        v("resetAppliedForces", resetAppliedForces);
        v("standUpOptions", standUpOptions);
        v("characterSpecific", characterSpecific);
        v("move", move);
        v("characterSpecificMoves", characterSpecificMoves);
        v("animationPreview", animationPreview);
        v("movesToggle", movesToggle);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
    }
};

// A cinematic camera move started on a given frame.
struct CameraMovement {
    CinematicType cinematicType = CinematicType::CameraEditor;
    platform::AssetHandle<platform::AnimationClip> animationClip;  // for AnimationFile
    platform::AssetHandle<platform::Template> prefab;                // for Prefab
    float camAnimationSpeed = 1;
    float blendSpeed = 100;
    glm::vec3 gameObjectPosition{};
    glm::vec3 position{};  // for CameraEditor
    glm::vec3 rotation{};  // Euler angles, for CameraEditor
    int castingFrame = 0;
    float duration = 0;
    float fieldOfView = 0;
    float camSpeed = 2;
    bool freezePhysics = false;
    float myAnimationSpeed = 100;  // percent
    float opAnimationSpeed = 100;  // percent
    bool previewToggle = false;
    float startTime = 0;

    RunTime<bool> casted;
    RunTime<bool> over;
    RunTime<float> time;  // seconds elapsed in it

    CameraMovement Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("cinematicType", cinematicType);
        v("animationClip", animationClip);
        v("prefab", prefab);
        v("camAnimationSpeed", camAnimationSpeed);
        v("blendSpeed", blendSpeed);
        v("gameObjectPosition", gameObjectPosition);
        v("position", position);
        v("rotation", rotation);
        v("castingFrame", castingFrame);
        v("duration", duration);
        v("fieldOfView", fieldOfView);
        v("camSpeed", camSpeed);
        v("freezePhysics", freezePhysics);
        v("myAnimationSpeed", myAnimationSpeed);
        v("opAnimationSpeed", opAnimationSpeed);
        v("previewToggle", previewToggle);
        v("startTime", startTime);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("casted", casted);
        v("over", over);
        v("time", time);
    }
};

// An invincibility window over frames [activeFramesBegin, activeFramesEnds). Which of a fighter's
// colliders it hides is that fighter's own state: the authored move is shared by both fighters.
struct InvincibleBodyParts {
    std::vector<BodyPart> bodyParts;
    bool completelyInvincible = true;
    bool ignoreBodyColliders = false;
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;

    InvincibleBodyParts Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("bodyParts", bodyParts);
        v("completelyInvincible", completelyInvincible);
        v("ignoreBodyColliders", ignoreBodyColliders);
        v("activeFramesBegin", activeFramesBegin);
        v("activeFramesEnds", activeFramesEnds);
    }
};

// An armor window over frames [activeFramesBegin, activeFramesEnds]: a hit on the end frame is still absorbed.
struct ArmorOptions {
    int activeFramesBegin = 0;
    int activeFramesEnds = 0;
    bool overrideHitEffects = false;
    HitTypeOptions hitEffects;
    int hitAbsorption = 0;    // hits absorbed; each takes one off the execution's copy
    int damageAbsorption = 0;  // percent of damage absorbed
    std::vector<BodyPart> nonAffectedBodyParts;

    template <class V>
    void VisitFields(V& v) {
        v("activeFramesBegin", activeFramesBegin);
        v("activeFramesEnds", activeFramesEnds);
        v("overrideHitEffects", overrideHitEffects);
        v("hitEffects", hitEffects);
        v("hitAbsorption", hitAbsorption);
        v("damageAbsorption", damageAbsorption);
        v("nonAffectedBodyParts", nonAffectedBodyParts);
    }
};

// One situation in which a move may start.
struct PossibleMoveStates {
    FighterState possibleState = FighterState::Stand;
    JumpArc jumpArc = JumpArc::Any;
    int jumpArcBegins = 0;  // percent of the normalized jump arc
    int jumpArcEnds = 100;
    DistanceBand opponentDistance = DistanceBand::Any;
    int proximityRangeBegins = 0;  // percent of the normalized distance
    int proximityRangeEnds = 100;
    bool movingForward = true;
    bool movingBack = true;
    bool standBy = true;
    bool blocking = false;
    bool stunned = false;

    PossibleMoveStates Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("possibleState", possibleState);
        v("jumpArc", jumpArc);
        v("jumpArcBegins", jumpArcBegins);
        v("jumpArcEnds", jumpArcEnds);
        v("opponentDistance", opponentDistance);
        v("proximityRangeBegins", proximityRangeBegins);
        v("proximityRangeEnds", proximityRangeEnds);
        v("movingForward", movingForward);
        v("movingBack", movingBack);
        v("standBy", standBy);
        v("blocking", blocking);
        v("stunned", stunned);
    }
};

// Conditions on one fighter for a move to start; an empty list does not restrict.
struct PlayerConditions {
    std::vector<BasicMoveId> basicMoveLimitation;
    std::vector<PossibleMoveStates> possibleMoveStates;
    bool basicMovesToggle = false;
    bool statesToggle = false;

    template <class V>
    void VisitFields(V& v) {
        v("basicMoveLimitation", basicMoveLimitation);
        v("possibleMoveStates", possibleMoveStates);
        v("basicMovesToggle", basicMovesToggle);
        v("statesToggle", statesToggle);
    }
};

// How the rule-based opponent sees a move.
struct MoveClassification {
    AttackType attackType = AttackType::Neutral;
    HitType hitType = HitType::Mid;
    SpeedRating startupSpeed = SpeedRating::Any;
    SpeedRating recoverySpeed = SpeedRating::Any;
    HitConfirmType hitConfirmType = HitConfirmType::Hit;
    DistanceBand preferableDistance = DistanceBand::Any;
    GaugeUsage gaugeUsage = GaugeUsage::Any;
    bool anyAttackType = true;
    bool anyHitType = true;
    bool anyHitConfirmType = true;

    template <class V>
    void VisitFields(V& v) {
        v("attackType", attackType);
        v("hitType", hitType);
        v("startupSpeed", startupSpeed);
        v("recoverySpeed", recoverySpeed);
        v("hitConfirmType", hitConfirmType);
        v("preferableDistance", preferableDistance);
        v("gaugeUsage", gaugeUsage);
        v("anyAttackType", anyAttackType);
        v("anyHitType", anyHitType);
        v("anyHitConfirmType", anyHitConfirmType);
    }
};

struct PlimMoveInfo {
    platform::AssetHandle<platform::Template> characterPrefab;
    std::string moveName;  // moves are told apart by name
    std::string description;
    int fps = 60;  // of the move's clip: only recomputes totalFrames when its speed changes
    bool ignoreGravity = false;
    bool ignoreFriction = false;
    bool cancelMoveWheLanding = false;
    bool forceMirrorLeft = false;
    bool forceMirrorRight = false;
    bool invertRotationLeft = false;
    bool invertRotationRight = false;
    bool autoCorrectRotation = false;
    int frameWindowRotation = 0;
    bool gaugeToggle = false;
    int gaugeUsage = 0;
    int gaugeGainOnMiss = 0;
    int gaugeGainOnHit = 0;
    int gaugeGainOnBlock = 0;
    int opGaugeGainOnBlock = 0;
    int opGaugeGainOnParry = 0;
    int opGaugeGainOnHit = 0;
    std::vector<FighterState> possibleStates;              // start conditions are in selfConditions
    std::vector<PossibleMoveStates> possibleMoveStates;    // likewise
    platform::AssetHandle<platform::AnimationClip> animationClip;
    bool disableHeadLook = true;
    platform::WrapMode wrapMode = platform::WrapMode::Default;
    float animationSpeed = 1;
    // Frame counts are simulation steps at the configuration's fps.
    int totalFrames = 15;
    int startUpFrames = 5;
    int activeFrames = 5;
    int recoveryFrames = 5;
    bool applyRootMotion = false;
    bool forceGrounded = false;
    BodyPart rootMotionNode = BodyPart::none;
    bool overrideBlendingIn = true;
    bool overrideBlendingOut = false;
    float blendingIn = 0;
    float blendingOut = 0;
    bool chargeMove = false;
    float chargeTiming = 0.7f;
    bool allowInputLeniency = false;
    int leniencyBuffer = 3;
    bool onReleaseExecution = false;
    bool onPressExecution = true;
    std::vector<CommandInput> buttonSequence;   // oldest first
    std::vector<CommandInput> buttonExecution;  // pressed (or released) together
    std::vector<DataRef<PlimMoveInfo>> previousMoves;
    std::vector<FrameLink> frameLinks;
    std::vector<MoveParticleEffect> particleEffects;
    std::vector<AppliedForce> appliedForces;
    std::vector<SlowMoEffect> slowMoEffects;
    std::vector<OpponentOverride> opponentOverride;
    std::vector<SoundEffect> soundEffects;
    std::vector<InGameAlert> inGameAlert;
    std::vector<StanceChange> stanceChanges;
    std::vector<CameraMovement> cameraMovements;
    std::vector<Hit> hits;
    BlockArea blockableArea;
    std::vector<InvincibleBodyParts> invincibleBodyParts;
    ArmorOptions armorOptions;
    std::vector<Projectile> projectiles;
    PlayerConditions opponentConditions;
    PlayerConditions selfConditions;
    MoveClassification moveClassification;
    std::vector<std::vector<CommandInput>> simulatedInputs;  // one input group per step

    RunTime<bool> cancelable;
    RunTime<bool> kill;
    RunTime<int> currentFrame;
    RunTime<int> overrideStartupFrame;
    RunTime<float> animationSpeedTemp;
    RunTime<float> currentTick;
    RunTime<bool> hitConfirmOnBlock;
    RunTime<bool> hitConfirmOnParry;
    RunTime<bool> hitConfirmOnStrike;
    RunTime<bool> hitAnimationOverride;
    RunTime<StandUpOptions> standUpOptions;
    RunTime<FramePhase> currentFrameData;

    // The move a teched throw turns into: the techMove of the first techable throw hit; null
    // when no hit is one.
    const DataRef<PlimMoveInfo>* GetTechMove() const {
        for (const auto& hit : hits)
            if (hit.hitConfirmType == HitConfirmType::Throw && hit.techable) return &hit.techMove;
        return nullptr;
    }

    // Whether some hit is a throw whose techable flag equals `techable`.
    bool IsThrow(bool techable) const {
        for (const auto& hit : hits)
            if (hit.hitConfirmType == HitConfirmType::Throw && hit.techable == techable) return true;
        return false;
    }

    template <class V>
    void VisitFields(V& v) {
        v("characterPrefab", characterPrefab);
        v("moveName", moveName);
        v("description", description);
        v("fps", fps);
        v("ignoreGravity", ignoreGravity);
        v("ignoreFriction", ignoreFriction);
        v("cancelMoveWheLanding", cancelMoveWheLanding);
        v("forceMirrorLeft", forceMirrorLeft);
        v("forceMirrorRight", forceMirrorRight);
        v("invertRotationLeft", invertRotationLeft);
        v("invertRotationRight", invertRotationRight);
        v("autoCorrectRotation", autoCorrectRotation);
        v("frameWindowRotation", frameWindowRotation);
        v("gaugeToggle", gaugeToggle);
        v("gaugeUsage", gaugeUsage);
        v("gaugeGainOnMiss", gaugeGainOnMiss);
        v("gaugeGainOnHit", gaugeGainOnHit);
        v("gaugeGainOnBlock", gaugeGainOnBlock);
        v("opGaugeGainOnBlock", opGaugeGainOnBlock);
        v("opGaugeGainOnParry", opGaugeGainOnParry);
        v("opGaugeGainOnHit", opGaugeGainOnHit);
        v("possibleStates", possibleStates);
        v("possibleMoveStates", possibleMoveStates);
        v("animationClip", animationClip);
        v("disableHeadLook", disableHeadLook);
        v("wrapMode", wrapMode);
        v("animationSpeed", animationSpeed);
        v("totalFrames", totalFrames);
        v("startUpFrames", startUpFrames);
        v("activeFrames", activeFrames);
        v("recoveryFrames", recoveryFrames);
        v("applyRootMotion", applyRootMotion);
        v("forceGrounded", forceGrounded);
        v("rootMotionNode", rootMotionNode);
        v("overrideBlendingIn", overrideBlendingIn);
        v("overrideBlendingOut", overrideBlendingOut);
        v("blendingIn", blendingIn);
        v("blendingOut", blendingOut);
        v("chargeMove", chargeMove);
        v("chargeTiming", chargeTiming);
        v("allowInputLeniency", allowInputLeniency);
        v("leniencyBuffer", leniencyBuffer);
        v("onReleaseExecution", onReleaseExecution);
        v("onPressExecution", onPressExecution);
        v("buttonSequence", buttonSequence);
        v("buttonExecution", buttonExecution);
        v("previousMoves", previousMoves);
        v("frameLinks", frameLinks);
        v("particleEffects", particleEffects);
        v("appliedForces", appliedForces);
        v("slowMoEffects", slowMoEffects);
        v("opponentOverride", opponentOverride);
        v("soundEffects", soundEffects);
        v("inGameAlert", inGameAlert);
        v("stanceChanges", stanceChanges);
        v("cameraMovements", cameraMovements);
        v("hits", hits);
        v("blockableArea", blockableArea);
        v("invincibleBodyParts", invincibleBodyParts);
        v("armorOptions", armorOptions);
        v("projectiles", projectiles);
        v("opponentConditions", opponentConditions);
        v("selfConditions", selfConditions);
        v("moveClassification", moveClassification);
        v("simulatedInputs", simulatedInputs);
    }
    template <class V>
    void VisitRuntime(V& v) {
        v("cancelable", cancelable);
        v("kill", kill);
        v("currentFrame", currentFrame);
        v("overrideStartupFrame", overrideStartupFrame);
        v("animationSpeedTemp", animationSpeedTemp);
        v("currentTick", currentTick);
        v("hitConfirmOnBlock", hitConfirmOnBlock);
        v("hitConfirmOnParry", hitConfirmOnParry);
        v("hitConfirmOnStrike", hitConfirmOnStrike);
        v("hitAnimationOverride", hitAnimationOverride);
        v("standUpOptions", standUpOptions);
        v("currentFrameData", currentFrameData);
    }
};

}  // namespace arvex

// The instruction sets a character lists are read wherever its moves are.
#include "content/AIRecords.h"
