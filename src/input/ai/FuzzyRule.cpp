/*
 * Evaluates a rule's postfix program on a fixed stack: degrees 0.5 and 0.8 under Degree, Degree,
 * Not, And give 0.5 * (1 - 0.8) = 0.1.
 */
#include "input/ai/FuzzyRule.h"

#include <algorithm>
#include <array>

namespace arvex {

float FuzzyRule::Strength(std::span<const float> degrees) const {
    std::array<float, kMaxDepth> stack{};
    int top = 0;
    for (const RuleOp& op : program) {
        switch (op.kind) {
            case RuleOp::Kind::Degree: stack[top++] = degrees[static_cast<std::size_t>(op.slot)]; break;
            case RuleOp::Kind::Not: stack[top - 1] = 1 - stack[top - 1]; break;
            case RuleOp::Kind::And: --top; stack[top - 1] *= stack[top]; break;
            case RuleOp::Kind::Or: --top; stack[top - 1] = std::max(stack[top - 1], stack[top]); break;
        }
    }
    // An empty program leaves nothing on the stack and yields 0, so its rule does not fire.
    return top == 1 ? stack[0] : 0;
}

}  // namespace arvex
