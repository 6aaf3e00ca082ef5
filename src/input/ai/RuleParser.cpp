// The one parser of rule texts: a recursive descent over blank-separated tokens, compiling the
// condition into the rule's postfix program.
#include <cctype>
#include <stdexcept>

#include "input/ai/RuleBase.h"

namespace arvex {
namespace {

// The tokens are views into the given text, so that text must outlive them unchanged. A bracket is
// a token of its own even without blanks around it: "(speed IS high)" gives "(", "speed", "IS",
// "high" and ")". A blank text gives no tokens.
std::vector<std::string_view> Tokenize(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // std::isspace is undefined for negative values, which a plain char can hold for bytes
        // above 127, hence the cast.
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else if (c == '(' || c == ')') {
            tokens.push_back(text.substr(i, 1));
            ++i;
        } else {
            std::size_t end = i;
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end])) && text[end] != '(' &&
                   text[end] != ')')
                ++end;
            tokens.push_back(text.substr(i, end - i));
            i = end;
        }
    }
    return tokens;
}

std::string Quoted(std::string_view text) { return std::string("\"").append(text).append("\""); }

class Parser {
public:
    // The tokens point into rule.text, so the rule must not be moved or its text changed while the
    // parser lives.
    Parser(const RuleBase& base, FuzzyRule& rule) : base_(base), rule_(rule), tokens_(Tokenize(rule.text)) {}

    // The program grows while the text is read, but output and centre are set only once the whole
    // text is accepted. A failure leaves by exception with the program half built.
    void Parse() {
        Expect("IF");
        Condition();
        Expect("THEN");
        const std::string_view variable = Next("an output variable");
        const int output = base_.FindOutput(variable);
        if (output < 0) Fail(Quoted(variable) + " is not an output variable");
        Expect("IS");
        const FuzzyLabel& label = Label(base_.outputs[static_cast<std::size_t>(output)]);
        if (position_ != tokens_.size()) Fail("unexpected " + Quoted(tokens_[position_]) + " after the conclusion");
        rule_.output = output;
        rule_.centre = (label.left() + label.right()) * 0.5f;
    }

private:
    [[noreturn]] void Fail(const std::string& problem) const {
        throw std::invalid_argument("rule " + Quoted(rule_.name) + ": " + problem + " in " + Quoted(rule_.text));
    }

    bool Peek(std::string_view token) const { return position_ < tokens_.size() && tokens_[position_] == token; }

    // The argument is used only for the message when the text has run out.
    std::string_view Next(const char* expected) {
        if (position_ >= tokens_.size()) Fail(std::string("the text ends where ") + expected + " should be");
        return tokens_[position_++];
    }

    void Expect(std::string_view token) {
        const std::string_view found = Next(std::string(token).c_str());
        if (found != token) Fail(Quoted(found) + " where " + std::string(token) + " should be");
    }

    const FuzzyLabel& Label(const FuzzyVariable& variable) {
        const std::string_view name = Next("a label");
        const int label = variable.FindLabel(name);
        if (label < 0) Fail(Quoted(name) + " is not a label of " + variable.name);
        return variable.labels[static_cast<std::size_t>(label)];
    }

    // Tracks how many values the program holds on its stack: a degree adds one, And and Or turn
    // two into one, Not leaves the count alone. For "A AND B OR C" the depth goes 1, 2, 1, 2, 1.
    void Emit(RuleOp::Kind kind, int slot = 0) {
        rule_.program.push_back({kind, slot});
        if (kind == RuleOp::Kind::Degree && ++depth_ > FuzzyRule::kMaxDepth) Fail("the condition is nested too deeply");
        if (kind == RuleOp::Kind::And || kind == RuleOp::Kind::Or) --depth_;
    }

    // OR binds weaker than AND because its operands are whole conjunctions: "A OR B AND C" is
    // emitted as A, B, C, And, Or.
    void Condition() {
        Conjunction();
        while (Peek("OR")) {
            ++position_;
            Conjunction();
            Emit(RuleOp::Kind::Or);
        }
    }

    void Conjunction() {
        Unary();
        while (Peek("AND")) {
            ++position_;
            Unary();
            Emit(RuleOp::Kind::And);
        }
    }

    // NOT covers just the next clause or group, so "NOT A AND B" negates A alone.
    void Unary() {
        const bool negation = Peek("NOT");
        if (!negation && !Peek("(")) return Clause();
        // Each NOT and group is one level of recursion, bounded like the program's stack so that
        // no text exhausts the real one.
        if (++nesting_ > FuzzyRule::kMaxDepth) Fail("the condition is nested too deeply");
        ++position_;
        if (negation) {
            Unary();
            Emit(RuleOp::Kind::Not);
        } else {
            Condition();
            Expect(")");
        }
        // Given back on leaving, so groups side by side do not add up; only depth counts.
        --nesting_;
    }

    // "x IS NOT y" emits a degree and then a Not, the same program as "NOT x IS y".
    void Clause() {
        const std::string_view name = Next("an input variable");
        const int input = base_.FindInput(name);
        if (input < 0) Fail(Quoted(name) + " is not an input variable");
        Expect("IS");
        const bool negated = Peek("NOT");
        if (negated) ++position_;
        const FuzzyVariable& variable = base_.inputs[static_cast<std::size_t>(input)];
        const int label = variable.FindLabel(Next("a label"));
        // Next has already moved past the label, so the rejected token is one back.
        if (label < 0) Fail(Quoted(tokens_[position_ - 1]) + " is not a label of " + variable.name);
        // Labels of one input have consecutive slots: a first slot of 3 and label 2 give slot 5.
        Emit(RuleOp::Kind::Degree, base_.firstSlot[static_cast<std::size_t>(input)] + label);
        if (negated) Emit(RuleOp::Kind::Not);
    }

    const RuleBase& base_;
    FuzzyRule& rule_;
    std::vector<std::string_view> tokens_;
    std::size_t position_ = 0;
    int depth_ = 0;
    int nesting_ = 0;
};

}  // namespace

int RuleBase::FindInput(std::string_view name) const {
    const auto found = inputIndex.find(name);
    return found == inputIndex.end() ? -1 : found->second;
}

int RuleBase::FindOutput(std::string_view name) const {
    const auto found = outputIndex.find(name);
    return found == outputIndex.end() ? -1 : found->second;
}

// The text is stored in the rule before the parser is made, because the tokens point into that
// copy. A bad text throws std::invalid_argument, and no rule is returned.
FuzzyRule ParseRule(const RuleBase& base, std::string name, const std::string& text) {
    FuzzyRule rule;
    rule.name = std::move(name);
    rule.text = text;
    Parser(base, rule).Parse();
    return rule;
}

}  // namespace arvex
