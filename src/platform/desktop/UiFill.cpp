/*
 * Works out which part of the unit square a fill covers. FillPolygon bounds the amount and origin
 * and answers straight fills with a rectangle; for radial ones RadialSweep picks a centre and an
 * angular range, and RadialPolygon walks that range, using Exit to find where its two end rays
 * meet the square's edge. Angles are radians, counter-clockwise from +x with y up.
 */
#include "platform/desktop/UiFill.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace arvex::platform::desktop {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Where a ray from `from` (inside or on the edge of the unit square) leaves the square.
glm::vec2 Exit(glm::vec2 from, float angle) {
    const glm::vec2 d(std::cos(angle), std::sin(angle));
    float t = 2.0f;  // longer than the square's diagonal
    // The nearest side ahead of the ray wins. The 1e-6 threshold does more than avoid dividing by
    // zero: the float cosine of a quarter turn is about -4e-8, which from x = 0 would give t = 0
    // and stop an upward ray where it starts.
    if (d.x > 1e-6f) t = std::min(t, (1 - from.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -from.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - from.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -from.y / d.y);
    return glm::clamp(from + d * t, glm::vec2(0), glm::vec2(1));
}

struct Sweep {
    glm::vec2 centre;
    float inward;  // the direction (radians) into the square halfway through the sweep
    float total;   // radians
};

// The origin indexes the tables directly, so it must already be 0 to 3; FillPolygon sees to that.
Sweep RadialSweep(Image::FillMethod method, int origin) {
    const float quarter = kPi / 2;
    switch (method) {
        case Image::FillMethod::Radial90: {
            const glm::vec2 corners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            const float inward[] = {kPi / 4, -kPi / 4, -3 * kPi / 4, 3 * kPi / 4};
            return {corners[origin], inward[origin], quarter};
        }
        case Image::FillMethod::Radial180: {
            const glm::vec2 edges[] = {{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}};
            const float inward[] = {quarter, 0, -quarter, kPi};
            return {edges[origin], inward[origin], kPi};
        }
        default: {
            // From the centre, starting at the origin's edge: the sweep's middle is the opposite side.
            const float start[] = {-quarter, 0, quarter, kPi};
            return {{0.5f, 0.5f}, start[origin] + kPi, 2 * kPi};
        }
    }
}

std::vector<glm::vec2> RadialPolygon(const Sweep& sweep, bool clockwise, float amount) {
    const float direction = clockwise ? -1.0f : 1.0f;
    // Backs up half the sweep from its middle. Radial90 from corner 0, clockwise: pi/4 + pi/4
    // starts straight up, and amount 0.5 ends at pi/4, giving the triangle (0,0), (0,1), (1,1).
    const float start = sweep.inward - direction * sweep.total / 2;
    const float swept = sweep.total * amount;
    std::vector<glm::vec2> fan{sweep.centre, Exit(sweep.centre, start)};

    // Corners strictly inside the swept angle, in the order the sweep meets them.
    std::vector<std::pair<float, glm::vec2>> corners;
    for (const glm::vec2 corner : {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)}) {
        const glm::vec2 offset = corner - sweep.centre;
        if (glm::length(offset) < 1e-6f) continue;
        // The angle from the start, measured the way the sweep turns. fmod keeps the sign, so a
        // negative result gets a full turn added to land in 0 to 2 pi.
        float along = direction * (std::atan2(offset.y, offset.x) - start);
        along = std::fmod(along, 2 * kPi);
        if (along < 0) along += 2 * kPi;
        // A corner at either end of the sweep is left out, because Exit already supplies that
        // point.
        if (along > 1e-5f && along < swept - 1e-5f) corners.emplace_back(along, corner);
    }
    std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [along, corner] : corners) fan.push_back(corner);
    fan.push_back(Exit(sweep.centre, start + direction * swept));
    return fan;
}

}  // namespace

std::vector<glm::vec2> FillPolygon(Image::FillMethod method, int origin, bool clockwise, float amount) {
    // Written as a negation so that NaN also gives an empty polygon.
    if (!(amount > 0)) return {};
    amount = std::min(amount, 1.0f);
    if (origin < 0 || origin > 3) origin = 0;
    switch (method) {
        case Image::FillMethod::Horizontal: {
            const float from = origin == 1 ? 1 - amount : 0;
            return {{from, 0}, {from + amount, 0}, {from + amount, 1}, {from, 1}};
        }
        case Image::FillMethod::Vertical: {
            const float from = origin == 1 ? 1 - amount : 0;
            return {{0, from}, {1, from}, {1, from + amount}, {0, from + amount}};
        }
        default:
            return RadialPolygon(RadialSweep(method, origin), clockwise, amount);
    }
}

}  // namespace arvex::platform::desktop
