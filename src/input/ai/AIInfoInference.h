#pragma once
// Turns an instruction set into its inference system: the forty situation inputs, the fifty-nine
// reaction outputs with labels placed by the set's anchors, then its generated and user rules.
#include <memory>
#include <string>

#include "content/AIRecords.h"
#include "input/ai/InferenceSystem.h"

namespace arvex {

// The variable builders; `name` is the variable's full name.
FuzzyVariable CreateBooleanVariable(const std::string& name);
FuzzyVariable CreateAttackTypeVariable(const std::string& name);
FuzzyVariable CreateHitConfirmTypeVariable(const std::string& name);
FuzzyVariable CreateAttackSpeedVariable(const std::string& name);
FuzzyVariable CreateHitTypeVariable(const std::string& name);
FuzzyVariable CreateFrameDataVariable(const std::string& name);
FuzzyVariable CreateBlockingVariable(const std::string& name);
FuzzyVariable CreateHorizontalMovementVariable(const std::string& name);
FuzzyVariable CreateVerticalMovementVariable(const std::string& name);
FuzzyVariable CreateGaugeVariable(const std::string& name);
FuzzyVariable CreateDamageVariable(const std::string& name, const DamageDefinitions& d);
FuzzyVariable CreateDistanceVariable(const std::string& name, const DistanceDefinitions& d);
FuzzyVariable CreateMovementSpeedVariable(const std::string& name, const SpeedDefinitions& d);
FuzzyVariable CreateHealthVariable(const std::string& name, const HealthDefinitions& d);
FuzzyVariable CreateJumpArcVariable(const std::string& name);
FuzzyVariable CreateReactionVariable(const std::string& name, const DesirabilityDefinitions& d);

// Every reaction output, in the order of their prefixes.
const std::vector<std::string>& AllReactionOutputs();

// What the set lacks to be built ("no advancedOptions"), or "" when it has everything.
std::string MissingRecords(const AIInfo& info);

// Throws std::invalid_argument (a missing record, a rule text the parser refuses, a rule name used
// twice) or std::out_of_range; the caller decides what a broken set means.
InferenceSystem BuildInferenceSystem(const AIInfo& info);

// The set's inference system, built on first use and shared from then on (until the engine is
// reset); null with `error` set when the set cannot be built. Main thread only.
std::shared_ptr<const InferenceSystem> SharedInferenceSystem(const AIInfo& info, std::string& error);

}  // namespace arvex
