#pragma once
// Vector and rotation helpers. Axes: x right, y up, z forward; angles in degrees; Euler angles
// apply z, then x, then y. Interpolation factors are clamped to [0, 1]. A * B applies B first.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Color.h"

namespace arvex::platform {

float Clamp01(float t);
float Lerp(float a, float b, float t);
glm::vec2 Lerp(const glm::vec2& a, const glm::vec2& b, float t);
glm::vec3 Lerp(const glm::vec3& a, const glm::vec3& b, float t);
Color Lerp(const Color& a, const Color& b, float t);
// Normalised linear blend along the shorter arc.
glm::quat Lerp(const glm::quat& a, const glm::quat& b, float t);
glm::quat Slerp(const glm::quat& a, const glm::quat& b, float t);
// Directions turned along the arc between them, lengths blended linearly.
glm::vec3 Slerp(const glm::vec3& a, const glm::vec3& b, float t);
// The unsigned angle between two directions, in degrees; 0 when either is zero.
float Angle(const glm::vec3& a, const glm::vec3& b);
// `normal` normalised, then `tangent` made perpendicular to it and normalised.
void OrthoNormalize(glm::vec3& normal, glm::vec3& tangent);

glm::quat AngleAxis(float degrees, const glm::vec3& axis);
// +z along `forward`, +y as close to `up` as it can be; identity for a zero forward.
glm::quat LookRotation(const glm::vec3& forward, const glm::vec3& up = {0, 1, 0});
glm::quat FromToRotation(const glm::vec3& from, const glm::vec3& to);
glm::quat Inverse(const glm::quat& q);
glm::quat Euler(float x, float y, float z);
glm::quat Euler(const glm::vec3& degrees);
// Degrees in [0, 360) such that Euler(EulerAngles(q)) == q.
glm::vec3 EulerAngles(const glm::quat& q);

// The same rotation when |dot| >= 1 - 1e-6 (q and -q are one rotation).
bool RotationsEqual(const glm::quat& a, const glm::quat& b);

}  // namespace arvex::platform
