/*
 * Interpolation and rotation helpers over glm that give a defined result for degenerate input such
 * as zero vectors. Interpolation goes through Clamp01, so factors outside the range stop at the
 * ends. Rotations are built from axes in degrees, and EulerAngles takes them apart in the same y,
 * x, z order that Euler multiplies them in; the two must change together.
 */
#include "platform/Math.h"

#include <algorithm>
#include <cmath>

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/euler_angles.hpp>
#include <glm/gtx/quaternion.hpp>

namespace arvex::platform {
namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input: 725 gives 5, while -30 stays -30 and needs the added turn
    // to become 330.
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // fmod of a tiny negative value rounds back up to 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}
}  // namespace

// NaN is caught first because clamp's comparisons are all false for it and would let it through.
float Clamp01(float t) { return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, 1.0f); }
float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t) { return a + (b - a) * Clamp01(t); }
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t) { return a + (b - a) * Clamp01(t); }
Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * Clamp01(t); }

glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t) {
    t = Clamp01(t);
    // q and -q are the same rotation, so a negative dot means the blend would go the long way
    // round; flipping one end avoids that.
    glm::quat target = glm::dot(a, b) < 0 ? -b : b;
    // A straight blend cuts inside the unit sphere: halfway between rotations 90 degrees apart it
    // is only about 0.92 long.
    return glm::normalize(a * (1 - t) + target * t);
}

glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t) { return glm::normalize(glm::slerp(a, b, Clamp01(t))); }

glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t) {
    t = Clamp01(t);
    const float la = glm::length(a), lb = glm::length(b);
    // A zero vector has no direction to turn from or to, so the blend is a straight line.
    if (la <= 1e-12f || lb <= 1e-12f) return Lerp(a, b, t);
    const glm::quat turn = glm::rotation(a / la, b / lb);
    // Direction and length are blended apart: lengths 1 and 3 at t = 0.5 give length 2, halfway
    // along the arc.
    return glm::slerp(glm::quat(1, 0, 0, 0), turn, t) * (a / la) * (la + (lb - la) * t);
}

float Angle(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths <= 1e-12f || !std::isfinite(lengths)) return 0.0f;
    // Rounding can push the cosine just past 1, where acos returns NaN.
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f)));
}

void OrthoNormalize(glm::vec3& normal, glm::vec3& tangent) {
    const float length = glm::length(normal);
    normal = length > 1e-12f ? normal / length : glm::vec3(0, 0, 1);
    // The dot product measures the part along the normal only once the normal has unit length, so
    // this follows the division. Normal (0, 2, 0) and tangent (1, 1, 0) become (0, 1, 0) and (1,
    // 0, 0).
    tangent -= normal * glm::dot(normal, tangent);
    const float tangentLength = glm::length(tangent);
    if (tangentLength > 1e-12f) {
        tangent /= tangentLength;
        return;
    }
    // A tangent along the normal: any perpendicular keeps the frame defined.
    tangent = glm::normalize(glm::cross(normal, std::abs(normal.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0)));
}

glm::quat AngleAxis(float degrees, const glm::vec3& axis) {
    float length = glm::length(axis);
    if (length <= 0 || !std::isfinite(length)) return glm::quat(1, 0, 0, 0);
    return glm::angleAxis(glm::radians(degrees), axis / length);
}

glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up) {
    float length = glm::length(forward);
    if (length <= 1e-12f || !std::isfinite(length)) return glm::quat(1, 0, 0, 0);
    glm::vec3 z = forward / length;
    // The operand order keeps the frame right-way round: up (0, 1, 0) and z (0, 0, 1) give x (1,
    // 0, 0). Swapped, x would point left and the matrix would be a mirror image, not a rotation.
    glm::vec3 x = glm::cross(up, z);
    if (glm::length(x) <= 1e-6f) {
        // Looking straight along `up`: any right-angle axis keeps the rotation defined.
        x = glm::cross(std::abs(z.y) < 0.99f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0), z);
    }
    x = glm::normalize(x);
    glm::vec3 y = glm::cross(z, x);
    return glm::normalize(glm::quat_cast(glm::mat3(x, y, z)));
}

glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to) {
    float a = glm::length(from), b = glm::length(to);
    if (a <= 1e-12f || b <= 1e-12f) return glm::quat(1, 0, 0, 0);
    return glm::normalize(glm::rotation(from / a, to / b));
}

glm::quat Inverse(const glm::quat& q) { return glm::inverse(q); }

glm::quat Euler(float x, float y, float z) {
    // The rightmost factor applies first, hence z, then x, then y.
    return AngleAxis(y, {0, 1, 0}) * AngleAxis(x, {1, 0, 0}) * AngleAxis(z, {0, 0, 1});
}
glm::quat Euler(const glm::vec3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }

glm::vec3 EulerAngles(const glm::quat& q) {
    float y = 0, x = 0, z = 0;
    // The x angle comes out between -90 and 90 degrees before wrapping, so the angles can differ
    // from those given to Euler: (120, 0, 0) returns as about (60, 180, 180), the same rotation.
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// The dot is the cosine of half the angle between the two, so the tolerance is about 0.16 degrees.
bool RotationsEqual(const glm::quat& a, const glm::quat& b) { return std::abs(glm::dot(a, b)) >= 1.0f - 1e-6f; }

}  // namespace arvex::platform
