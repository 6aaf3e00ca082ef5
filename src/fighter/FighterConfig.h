#pragma once
// The live configuration as the fighter reads it. Option records the configuration leaves out read
// as their defaults, so a sparse configuration never stops a fight.
#include "content/GlobalInfo.h"
#include "content/OptionRecords.h"
#include "match/PlimArvex.h"

namespace arvex {

inline const PlimGlobalInfo& FighterConfig() {
    static const PlimGlobalInfo unset;
    return PlimArvex::config ? *PlimArvex::config : unset;
}

inline const CharacterRotationOptions& RotationOptions() {
    return OptionsOrDefault(FighterConfig().characterRotationOptions);
}
inline const BlockOptions& FighterBlockOptions() { return OptionsOrDefault(FighterConfig().blockOptions); }

}  // namespace arvex
