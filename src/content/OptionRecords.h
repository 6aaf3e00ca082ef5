/*
 * Holds the fight's tuning values as plain structs whose member initialisers are the default
 * rules. OptionsOrDefault turns an optional record into a reference, either to the record itself
 * or to a shared default one. A visitor such as JsonWriter walks a record through VisitFields,
 * which hands over the fields one by one with their JSON keys. HitTypeOptions and
 * SubKnockdownOptions are building blocks that larger records hold by value, so they must be
 * defined before those records. No record here has run-time fields, so a copy with run-time values
 * writes the same keys as a file.
 */
#pragma once
// The rules of a fight that are the same for every character. The configuration holds one of
// each; the simulation reads them and never writes them.
#include <optional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "content/Enums.h"
#include "content/Fields.h"
#include "content/ValueTypes.h"
#include "platform/AssetHandle.h"
#include "platform/AssetTypes.h"

namespace arvex {

// An option record the configuration may leave out, or its defaults when it does (called with
// nothing: when there is no configuration at all). A sparse configuration never stops a fight.
template <class Record>
const Record& OptionsOrDefault(const std::optional<Record>& record = std::nullopt) {
    // One object per Record type, built on the first call and kept until the program ends, so the
    // returned reference stays valid. A const object without an initialiser needs a default for
    // every plain member: adding an int or float field without "= value" to a record breaks this
    // line. With no argument the type must be named, as in OptionsOrDefault<RoundOptions>(), which
    // gives totalRounds 3 and timer 99.
    static const Record defaults;
    // A present record is not copied: the reference points into the caller's optional and ends
    // when that optional is reset or destroyed. The choice is made for the record as a whole; a
    // present record is returned as it is, with no field filled in from the defaults.
    return record ? *record : defaults;
}

// Switches and the values beside them are stored independently: timer keeps its number, and is
// still written, when hasTimer is false.
struct RoundOptions {
    int totalRounds = 3;
    bool hasTimer = true;
    float timer = 99;
    float timerSpeed = 100;
    float p1XPosition = -5;
    float p2XPosition = 5;
    float endGameDelay = 4;
    float newRoundDelay = 1;
    platform::AssetHandle<platform::AudioClip> victoryMusic;
    bool resetLifePoints = true;
    bool resetPositions = true;
    bool allowMovement = true;
    bool slowMotionKO = true;
    bool cameraZoomKO = true;
    bool freezeCamAfterOutro = true;

    // The strings are the keys in the JSON, so renaming one changes the file format, and their
    // order is the order in which JsonWriter writes them. A field left out here compiles but is
    // never written. Keys must be unique within a record, because a repeated key would overwrite
    // the earlier value. The method is not const, so a visitor receives fields it can also assign
    // to. The same holds for the other records below.
    template <class V>
    void VisitFields(V& v) {
        v("totalRounds", totalRounds);
        v("hasTimer", hasTimer);
        v("timer", timer);
        v("timerSpeed", timerSpeed);
        v("p1XPosition", p1XPosition);
        v("p2XPosition", p2XPosition);
        v("endGameDelay", endGameDelay);
        v("newRoundDelay", newRoundDelay);
        v("victoryMusic", victoryMusic);
        v("resetLifePoints", resetLifePoints);
        v("resetPositions", resetPositions);
        v("allowMovement", allowMovement);
        v("slowMotionKO", slowMotionKO);
        v("cameraZoomKO", cameraZoomKO);
        v("freezeCamAfterOutro", freezeCamAfterOutro);
    }
};

struct CameraOptions {
    // The braces matter: they set x, y and z to zero, where a plain glm vector member of a local
    // record would start with indeterminate values. It is written as an object with the keys x, y
    // and z.
    glm::vec3 initialDistance{};
    glm::vec3 initialRotation{};
    float initialFieldOfView = 0;
    bool followJumpingCharacter = false;
    float smooth = 20;
    float minZoom = 38;
    float maxZoom = 54;
    float maxDistance = 22;
    bool enableLookAt = false;
    float heightOffSet = 4;

    template <class V>
    void VisitFields(V& v) {
        v("initialDistance", initialDistance);
        v("initialRotation", initialRotation);
        v("initialFieldOfView", initialFieldOfView);
        v("followJumpingCharacter", followJumpingCharacter);
        v("smooth", smooth);
        v("minZoom", minZoom);
        v("maxZoom", maxZoom);
        v("maxDistance", maxDistance);
        v("enableLookAt", enableLookAt);
        v("heightOffSet", heightOffSet);
    }
};

struct CharacterRotationOptions {
    bool autoMirror = true;
    bool rotateWhileJumping = false;
    bool rotateOnMoveOnly = false;
    bool fixRotationWhenStunned = true;
    bool fixRotationWhenBlocking = true;
    float rotationSpeed = 10;
    // FloatForJson keeps this as 0.1 in the file; widening the float directly would print
    // 0.10000000149011612.
    float mirrorBlending = 0.1f;

    template <class V>
    void VisitFields(V& v) {
        v("autoMirror", autoMirror);
        v("rotateWhileJumping", rotateWhileJumping);
        v("rotateOnMoveOnly", rotateOnMoveOnly);
        v("fixRotationWhenStunned", fixRotationWhenStunned);
        v("fixRotationWhenBlocking", fixRotationWhenBlocking);
        v("rotationSpeed", rotationSpeed);
        v("mirrorBlending", mirrorBlending);
    }
};

// The three deterioration settings are separate and start at None. As enumerations they are stored
// by member name, so renaming an Intensity member changes the text in the files, while reordering
// the members does not.
struct ComboOptions {
    Intensity hitStunDeterioration = Intensity::None;
    Intensity damageDeterioration = Intensity::None;
    Intensity airJuggleDeterioration = Intensity::None;
    float minHitStun = 1;
    float minDamage = 5;
    float minPushForce = 5;
    AirJuggleDeteriorationType airJuggleDeteriorationType = AirJuggleDeteriorationType::ComboHits;
    bool neverAirRecover = false;
    bool resetFallingForceOnHit = true;
    int maxCombo = 99;
    float knockBackMinForce = 0;
    bool neverCornerPush = false;
    bool fixJuggleWeight = true;
    float juggleWeight = 200;

    template <class V>
    void VisitFields(V& v) {
        v("hitStunDeterioration", hitStunDeterioration);
        v("damageDeterioration", damageDeterioration);
        v("airJuggleDeterioration", airJuggleDeterioration);
        v("minHitStun", minHitStun);
        v("minDamage", minDamage);
        v("minPushForce", minPushForce);
        v("airJuggleDeteriorationType", airJuggleDeteriorationType);
        v("neverAirRecover", neverAirRecover);
        v("resetFallingForceOnHit", resetFallingForceOnHit);
        v("maxCombo", maxCombo);
        v("knockBackMinForce", knockBackMinForce);
        v("neverCornerPush", neverCornerPush);
        v("fixJuggleWeight", fixJuggleWeight);
        v("juggleWeight", juggleWeight);
    }
};

struct BounceOptions {
    Intensity bounceForce = Intensity::None;
    platform::AssetHandle<platform::Template> bouncePrefab;
    float bounceKillTime = 2;
    float minimumBounceForce = 0;
    // A float although it reads like a count, so it takes the writer's float branch and 3 is
    // stored as 3.0.
    float maximumBounces = 0;
    bool bounceHitBoxes = false;
    bool shakeCamOnBounce = true;
    float shakeDensity = 0.6f;
    platform::AssetHandle<platform::AudioClip> bounceSound;

    template <class V>
    void VisitFields(V& v) {
        v("bounceForce", bounceForce);
        v("bouncePrefab", bouncePrefab);
        v("bounceKillTime", bounceKillTime);
        v("minimumBounceForce", minimumBounceForce);
        v("maximumBounces", maximumBounces);
        v("bounceHitBoxes", bounceHitBoxes);
        v("shakeCamOnBounce", shakeCamOnBounce);
        v("shakeDensity", shakeDensity);
        v("bounceSound", bounceSound);
    }
};

// The effects of one kind of hit: by strength, and for blocks, parries, armor and a hit's own override.
struct HitTypeOptions {
    // An empty handle is written as null, and a set one by its name. Since this record is embedded
    // by value in BlockOptions, HitOptions and a move's ArmorOptions, a field added here appears
    // in the JSON of all three, and each copy is tuned separately.
    platform::AssetHandle<platform::Template> hitParticle;
    float killTime = 0;
    platform::AssetHandle<platform::AudioClip> hitSound;
    float freezingTime = 0;
    float animationSpeed = 0.1f;
    bool shakeCharacterOnHit = true;
    bool shakeCameraOnHit = true;
    float shakeDensity = 0.8f;
    bool editorToggle = false;

    template <class V>
    void VisitFields(V& v) {
        v("hitParticle", hitParticle);
        v("killTime", killTime);
        v("hitSound", hitSound);
        v("freezingTime", freezingTime);
        v("animationSpeed", animationSpeed);
        v("shakeCharacterOnHit", shakeCharacterOnHit);
        v("shakeCameraOnHit", shakeCameraOnHit);
        v("shakeDensity", shakeDensity);
        v("editorToggle", editorToggle);
    }
};

struct BlockOptions {
    BlockType blockType = BlockType::None;
    bool allowAirBlock = false;
    bool ignoreAppliedForceBlock = false;
    platform::AssetHandle<platform::Template> blockPrefab;
    float blockKillTime = 0;
    platform::AssetHandle<platform::AudioClip> blockSound;
    // The flag does not affect storage: blockHitEffects is written whether it is on or off, so
    // switching it off loses no tuning. The parry pair below works the same way.
    bool overrideBlockHitEffects = false;
    HitTypeOptions blockHitEffects;
    ParryType parryType = ParryType::None;
    float parryTiming = 0;
    // Decides the unit of parryStunFrames, so the two must be changed together. The default pair
    // means 10 frames; switching to BlockStunPercentage and leaving the 10 means a tenth of the
    // block stun. ParryStunFraction does not look at this type, so its result has a meaning only
    // under BlockStunPercentage. It does not clamp either: 40 gives 0.4 and 150 gives 1.5.
    ParryStunType parryStunType = ParryStunType::Fixed;
    int parryStunFrames = 10;  // Fixed: frames; BlockStunPercentage: percent of the block stun
    platform::AssetHandle<platform::Template> parryPrefab;
    float parryKillTime = 0;
    platform::AssetHandle<platform::AudioClip> parrySound;
    bool overrideParryHitEffects = false;
    HitTypeOptions parryHitEffects;
    Color parryColor{};
    bool allowAirParry = false;
    bool highlightWhenParry = false;
    bool resetButtonSequence = false;
    bool ignoreAppliedForceParry = false;
    Intensity blockPushForce = Intensity::None;
    // Empty by default, which is written as an empty list rather than null.
    std::vector<CommandInput> pushBlockButtons;

    // The share of a hit's block stun that stuns a parried attacker under BlockStunPercentage.
    // A real fraction: a whole-number quotient would turn every percentage below 100 into no stun.
    float ParryStunFraction() const { return static_cast<float>(parryStunFrames) / 100.0f; }

    template <class V>
    void VisitFields(V& v) {
        v("blockType", blockType);
        v("allowAirBlock", allowAirBlock);
        v("ignoreAppliedForceBlock", ignoreAppliedForceBlock);
        v("blockPrefab", blockPrefab);
        v("blockKillTime", blockKillTime);
        v("blockSound", blockSound);
        v("overrideBlockHitEffects", overrideBlockHitEffects);
        v("blockHitEffects", blockHitEffects);
        v("parryType", parryType);
        v("parryTiming", parryTiming);
        v("parryStunType", parryStunType);
        v("parryStunFrames", parryStunFrames);
        v("parryPrefab", parryPrefab);
        v("parryKillTime", parryKillTime);
        v("parrySound", parrySound);
        v("overrideParryHitEffects", overrideParryHitEffects);
        v("parryHitEffects", parryHitEffects);
        v("parryColor", parryColor);
        v("allowAirParry", allowAirParry);
        v("highlightWhenParry", highlightWhenParry);
        v("resetButtonSequence", resetButtonSequence);
        v("ignoreAppliedForceParry", ignoreAppliedForceParry);
        v("blockPushForce", blockPushForce);
        v("pushBlockButtons", pushBlockButtons);
    }
};

// The first three fields are switches here, while PlimMoveInfo uses the same names for frame
// counts: by default "startUpFrames" is true in this record and 5 in a move. Only start-up is
// switched on by default.
struct CounterHitOptions {
    bool startUpFrames = true;
    bool activeFrames = false;
    bool recoveryFrames = false;
    float damageIncrease = 10;
    float hitStunIncrease = 50;
    platform::AssetHandle<platform::AudioClip> sound;

    template <class V>
    void VisitFields(V& v) {
        v("startUpFrames", startUpFrames);
        v("activeFrames", activeFrames);
        v("recoveryFrames", recoveryFrames);
        v("damageIncrease", damageIncrease);
        v("hitStunIncrease", hitStunIncrease);
        v("sound", sound);
    }
};

// Shared by all the knock-down kinds, so a default changed here changes it for each of them.
// hideHitBoxesOnFrame is a whole frame number, unlike the float times around it. The quick and
// delayed stand-up settings each have their own switch, and their buttons and times are stored
// even while it is off.
struct SubKnockdownOptions {
    float knockedOutTime = 2;
    float standUpTime = 0.6f;
    int hideHitBoxesOnFrame = 10;
    bool standUpHitBoxes = false;
    bool editorToggle = false;
    bool hasQuickStand = false;
    glm::vec2 predefinedPushForce{};
    std::vector<CommandInput> quickStandButtons;
    float minQuickStandTime = 0;
    bool hasDelayedStand = false;
    std::vector<CommandInput> delayedStandButtons;
    float maxDelayedStandTime = 0;

    template <class V>
    void VisitFields(V& v) {
        v("knockedOutTime", knockedOutTime);
        v("standUpTime", standUpTime);
        v("hideHitBoxesOnFrame", hideHitBoxesOnFrame);
        v("standUpHitBoxes", standUpHitBoxes);
        v("editorToggle", editorToggle);
        v("hasQuickStand", hasQuickStand);
        v("predefinedPushForce", predefinedPushForce);
        v("quickStandButtons", quickStandButtons);
        v("minQuickStandTime", minQuickStandTime);
        v("hasDelayedStand", hasDelayedStand);
        v("delayedStandButtons", delayedStandButtons);
        v("maxDelayedStandTime", maxDelayedStandTime);
    }
};

// One record per kind of knock-down: a stunned fighter landing from the air, then those the hit
// types and strengths map to.
struct KnockDownOptions {
    // The five records start out equal, with knockedOutTime 2 and standUpTime 0.6, and differ only
    // where the configuration sets them apart.
    SubKnockdownOptions air;
    SubKnockdownOptions high;
    SubKnockdownOptions highLow;
    SubKnockdownOptions sweep;
    SubKnockdownOptions crumple;

    template <class V>
    void VisitFields(V& v) {
        // Each call produces a nested object under its key. JsonWriter remembers the outer object
        // while it fills the inner one and then returns to it, so "high" lands beside "air" and
        // not inside it.
        v("air", air);
        v("high", high);
        v("highLow", highLow);
        v("sweep", sweep);
        v("crumple", crumple);
    }
};

// One effect record per strength, all starting from the same HitTypeOptions defaults. A new
// strength needs a field, a case in ForStrength and a line in VisitFields.
struct HitOptions {
    bool resetAnimationOnHit = true;
    bool useHitStunDeceleration = true;
    HitTypeOptions weakHit;
    HitTypeOptions mediumHit;
    HitTypeOptions heavyHit;
    HitTypeOptions crumpleHit;
    HitTypeOptions customHit1;
    HitTypeOptions customHit2;
    HitTypeOptions customHit3;

    // The effect record a hit of this strength uses.
    const HitTypeOptions& ForStrength(HitStrength strength) const {
        // There is no default case, so a compiler that checks enum switches can warn when
        // HitStrength gains a member. The result refers to a field of this record, not a copy, and
        // is valid only as long as the record is.
        switch (strength) {
            case HitStrength::Weak: return weakHit;
            case HitStrength::Medium: return mediumHit;
            case HitStrength::Heavy: return heavyHit;
            case HitStrength::Crumple: return crumpleHit;
            case HitStrength::Custom1: return customHit1;
            case HitStrength::Custom2: return customHit2;
            case HitStrength::Custom3: return customHit3;
        }
        // Reached only by a value that matches no case, such as a number cast to HitStrength; it
        // gets the weak effects so that the function returns a valid reference on every path.
        return weakHit;
    }

    template <class V>
    void VisitFields(V& v) {
        v("resetAnimationOnHit", resetAnimationOnHit);
        v("useHitStunDeceleration", useHitStunDeceleration);
        v("weakHit", weakHit);
        v("mediumHit", mediumHit);
        v("heavyHit", heavyHit);
        v("crumpleHit", crumpleHit);
        v("customHit1", customHit1);
        v("customHit2", customHit2);
        v("customHit3", customHit3);
    }
};

}  // namespace arvex
