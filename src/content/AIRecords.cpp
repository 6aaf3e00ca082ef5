/*
 * Turns enumeration values into the variable names and numbers the rule base works with. Constant
 * tables pair enumeration positions with the strings of AIInputNames and AIOutputNames, and most
 * of the public functions are thin lookups into them that keep no state. Input names are looked up
 * strictly and throw on a bad situation, output names leniently, with null for no output. The last
 * two functions go from a number to a Desirability member and from a member to its authored
 * anchor.
 */
#include "content/AIRecords.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace arvex {
namespace {

using N = AIInputNames;
using O = AIOutputNames;

// Rows in AISituation order: the reading about the AI's own fighter, then about its opponent.
constexpr std::array<std::array<const char*, 2>, kAISituationCount> kInputNames = {{
    {N::Attacking_Self, N::Attacking_Opponent},
    {N::Attacking_AttackType_Self, N::Attacking_AttackType_Opponent},
    {N::Attacking_Damage_Self, N::Attacking_Damage_Opponent},
    {N::Attacking_GaugeUsage_Self, N::Attacking_GaugeUsage_Opponent},
    {N::Attacking_HitConfirmType_Self, N::Attacking_HitConfirmType_Opponent},
    {N::Attacking_StartupSpeed_Self, N::Attacking_StartupSpeed_Opponent},
    {N::Attacking_RecoverySpeed_Self, N::Attacking_RecoverySpeed_Opponent},
    {N::Attacking_HitType_Self, N::Attacking_HitType_Opponent},
    {N::Attacking_FrameData_Self, N::Attacking_FrameData_Opponent},
    {N::Attacking_PreferableDistance_Self, N::Attacking_PreferableDistance_Opponent},
    {N::Blocking_Self, N::Blocking_Opponent},
    {N::Distance_Self, N::Distance_Opponent},
    {N::Down_Self, N::Down_Opponent},
    {N::Gauge_Self, N::Gauge_Opponent},
    {N::Health_Self, N::Health_Opponent},
    {N::HorizontalMovement_Self, N::HorizontalMovement_Opponent},
    {N::HorizontalMovementSpeed_Self, N::HorizontalMovementSpeed_Opponent},
    {N::JumpArc_Self, N::JumpArc_Opponent},
    {N::Stunned_Self, N::Stunned_Opponent},
    {N::VerticalMovement_Self, N::VerticalMovement_Opponent},
}};

// Each table is indexed by the enumeration's number.
template <class E, std::size_t Count>
const char* Lookup(const std::array<const char*, Count>& table, E value) {
    // A negative value would turn into a huge index here, so the single upper bound check refuses
    // it too and the caller gets null.
    const auto index = static_cast<std::size_t>(value);
    return index < Count ? table[index] : nullptr;
}

// Positions follow AttackType, not the numeric prefixes of the strings: slot 0 holds
// 014_PlayMove_AttackType_Neutral and slot 5 holds 010_PlayMove_AttackType_AntiAir.
constexpr std::array<const char*, 7> kAttackTypes = {
    O::PlayMove_AttackType_Neutral, O::PlayMove_AttackType_NormalAttack, O::PlayMove_AttackType_ForwardLauncher,
    O::PlayMove_AttackType_BackLauncher, O::PlayMove_AttackType_Dive, O::PlayMove_AttackType_AntiAir,
    O::PlayMove_AttackType_Projectile};
constexpr std::array<const char*, 8> kHitTypes = {
    O::PlayMove_HitType_HighLow, O::PlayMove_HitType_Low, O::PlayMove_HitType_Overhead,
    O::PlayMove_HitType_Launcher, O::PlayMove_HitType_HighKnockdown, O::PlayMove_HitType_MidKnockdown,
    O::PlayMove_HitType_KnockBack, O::PlayMove_HitType_Sweep};
// The null in slot 0 keeps the ratings aligned. Without it, value 1 would return Slow in place of
// VerySlow and value 5 would fall off the end.
constexpr std::array<const char*, 6> kStartupSpeeds = {
    nullptr, O::PlayMove_StartupSpeed_VerySlow, O::PlayMove_StartupSpeed_Slow, O::PlayMove_StartupSpeed_Normal,
    O::PlayMove_StartupSpeed_Fast, O::PlayMove_StartupSpeed_VeryFast};
constexpr std::array<const char*, 6> kRecoverySpeeds = {
    nullptr, O::PlayMove_RecoverySpeed_VerySlow, O::PlayMove_RecoverySpeed_Slow, O::PlayMove_RecoverySpeed_Normal,
    O::PlayMove_RecoverySpeed_Fast, O::PlayMove_RecoverySpeed_VeryFast};
constexpr std::array<const char*, 2> kHitConfirmTypes = {O::PlayMove_HitConfirmType_Hit,
                                                         O::PlayMove_HitConfirmType_Throw};
constexpr std::array<const char*, 6> kGaugeUsages = {
    nullptr, O::PlayMove_GaugeUsage_None, O::PlayMove_GaugeUsage_Quarter, O::PlayMove_GaugeUsage_Half,
    O::PlayMove_GaugeUsage_ThreeQuarters, O::PlayMove_GaugeUsage_All};
// DamageLevel::Medium is 3, so it yields 022_PlayMove_Damage_Medium, while Any is 0 and yields
// null.
constexpr std::array<const char*, 6> kDamages = {
    nullptr, O::PlayMove_Damage_VeryWeak, O::PlayMove_Damage_Weak, O::PlayMove_Damage_Medium,
    O::PlayMove_Damage_Strong, O::PlayMove_Damage_VeryStrong};
constexpr std::array<const char*, 6> kDistances = {
    nullptr, O::PlayMove_PreferableDistance_VeryClose, O::PlayMove_PreferableDistance_Close,
    O::PlayMove_PreferableDistance_Mid, O::PlayMove_PreferableDistance_Far, O::PlayMove_PreferableDistance_VeryFar};
// Unlike in the rating tables, slot 0 is filled, since AIBehavior::Any has an output of its own,
// A01_ChangeBehavior_Any.
constexpr std::array<const char*, 6> kBehaviours = {
    O::ChangeBehaviour_Any, O::ChangeBehaviour_VeryDefensive, O::ChangeBehaviour_Defensive,
    O::ChangeBehaviour_Balanced, O::ChangeBehaviour_Aggressive, O::ChangeBehaviour_VeryAggressive};

}  // namespace

// A situation past the last row throws std::out_of_range, where the output functions would return
// null. Distance is 11, so with Opponent it reads row 11, column 1: 023_Distance_Opponent. A
// target other than Self counts as the opponent.
const char* AIInputName(AISituation situation, TargetCharacter target) {
    return kInputNames.at(static_cast<std::size_t>(situation)).at(target == TargetCharacter::Self ? 0 : 1);
}

const char* AttackTypeOutput(AttackType type) { return Lookup(kAttackTypes, type); }
const char* HitTypeOutput(HitType type) { return Lookup(kHitTypes, type); }
const char* StartupSpeedOutput(SpeedRating speed) { return Lookup(kStartupSpeeds, speed); }
const char* RecoverySpeedOutput(SpeedRating speed) { return Lookup(kRecoverySpeeds, speed); }
const char* HitConfirmTypeOutput(HitConfirmType type) { return Lookup(kHitConfirmTypes, type); }
const char* GaugeUsageOutput(GaugeUsage usage) { return Lookup(kGaugeUsages, usage); }
const char* DamageOutput(DamageLevel level) { return Lookup(kDamages, level); }
const char* PreferableDistanceOutput(DistanceBand band) { return Lookup(kDistances, band); }
const char* ChangeBehaviourOutput(AIBehavior behavior) { return Lookup(kBehaviours, behavior); }

// Numbers outside the scale are pulled to its nearest end: -2 becomes TheWorstOption, 4 stays
// Desirable and 9 becomes TheBestOption. The upper limit is taken from TheBestOption, so that
// member must stay last.
Desirability DesirabilityOf(int value) {
    return static_cast<Desirability>(std::clamp(value, 0, static_cast<int>(Desirability::TheBestOption)));
}

float AIInfo::GetDesirabilityValue(Desirability desirability) const {
    // The left test must come first, since the right one reads through aiDefinitions. Without
    // anchors the result is 0, the same number the worst option has by default.
    if (!aiDefinitions || !aiDefinitions->desirability) return 0;
    const DesirabilityDefinitions& d = *aiDefinitions->desirability;
    switch (desirability) {
        case Desirability::TheWorstOption: return d.theWorstOption;
        case Desirability::VeryUndesirable: return d.veryUndesirable;
        case Desirability::Undesirable: return d.undesirable;
        case Desirability::NotBad: return d.notBad;
        case Desirability::Desirable: return d.desirable;
        case Desirability::VeryDesirable: return d.veryDesirable;
        case Desirability::TheBestOption: return d.theBestOption;
    }
    return 0;
}

}  // namespace arvex
