/*
 * Groups the PlayMove output names into constant lists, one for each property of a move, and
 * gathers the lists whose switches are on. AppendEnabledOutputs is the only logic; the lists can
 * also be read directly, which lets requesting and scoring work from the same names.
 * PlayMove_RandomAttack belongs to no group, so no filter switch brings it in.
 */
#pragma once
// The outputs by which the rule-based opponent scores its attack moves, grouped by the filter
// switch of AIReactionParameters that turns each group on. The reading requests exactly the
// enabled groups, and scoring reads exactly those.
#include <array>
#include <string>
#include <vector>

#include "content/AIRecords.h"

namespace arvex::attack_filters {

using O = AIOutputNames;

// A name added to any of these groups must also be listed in AllOutputs of AIInfoInference.cpp, or
// the built systems have no variable for it.
inline constexpr std::array<const char*, 7> kAttackType = {
    O::PlayMove_AttackType_Neutral, O::PlayMove_AttackType_NormalAttack, O::PlayMove_AttackType_ForwardLauncher,
    O::PlayMove_AttackType_BackLauncher, O::PlayMove_AttackType_Dive, O::PlayMove_AttackType_AntiAir,
    O::PlayMove_AttackType_Projectile};
inline constexpr std::array<const char*, 5> kGauge = {O::PlayMove_GaugeUsage_None, O::PlayMove_GaugeUsage_Quarter,
                                                      O::PlayMove_GaugeUsage_Half, O::PlayMove_GaugeUsage_ThreeQuarters,
                                                      O::PlayMove_GaugeUsage_All};
inline constexpr std::array<const char*, 5> kDistance = {
    O::PlayMove_PreferableDistance_VeryClose, O::PlayMove_PreferableDistance_Close, O::PlayMove_PreferableDistance_Mid,
    O::PlayMove_PreferableDistance_Far, O::PlayMove_PreferableDistance_VeryFar};
inline constexpr std::array<const char*, 5> kDamage = {O::PlayMove_Damage_VeryWeak, O::PlayMove_Damage_Weak,
                                                       O::PlayMove_Damage_Medium, O::PlayMove_Damage_Strong,
                                                       O::PlayMove_Damage_VeryStrong};
inline constexpr std::array<const char*, 2> kHitConfirm = {O::PlayMove_HitConfirmType_Hit, O::PlayMove_HitConfirmType_Throw};
inline constexpr std::array<const char*, 5> kStartupSpeed = {
    O::PlayMove_StartupSpeed_VeryFast, O::PlayMove_StartupSpeed_Fast, O::PlayMove_StartupSpeed_Normal,
    O::PlayMove_StartupSpeed_Slow, O::PlayMove_StartupSpeed_VerySlow};
inline constexpr std::array<const char*, 5> kRecoverySpeed = {
    O::PlayMove_RecoverySpeed_VeryFast, O::PlayMove_RecoverySpeed_Fast, O::PlayMove_RecoverySpeed_Normal,
    O::PlayMove_RecoverySpeed_Slow, O::PlayMove_RecoverySpeed_VerySlow};
inline constexpr std::array<const char*, 8> kHitType = {
    O::PlayMove_HitType_HighKnockdown, O::PlayMove_HitType_HighLow, O::PlayMove_HitType_KnockBack,
    O::PlayMove_HitType_Launcher, O::PlayMove_HitType_Low, O::PlayMove_HitType_MidKnockdown,
    O::PlayMove_HitType_Overhead, O::PlayMove_HitType_Sweep};

// The outputs of every enabled filter, in the order of the switches.
inline void AppendEnabledOutputs(const AIReactionParameters& rp, std::vector<std::string>& outputs) {
    // The group parameter is generic because the arrays differ in length and so in type. Names are
    // added at the end and the vector is not cleared, so outputs the caller put there before stay
    // in front.
    const auto append = [&outputs](bool enabled, const auto& group) {
        if (enabled) outputs.insert(outputs.end(), group.begin(), group.end());
    };
    append(rp.enableAttackTypeFilter, kAttackType);
    append(rp.enableGaugeFilter, kGauge);
    append(rp.enableDistanceFilter, kDistance);
    append(rp.enableDamageFilter, kDamage);
    append(rp.enableHitConfirmTypeFilter, kHitConfirm);
    // One switch governs both speed groups: turning it on adds ten names, the five for startup and
    // then the five for recovery. With every switch on, the call appends 42 names.
    append(rp.enableAttackSpeedFilter, kStartupSpeed);
    append(rp.enableAttackSpeedFilter, kRecoverySpeed);
    append(rp.enableHitTypeFilter, kHitType);
}

}  // namespace arvex::attack_filters
