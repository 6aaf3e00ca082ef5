#pragma once
// An axis-aligned box in world space: what a renderer covers (hit boxes follow it).
#include <glm/glm.hpp>

namespace arvex::platform {

struct Bounds {
    glm::vec3 min{0, 0, 0};
    glm::vec3 max{0, 0, 0};

    // A box of no size at a point, to grow from.
    static Bounds At(const glm::vec3& point) { return {point, point}; }

    glm::vec3 center() const { return (min + max) * 0.5f; }
    glm::vec3 size() const { return max - min; }
    glm::vec3 extents() const { return (max - min) * 0.5f; }

    void Encapsulate(const glm::vec3& point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min);
        Encapsulate(other.max);
    }
};

// The box around `local` once it is placed by `matrix` (its eight corners, transformed).
Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix);

}  // namespace arvex::platform
