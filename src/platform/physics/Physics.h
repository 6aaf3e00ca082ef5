#pragma once
// Ray casts against colliders on named layers. There are no rigid bodies: the game moves its
// fighters itself and asks the physics only whether a ray meets something (the ground test).
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

namespace arvex::platform {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;  // null for the world's own floor
    glm::vec3 point{};
    float distance = 0;
};

class Physics {
public:
    static constexpr int kMaxLayers = 32;

    // -1 when no layer has that name (exact, case-sensitive).
    static int LayerIndex(std::string_view name);
    static std::string LayerName(int index);  // empty when out of range or unnamed
    // Layers by index; names past the list are unnamed. ResetLayers (part of Engine::Reset) brings
    // back the defaults ("Default" 0, "Ground" 1, "UI" 2).
    static void SetLayerNames(std::vector<std::string> names);
    static void ResetLayers();

    // Every hit along the ray within maxDistance (a hit at exactly maxDistance counts) on a layer
    // of `layerMask`, nearest first. A zero direction meets nothing.
    static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                              int layerMask);
};

}  // namespace arvex::platform
