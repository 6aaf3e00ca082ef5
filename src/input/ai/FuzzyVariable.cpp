/*
 * Builds label shapes from the library's terms and answers how far a value belongs to each. The
 * outermost points are kept beside the term because a rule's centre comes from them and not from
 * the peak: a trapezoid 0, 10, 20, 50 has left 0 and right 50, so its centre is 25.
 */
#include "input/ai/FuzzyVariable.h"

#include <cmath>

#include <fl/term/Trapezoid.h>
#include <fl/term/Triangle.h>

namespace arvex {

FuzzyLabel::FuzzyLabel(std::string name, float left, float right, std::shared_ptr<const fl::Term> term)
    : name_(std::move(name)), left_(left), right_(right), term_(std::move(term)) {}

FuzzyLabel FuzzyLabel::Trapezoid(std::string name, float a, float b, float c, float d) {
    // The term must get the name before the next line moves it away.
    auto term = std::make_shared<const fl::Trapezoid>(name, a, b, c, d);
    return FuzzyLabel(std::move(name), a, d, std::move(term));
}

FuzzyLabel FuzzyLabel::Triangle(std::string name, float a, float b, float c) {
    auto term = std::make_shared<const fl::Triangle>(name, a, b, c);
    return FuzzyLabel(std::move(name), a, c, std::move(term));
}

// A trapezoid collapsed onto one point is 1 there and 0 elsewhere.
FuzzyLabel FuzzyLabel::Singleton(std::string name, float p) {
    auto term = std::make_shared<const fl::Trapezoid>(name, p, p, p, p);
    return FuzzyLabel(std::move(name), p, p, std::move(term));
}

float FuzzyLabel::Membership(float x) const {
    if (!std::isfinite(x)) return 0;
    return static_cast<float>(term_->membership(x));
}

int FuzzyVariable::FindLabel(std::string_view labelName) const {
    // Among labels of the same name the first one wins.
    for (std::size_t i = 0; i < labels.size(); ++i)
        if (labels[i].name() == labelName) return static_cast<int>(i);
    return -1;
}

}  // namespace arvex
