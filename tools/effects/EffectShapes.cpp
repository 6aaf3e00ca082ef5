/*
 * Turns a few numbers per effect into a plain triangle list without indices. BuildShape lays down
 * the core and then a ring of spikes; both end in AddTriangle, which appends three positions and
 * three normals, so the two arrays stay equal in length. hit-spark, with 10 spikes, comes to 8 +
 * 10 * 4 = 48 triangles, or 144 vertices.
 */
#include "EffectShapes.h"

#include <cmath>

namespace arvex::effects {
namespace {

constexpr float kTwoPi = 6.2831853f;

// The normal follows the right-hand rule over a, b, c, so callers pass corners counter-clockwise
// as seen from outside. A triangle without area has no direction to normalise and gets +z instead
// of NaNs.
void AddTriangle(Mesh& mesh, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
    const glm::vec3 cross = glm::cross(b - a, c - a);
    const float length = glm::length(cross);
    const glm::vec3 normal = length > 0 ? cross / length : glm::vec3(0, 0, 1);
    for (const glm::vec3& p : {a, b, c}) {
        mesh.positions.push_back(p);
        mesh.normals.push_back(normal);
    }
}

// Four faces from a small square round `base` to the tip, wound outward.
void AddSpike(Mesh& mesh, glm::vec3 base, glm::vec3 tip, float width) {
    const glm::vec3 along = glm::normalize(tip - base);
    // The helper must not run parallel to the spike, or the cross product below vanishes; x takes
    // over once the direction's z reaches 0.9.
    const glm::vec3 helper = std::abs(along.z) < 0.9f ? glm::vec3(0, 0, 1) : glm::vec3(1, 0, 0);
    const glm::vec3 side = glm::normalize(glm::cross(along, helper)) * width;
    const glm::vec3 up = glm::normalize(glm::cross(side, along)) * width;
    const glm::vec3 corners[4] = {base + side, base + up, base - side, base - up};
    // Seen from the tip the corners run clockwise, so each pair is swapped to face outward.
    for (int i = 0; i < 4; ++i) AddTriangle(mesh, corners[(i + 1) % 4], corners[i], tip);
}

// An octahedron: the smallest core that still catches the light on every side.
void AddCore(Mesh& mesh, float r) {
    const glm::vec3 axes[6] = {{r, 0, 0}, {0, r, 0}, {-r, 0, 0}, {0, -r, 0}, {0, 0, r}, {0, 0, -r}};
    for (int i = 0; i < 4; ++i) {
        AddTriangle(mesh, axes[i], axes[(i + 1) % 4], axes[4]);
        AddTriangle(mesh, axes[(i + 1) % 4], axes[i], axes[5]);
    }
}

}  // namespace

const std::vector<EffectShape>& SampleEffects() {
    static const std::vector<EffectShape> effects = {
        {"hit-spark", {1.0f, 0.85f, 0.35f, 0.95f}, 10, 0.7f, 0.07f, 0.16f},
        {"spark-impact", {1.0f, 0.95f, 0.6f, 0.9f}, 14, 0.95f, 0.09f, 0.3f},
        {"ember-shot", {1.0f, 0.5f, 0.1f, 0.95f}, 9, 0.8f, 0.14f, 0.45f},
        {"spark-toss", {0.6f, 0.9f, 1.0f, 0.95f}, 8, 0.55f, 0.08f, 0.28f},
        {"storm-flare", {0.55f, 0.85f, 1.0f, 0.8f}, 16, 1.05f, 0.06f, 0.25f},
    };
    return effects;
}

Mesh BuildShape(const EffectShape& shape) {
    Mesh mesh;
    AddCore(mesh, shape.coreRadius);
    // An odd count, such as ember-shot's 9, puts two long spikes side by side: the last (8) and
    // the first (0).
    for (int i = 0; i < shape.spikes; ++i) {
        const float angle = kTwoPi * static_cast<float>(i) / static_cast<float>(shape.spikes);
        const float tilt = i % 2 == 0 ? 0.35f : -0.35f;  // toward the camera and away, in turn
        const glm::vec3 direction = glm::normalize(glm::vec3(std::cos(angle), std::sin(angle), tilt));
        const float length = shape.spikeLength * (i % 2 == 0 ? 1.0f : 2.0f / 3.0f);
        AddSpike(mesh, direction * shape.coreRadius * 0.5f, direction * length, shape.spikeWidth);
    }
    return mesh;
}

}  // namespace arvex::effects
