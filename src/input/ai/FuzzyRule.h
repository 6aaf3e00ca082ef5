#pragma once
// One parsed rule: its condition as a small postfix program over the input labels' degrees, and
// the output it concludes with the centre of the concluded label.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace arvex {

struct RuleOp {
    enum class Kind : std::uint8_t { Degree, Not, And, Or };
    Kind kind = Kind::Degree;
    int slot = 0;  // for Degree: which input label's degree
};

struct FuzzyRule {
    // Deep enough for any rule an instruction set builds; deeper texts are refused when parsed.
    static constexpr int kMaxDepth = 64;

    std::string name;
    std::string text;
    int output = -1;   // index of the concluded output variable
    float centre = 0;  // half the sum of the concluded label's first and last point
    std::vector<RuleOp> program;

    // Product for AND, maximum for OR, 1 - x for NOT.
    float Strength(std::span<const float> degrees) const;
};

}  // namespace arvex
