#pragma once
// A linguistic variable of the rule-based opponent: a numeric range and named labels, each a
// trapezoid, triangle or singleton over that range. The shapes are the fuzzy-logic library's terms.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace fl {
class Term;
}

namespace arvex {

class FuzzyLabel {
public:
    // (a, b, c, d): rises from a to b, 1 from b to c, falls to d.
    static FuzzyLabel Trapezoid(std::string name, float a, float b, float c, float d);
    // (a, b, c): peaks at b.
    static FuzzyLabel Triangle(std::string name, float a, float b, float c);
    // 1 at p only.
    static FuzzyLabel Singleton(std::string name, float p);

    const std::string& name() const { return name_; }
    // The first and the last point that define the shape.
    float left() const { return left_; }
    float right() const { return right_; }
    // A value that is not finite (a jump arc on the ground, a gauge over a max of 0) lies in no label.
    float Membership(float x) const;

private:
    FuzzyLabel(std::string name, float left, float right, std::shared_ptr<const fl::Term> term);

    std::string name_;
    float left_ = 0;
    float right_ = 0;
    std::shared_ptr<const fl::Term> term_;  // shapes never change, so copies share them
};

struct FuzzyVariable {
    std::string name;
    float start = 0;
    float end = 0;
    std::vector<FuzzyLabel> labels;

    // The label's position in `labels`, -1 when the variable has none of that name.
    int FindLabel(std::string_view labelName) const;
};

}  // namespace arvex
