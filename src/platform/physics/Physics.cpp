#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/SceneObject.h"
#include "platform/physics/Collider.h"

namespace arvex::platform {

namespace {

std::vector<std::string> DefaultLayers() { return {"Default", "Ground", "UI"}; }

std::vector<std::string>& Layers() {
    static std::vector<std::string> layers = DefaultLayers();
    return layers;
}

bool OnMask(int layer, int layerMask) {
    return layer >= 0 && layer < Physics::kMaxLayers && (static_cast<unsigned>(layerMask) >> layer & 1u) != 0;
}

// Every stage stands on the plane y = 0, so the world carries that floor on the "Ground" layer
// itself: a stage needs no collider of its own to be walked on.
std::optional<float> FloorDistance(const glm::vec3& origin, const glm::vec3& unitDirection) {
    if (unitDirection.y == 0) return std::nullopt;
    const float t = -origin.y / unitDirection.y;
    if (!(t >= 0)) return std::nullopt;
    return t;
}

}  // namespace

int Physics::LayerIndex(std::string_view name) {
    const auto& layers = Layers();
    for (std::size_t i = 0; i < layers.size() && i < kMaxLayers; ++i)
        if (!name.empty() && layers[i] == name) return static_cast<int>(i);
    return -1;
}

std::string Physics::LayerName(int index) {
    const auto& layers = Layers();
    return index >= 0 && index < static_cast<int>(layers.size()) ? layers[index] : std::string();
}

void Physics::SetLayerNames(std::vector<std::string> names) { Layers() = std::move(names); }
void Physics::ResetLayers() { Layers() = DefaultLayers(); }

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask) {
    std::vector<RaycastHit> hits;
    const float length = glm::length(direction);
    if (!(length > 0) || !std::isfinite(length) || !(maxDistance >= 0)) return hits;
    const glm::vec3 unit = direction / length;
    // Nearest first; of equal distances, the first met first. A ray meets a hit or two, so each is
    // put in its place as it comes.
    const auto keep = [&](Collider* collider, std::optional<float> distance) {
        if (!distance || !(*distance <= maxDistance)) return;
        const auto after = std::upper_bound(hits.begin(), hits.end(), *distance,
                                            [](float d, const RaycastHit& hit) { return d < hit.distance; });
        hits.insert(after, {collider, origin + unit * *distance, *distance});
    };
    if (OnMask(LayerIndex("Ground"), layerMask)) keep(nullptr, FloorDistance(origin, unit));
    Collider::ForEachLive([&](Collider& collider) {
        if (OnMask(collider.gameObject()->layer, layerMask)) keep(&collider, collider.Intersect(origin, unit));
    });
    return hits;
}

}  // namespace arvex::platform
