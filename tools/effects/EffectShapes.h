#pragma once
// The effects' shapes: bursts of thin spikes round a small faceted core, in the x-y plane the
// fight camera looks at, tilted a little toward it and away so they read from any side. Faces are
// flat-shaded (each triangle has its own vertices) and every size is in world units, well inside a
// fighter's torso (its collider is 1.1 units in radius).
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace arvex::effects {

struct EffectShape {
    std::string name;           // the file is <name>.glb
    glm::vec4 color;            // straight alpha, below 1 so the burst never hides a fighter
    int spikes = 8;
    float spikeLength = 0.6f;   // the longer spikes; every other one is two thirds of it
    float spikeWidth = 0.08f;   // half-width of a spike's base
    float coreRadius = 0.15f;
};

struct Mesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
};

const std::vector<EffectShape>& SampleEffects();
Mesh BuildShape(const EffectShape& shape);

}  // namespace arvex::effects
