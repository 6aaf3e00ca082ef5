/*
 * Holds plain values with their defaults and passes them, a name and a field at a time, to
 * whatever visitor is given. AIRecords.h includes this header and adds the full instruction set,
 * so the set appears here just as a forward-declared type behind a DataRef. AIBehavior links the
 * two: a difficulty record and a set listing both carry one, and a reaction in AIRecords.h can
 * conclude one.
 */
#pragma once
// The CPU opponents' records that the global configuration and the characters hold: one difficulty
// record per level, the random opponent's movement odds by distance band, and a character's list of
// instruction sets (the sets themselves are in AIRecords.h).
#include "content/DataRef.h"
#include "content/Enums.h"
#include "content/Fields.h"

namespace arvex {

// The order is that of kBehaviours in AIRecords.cpp, which is indexed by these numbers, so a
// member added or moved here needs the same change there.
ARVEX_ENUM(AIBehavior, Any, VeryDefensive, Defensive, Balanced, Aggressive, VeryAggressive);

// Each override flag belongs to the value declared after it. The five values start equal to those
// of AIAdvancedOptions, so a flag switched on alone carries 0, 0.05, 0.5, 0.9 or 1.
struct AIDifficultySettings {
    AIDifficultyLevel difficultyLevel = AIDifficultyLevel::VeryEasy;
    bool overrideTimeBetweenDecisions = false;
    float timeBetweenDecisions = 0;
    bool overrideTimeBetweenActions = false;
    float timeBetweenActions = 0.05f;
    bool overrideAggressiveness = false;
    float aggressiveness = 0.5f;
    bool overrideRuleCompliance = false;
    float ruleCompliance = 0.9f;
    bool overrideComboEfficiency = false;
    float comboEfficiency = 1;
    AIBehavior startupBehavior = AIBehavior::Any;

    AIDifficultySettings Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("difficultyLevel", difficultyLevel);
        v("overrideTimeBetweenDecisions", overrideTimeBetweenDecisions);
        v("timeBetweenDecisions", timeBetweenDecisions);
        v("overrideTimeBetweenActions", overrideTimeBetweenActions);
        v("timeBetweenActions", timeBetweenActions);
        v("overrideAggressiveness", overrideAggressiveness);
        v("aggressiveness", aggressiveness);
        v("overrideRuleCompliance", overrideRuleCompliance);
        v("ruleCompliance", ruleCompliance);
        v("overrideComboEfficiency", overrideComboEfficiency);
        v("comboEfficiency", comboEfficiency);
        v("startupBehavior", startupBehavior);
    }
};

struct AIDistanceBehaviour {
    DistanceBand characterDistance = DistanceBand::Any;
    int proximityRangeBegins = 0;
    int proximityRangeEnds = 100;
    // The five defaults add up to 2.5, so they are separate odds and not shares of one whole.
    float movingForwardProbability = 0.5f;
    float movingBackProbability = 0.5f;
    float jumpingProbability = 0.5f;
    float crouchProbability = 0.5f;
    float attackProbability = 0.5f;

    AIDistanceBehaviour Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("characterDistance", characterDistance);
        v("proximityRangeBegins", proximityRangeBegins);
        v("proximityRangeEnds", proximityRangeEnds);
        v("movingForwardProbability", movingForwardProbability);
        v("movingBackProbability", movingBackProbability);
        v("jumpingProbability", jumpingProbability);
        v("crouchProbability", crouchProbability);
        v("attackProbability", attackProbability);
    }
};

struct AIInfo;  // AIRecords.h: include it where characters are read

struct AIInstructionsSet {
    DataRef<AIInfo> aiInfo;
    AIBehavior behavior = AIBehavior::Any;

    AIInstructionsSet Clone() const { return *this; }

    template <class V>
    void VisitFields(V& v) {
        v("aiInfo", aiInfo);
        v("behavior", behavior);
    }
};

}  // namespace arvex
