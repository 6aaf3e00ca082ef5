#pragma once
// Small readings of a fighter and its moves that the rule-based opponent's reading and choice share.
#include <limits>

#include "content/Enums.h"
#include "content/MoveRecords.h"
#include "fighter/PlimControlsScript.h"

namespace arvex::fighter_readings {

inline bool Airborne(FighterState state) {
    return state == FighterState::StraightJump || state == FighterState::ForwardJump || state == FighterState::BackJump;
}

inline float TotalDamage(const PlimMoveInfo& move) {
    float damage = 0;
    for (const Hit& hit : move.hits) damage += hit.damageOnHit;
    return damage;
}

// +1 when the opponent stands to the right (or level), -1 to the left: forward is this way.
inline float Facing(const PlimControlsScript& self, const PlimControlsScript& opponent) {
    return opponent.transform()->position().x - self.transform()->position().x >= 0 ? 1.0f : -1.0f;
}

// a / b, NaN for b = 0: such a value lies in no label.
inline float Fraction(float a, float b) { return b == 0 ? std::numeric_limits<float>::quiet_NaN() : a / b; }

}  // namespace arvex::fighter_readings
