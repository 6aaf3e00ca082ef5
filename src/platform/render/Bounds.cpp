/*
 * Boxes a transformed box again along the world axes; under a rotation the result can be larger
 * than the shape inside it.
 */
#include "platform/render/Bounds.h"

namespace arvex::platform {

Bounds TransformBounds(const Bounds& local, const glm::mat4& matrix) {
    Bounds world = Bounds::At(glm::vec3(matrix * glm::vec4(local.min, 1)));
    // Each bit picks max on one axis: corner 5 takes max x, min y, max z.
    for (int corner = 1; corner < 8; ++corner) {
        const glm::vec3 point((corner & 1) ? local.max.x : local.min.x, (corner & 2) ? local.max.y : local.min.y,
                              (corner & 4) ? local.max.z : local.min.z);
        world.Encapsulate(glm::vec3(matrix * glm::vec4(point, 1)));
    }
    return world;
}

}  // namespace arvex::platform
