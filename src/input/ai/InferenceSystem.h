#pragma once
// The fuzzy variables and rules of one instruction set with the current input values; computes
// one weight per requested output. Copies share the rule base (built once, never changed after it
// is shared) and keep their own inputs, so each evaluator sets its inputs without touching others.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "input/ai/RuleBase.h"

namespace arvex {

enum class DefuzzificationMethod { Average, Sum, ClampedSum };

class InferenceSystem {
public:
    using Results = std::map<std::string, float>;

    explicit InferenceSystem(DefuzzificationMethod method = DefuzzificationMethod::Average);

    void AddInputVariable(FuzzyVariable variable);
    void AddOutputVariable(FuzzyVariable variable);
    // Throws std::invalid_argument for a text the parser refuses or a name already taken.
    const FuzzyRule& NewRule(std::string name, const std::string& text);

    const FuzzyVariable* GetInputVariable(std::string_view name) const;
    // Throws std::out_of_range "<name> is not an input variable." for any other name.
    void SetInput(std::string_view name, float value);
    // The value last set; the same exception for a name that is no input.
    float GetInput(std::string_view name) const;
    void SetInputs(const std::vector<std::pair<std::string, float>>& pairs);

    // Each requested output's weight: over the rules that fired for it, strength x label centre,
    // combined by the method; `defaultValue` where none fired. Throws std::out_of_range
    // "<name> is not an output variable." for an empty or unknown name.
    Results Evaluate(const std::vector<std::string>& variableNames, float defaultValue) const;
    float CalculateOutput(int output, float sum, int count, float defaultValue) const;

    DefuzzificationMethod defuzzificationMethod() const { return method_; }
    const RuleBase& rules() const { return *base_; }

private:
    std::size_t InputIndex(std::string_view name) const;

    std::shared_ptr<RuleBase> base_;
    DefuzzificationMethod method_;
    std::vector<float> inputValues_;
};

}  // namespace arvex
