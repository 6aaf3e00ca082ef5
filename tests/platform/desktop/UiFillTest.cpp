/*
 * Checks the polygon that FillPolygon returns for a partly filled image, in a unit rectangle whose
 * y runs up. Rows of a table give the fill settings, and each result is measured two ways: Area
 * tells how much is filled, Covers tells on which side. The area alone would accept the right
 * share at the wrong end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/desktop/UiFill.h"

namespace arvex::platform::desktop {
namespace {

// Shoelace sum: each edge adds a cross product, and the modulo joins the last point back to the
// first. The sign depends on the winding, so abs makes both directions count alike; an empty
// polygon gives 0.
float Area(const std::vector<glm::vec2>& polygon) {
    float twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2& a = polygon[i];
        const glm::vec2& b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

// Inside a polygon drawn as a fan from its first point: inside one of its triangles.
bool Covers(const std::vector<glm::vec2>& fan, glm::vec2 p) {
    auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); };
    for (std::size_t i = 1; i + 1 < fan.size(); ++i) {
        const float d1 = side(fan[0], fan[i], p), d2 = side(fan[i], fan[i + 1], p), d3 = side(fan[i + 1], fan[0], p);
        const bool hasNegative = d1 < 0 || d2 < 0 || d3 < 0;
        const bool hasPositive = d1 > 0 || d2 > 0 || d3 > 0;
        // Mixed signs put p outside this triangle. A zero is neither sign, so a point on an edge
        // counts as inside, and either winding works.
        if (!(hasNegative && hasPositive)) return true;
    }
    return false;
}

TEST(UiFillTest, TheFilledShareOfTheRectangleStartsAtTheOrigin) {
    using M = Image::FillMethod;
    struct Case {
        const char* what;
        M method;
        int origin;
        bool clockwise;
        float amount;
        float area;
        glm::vec2 covered;
        glm::vec2 uncovered;
    };
    // Three quarters clockwise from the top sweep through right and bottom, so (0.2, 0.2) is
    // covered and (0.2, 0.8) is left over. A full rectangle has no uncovered point inside, hence
    // (2, 2).
    const Case cases[] = {
        {"half from the left", M::Horizontal, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {"a quarter from the right", M::Horizontal, 1, true, 0.25f, 0.25f, {0.9f, 0.5f}, {0.6f, 0.5f}},
        {"a third from the top", M::Vertical, 1, true, 1 / 3.0f, 1 / 3.0f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        {"half a turn from the bottom", M::Radial360, 0, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
        {"half a turn the other way", M::Radial360, 0, false, 0.5f, 0.5f, {0.75f, 0.5f}, {0.25f, 0.5f}},
        {"a quarter turn from the bottom", M::Radial360, 0, true, 0.25f, 0.25f, {0.2f, 0.2f}, {0.2f, 0.8f}},
        {"three quarters from the top", M::Radial360, 2, true, 0.75f, 0.75f, {0.2f, 0.2f}, {0.2f, 0.8f}},
        {"half of a fan about the bottom edge", M::Radial180, 0, true, 0.5f, 0.5f, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {"half of a corner fan", M::Radial90, 0, true, 0.5f, 0.5f, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {"full", M::Radial360, 3, true, 1, 1, {0.9f, 0.1f}, {2, 2}},
        {"beyond full is full", M::Horizontal, 0, true, 3, 1, {0.99f, 0.5f}, {2, 2}},
        {"origin out of range counts as the first", M::Horizontal, 7, true, 0.5f, 0.5f, {0.25f, 0.5f}, {0.75f, 0.5f}},
    };
    for (const Case& c : cases) {
        const auto polygon = FillPolygon(c.method, c.origin, c.clockwise, c.amount);
        EXPECT_NEAR(Area(polygon), c.area, 1e-4f) << c.what;
        EXPECT_TRUE(Covers(polygon, c.covered)) << c.what;
        EXPECT_FALSE(Covers(polygon, c.uncovered)) << c.what;
    }
    // NaN compares false with every number, so it needs its own check beside zero and a negative
    // amount.
    for (const float nothing : {0.0f, -1.0f, std::nanf("")})
        EXPECT_TRUE(FillPolygon(M::Radial360, 0, true, nothing).empty()) << nothing;
}

}  // namespace
}  // namespace arvex::platform::desktop
