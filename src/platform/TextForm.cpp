#include "platform/TextForm.h"

#include <charconv>
#include <cmath>

namespace arvex::platform {
namespace {
template <class Number>
std::string Shortest(Number value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return "0";  // also for -0, which reads as a stray sign
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}
}  // namespace

std::string ToText(float value) { return Shortest(value); }
std::string ToText(double value) { return Shortest(value); }
// Appended to a named string: GCC 12 warns falsely (-Wrestrict) on "(" + a temporary string.
std::string ToText(const glm::vec2& value) {
    std::string text = "(";
    text.append(ToText(value.x)).append(", ").append(ToText(value.y)).append(")");
    return text;
}
std::string ToText(const glm::vec3& value) {
    std::string text = "(";
    text.append(ToText(value.x)).append(", ").append(ToText(value.y)).append(", ").append(ToText(value.z)).append(")");
    return text;
}

}  // namespace arvex::platform
