#pragma once
// The mannequin's visible body: capsules and boxes, each rigidly bound to one bone, built
// in the rest pose (model space) as one skinned triangle list.
#include <glm/glm.hpp>

#include <cstdint>
#include <string_view>
#include <vector>

namespace arvex::mannequin {

struct BodyPart {
    enum class Shape { Capsule, Box };
    std::string_view bone;
    Shape shape;
    glm::dvec3 a;    // capsule: one end of its axis; box: centre (bone-local)
    glm::dvec3 b;    // capsule: other end; box: half extents
    double radius;   // capsule only
};

const std::vector<BodyPart>& BodyParts();

// Points of a part (bone-local) whose lowest one, less `lift`, is the part's lowest point
// once posed: box corners with lift 0, capsule axis ends with lift = radius.
struct SupportPoints {
    std::vector<glm::dvec3> points;
    double lift;
};
SupportPoints Support(const BodyPart& part);

struct BodyMesh {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::vector<std::uint16_t> joints;   // 4 per vertex; only the first is used
    std::vector<float> weights;          // 4 per vertex: 1, 0, 0, 0
    std::vector<std::uint16_t> indices;  // triangles, counter-clockwise seen from outside
};

BodyMesh BuildBodyMesh();

}  // namespace arvex::mannequin
