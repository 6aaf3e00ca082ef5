#pragma once
// The variables and rules of one instruction set. It depends only on the set and on records the
// game never changes, so it is built once and shared by every evaluator of that set.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "input/ai/FuzzyRule.h"
#include "input/ai/FuzzyVariable.h"

namespace arvex {

struct RuleBase {
    std::vector<FuzzyVariable> inputs;
    std::vector<FuzzyVariable> outputs;
    std::vector<int> firstSlot;  // where each input's label degrees start in the flat degree list
    int slotCount = 0;
    std::map<std::string, int, std::less<>> inputIndex;
    std::map<std::string, int, std::less<>> outputIndex;
    std::vector<FuzzyRule> rules;  // in insertion order
    std::set<std::string, std::less<>> ruleNames;

    int FindInput(std::string_view name) const;   // -1 when there is none
    int FindOutput(std::string_view name) const;  // -1 when there is none
};

// Reads "IF <condition> THEN <output> IS <label>" over the base's variables. A condition is
// "<input> IS [NOT] <label>", NOT before a clause or a parenthesised group, a group, or conditions
// joined by AND (binding first) and OR. Blanks separate tokens; parentheses are tokens by themselves.
// Throws std::invalid_argument naming the rule and what is wrong.
FuzzyRule ParseRule(const RuleBase& base, std::string name, const std::string& text);

}  // namespace arvex
