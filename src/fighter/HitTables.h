#pragma once
// The fixed tables of hit reception: what each intensity setting takes off a combo's damage, stun and
// lift, and how long a struck fighter stays marked; with the few helpers hit, block and parry
// reception share.
#include <algorithm>
#include <cmath>
#include <string>

#include "content/CharacterRecords.h"
#include "content/Enums.h"
#include "content/StoryRecords.h"
#include "fighter/FighterConfig.h"
#include "match/PlimArvex.h"

namespace arvex {

namespace detail {
inline float ByIntensity(Intensity intensity, float small, float medium, float high, float none = 0) {
    switch (intensity) {
        case Intensity::None: return none;
        case Intensity::Small: return small;
        case Intensity::Medium: return medium;
        case Intensity::High: return high;
    }
    return none;
}
}  // namespace detail

// Damage lost per earlier hit of the combo, as a share of the hit's damage.
inline float DamageDeterioration(Intensity i) { return detail::ByIntensity(i, 0.1f, 0.2f, 0.4f); }
// Seconds of stun lost per hit of the combo.
inline float HitStunDeterioration(Intensity i) { return detail::ByIntensity(i, 0.01f, 0.02f, 0.04f); }
// Lift lost per juggle hit, as a share of the hit's vertical push.
inline float AirJuggleDeterioration(Intensity i) { return detail::ByIntensity(i, 0.04f, 0.1f, 0.3f); }
// Factor on the freezing time a struck fighter stays marked, so hits land spaced apart.
inline float HitMarkFactor(Intensity i) { return detail::ByIntensity(i, 1.1f, 1.3f, 1.7f, 1.0f); }

// Seconds of hit, block or parry stun. Frame counts stun at least one frame; `share` scales the
// counted frames or seconds (a parry's share of a block stun).
inline float StunSeconds(HitStunType type, int remainingFrames, int frameAdvantage, float authored, float share,
                         float fps) {
    if (type == HitStunType::Seconds) return authored * share;
    const float frames = type == HitStunType::FrameAdvantage ? static_cast<float>(remainingFrames + frameAdvantage)
                                                             : std::trunc(authored);
    return std::max(frames * share, 1.0f) / fps;
}

// A basic move counts as present when its first clip is set.
inline bool HasClip(const BasicMoveInfo& move) { return !move.clip1.empty(); }

// Raises one text of the selected language as an alert for a fighter's record.
inline void Alert(std::string LanguageOptions::*text, const PlimCharacterInfo* character) {
    if (const LanguageOptions* language = FighterConfig().selectedLanguage.get())
        PlimArvex::FireAlert(language->*text, character);
}

}  // namespace arvex
