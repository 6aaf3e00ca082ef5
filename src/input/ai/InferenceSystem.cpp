/*
 * Turns input values into one weight per requested output. Variables and rules are first added to
 * the rule base, with the variables a rule names added before the rule, since parsing looks them
 * up. Evaluate then computes the degree of each input label into one flat list, lets the rules
 * read it by slot, sums what the fired rules give per output, and leaves the final combination to
 * CalculateOutput.
 */
#include "input/ai/InferenceSystem.h"

#include <algorithm>
#include <stdexcept>

namespace arvex {

InferenceSystem::InferenceSystem(DefuzzificationMethod method)
    : base_(std::make_shared<RuleBase>()), method_(method) {}

void InferenceSystem::AddInputVariable(FuzzyVariable variable) {
    RuleBase& base = *base_;
    const int index = static_cast<int>(base.inputs.size());
    base.inputIndex[variable.name] = index;
    // Slots are handed out in order of addition: inputs with 3 and 5 labels take slots 0 to 2 and
    // 3 to 7. inputs, firstSlot and inputValues_ share one index, so they must grow together.
    base.firstSlot.push_back(base.slotCount);
    base.slotCount += static_cast<int>(variable.labels.size());
    base.inputs.push_back(std::move(variable));
    inputValues_.push_back(0);
}

void InferenceSystem::AddOutputVariable(FuzzyVariable variable) {
    RuleBase& base = *base_;
    base.outputIndex[variable.name] = static_cast<int>(base.outputs.size());
    base.outputs.push_back(std::move(variable));
}

const FuzzyRule& InferenceSystem::NewRule(std::string name, const std::string& text) {
    RuleBase& base = *base_;
    if (base.ruleNames.contains(name)) throw std::invalid_argument("a rule named \"" + name + "\" already exists");
    // Parsing comes before either insertion, so a refused text leaves the base unchanged and its
    // name free.
    FuzzyRule rule = ParseRule(base, name, text);
    base.ruleNames.insert(std::move(name));
    base.rules.push_back(std::move(rule));
    // The reference holds only until the next rule is added, which may move the vector's elements.
    return base.rules.back();
}

const FuzzyVariable* InferenceSystem::GetInputVariable(std::string_view name) const {
    const int index = base_->FindInput(name);
    // Points into the shared rule base, so it stays valid while some copy holds that base and no
    // further input is added.
    return index < 0 ? nullptr : &base_->inputs[static_cast<std::size_t>(index)];
}

std::size_t InferenceSystem::InputIndex(std::string_view name) const {
    const int index = base_->FindInput(name);
    if (index < 0) throw std::out_of_range(std::string(name) + " is not an input variable.");
    return static_cast<std::size_t>(index);
}

void InferenceSystem::SetInput(std::string_view name, float value) { inputValues_[InputIndex(name)] = value; }
float InferenceSystem::GetInput(std::string_view name) const { return inputValues_[InputIndex(name)]; }

void InferenceSystem::SetInputs(const std::vector<std::pair<std::string, float>>& pairs) {
    for (const auto& [name, value] : pairs) SetInput(name, value);
}

InferenceSystem::Results InferenceSystem::Evaluate(const std::vector<std::string>& variableNames,
                                                   float defaultValue) const {
    const RuleBase& base = *base_;
    const std::size_t outputCount = base.outputs.size();
    std::vector<int> requested;
    requested.reserve(variableNames.size());
    for (const std::string& name : variableNames) {
        const int output = name.empty() ? -1 : base.FindOutput(name);
        if (output < 0) throw std::out_of_range(name + " is not an output variable.");
        requested.push_back(output);
    }
    // Marks outputs by index so that rules for unrequested ones are skipped before their strength
    // is computed.
    std::vector<char> wanted(outputCount, 0);
    for (const int output : requested) wanted[static_cast<std::size_t>(output)] = 1;

    // Each label's degree once, then every rule reads the degrees it names.
    std::vector<float> degrees(static_cast<std::size_t>(base.slotCount));
    for (std::size_t i = 0; i < base.inputs.size(); ++i) {
        const auto& labels = base.inputs[i].labels;
        const auto first = static_cast<std::size_t>(base.firstSlot[i]);
        for (std::size_t j = 0; j < labels.size(); ++j) degrees[first + j] = labels[j].Membership(inputValues_[i]);
    }
    std::vector<float> sums(outputCount, 0);
    std::vector<int> counts(outputCount, 0);
    for (const FuzzyRule& rule : base.rules) {
        const auto output = static_cast<std::size_t>(rule.output);
        if (!wanted[output]) continue;
        const float strength = rule.Strength(degrees);
        // A rule of strength 0 is left out of the count too, so it does not pull an average down.
        if (!(strength > 0)) continue;
        sums[output] += strength * rule.centre;
        ++counts[output];
    }

    Results results;
    for (std::size_t k = 0; k < requested.size(); ++k) {
        const auto output = static_cast<std::size_t>(requested[k]);
        // A name requested twice yields one entry, as emplace keeps the first and both would hold
        // the same weight.
        results.emplace(variableNames[k], CalculateOutput(requested[k], sums[output], counts[output], defaultValue));
    }
    return results;
}

float InferenceSystem::CalculateOutput(int output, float sum, int count, float defaultValue) const {
    if (count < 1) return defaultValue;
    switch (method_) {
        // Divides by the number of fired rules, not by their total strength: strengths 0.5 and
        // 0.25 with centres 80 and 40 sum to 50 and average to 25.
        case DefuzzificationMethod::Average: return sum / static_cast<float>(count);
        case DefuzzificationMethod::Sum: return sum;
        case DefuzzificationMethod::ClampedSum: {
            const FuzzyVariable& variable = base_->outputs.at(static_cast<std::size_t>(output));
            // std::clamp needs its lower bound first, so a range written from high to low is put
            // in order here. A sum of 50 over a range of 0 to 40 gives 40.
            return std::clamp(sum, std::min(variable.start, variable.end), std::max(variable.start, variable.end));
        }
    }
    return defaultValue;
}

}  // namespace arvex
