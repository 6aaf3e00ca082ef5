/*
 * Turns a fixed table of boxes and capsules into one skinned triangle mesh, and gives the points
 * from which a part's lowest point can be found. For each part the builder is set to a bone and
 * its rest position, then the shape code adds vertices and joins them by the indices it gets back.
 * The builder writes straight into the mesh it was given, so that mesh must outlive it. Indices
 * are 16 bits wide, which limits the whole mesh, not one part, to 65,536 vertices.
 */
#include "BodyMesh.h"

#include "Skeleton.h"

#include <cmath>
#include <numbers>

namespace arvex::mannequin {

namespace {

using Shape = BodyPart::Shape;

// Twelve sides and four rings per cap read as round at fighting distance and keep the
// file small.
constexpr int kCapsuleSides = 12;
constexpr int kCapRings = 4;

class MeshBuilder {
public:
    explicit MeshBuilder(BodyMesh& mesh) : mesh_(mesh) {}

    // Must run before a part's first vertex: bone and origin stay in force until the next call, so
    // a missed call would bind the part to the previous bone.
    void BeginPart(int bone, glm::dvec3 bonePosition) {
        bone_ = static_cast<std::uint16_t>(bone);
        origin_ = bonePosition;
    }

    // Appends to four arrays in step, so one index is right for all of them; joints and weights
    // grow by four entries where positions and normals grow by one. The normal may have any length
    // but zero, since it is normalised here.
    std::uint16_t Vertex(glm::dvec3 local, glm::dvec3 normal) {
        mesh_.positions.emplace_back(origin_ + local);
        mesh_.normals.emplace_back(glm::normalize(normal));
        mesh_.joints.insert(mesh_.joints.end(), {bone_, 0, 0, 0});
        mesh_.weights.insert(mesh_.weights.end(), {1.0f, 0.0f, 0.0f, 0.0f});
        return static_cast<std::uint16_t>(mesh_.positions.size() - 1);
    }

    // Winding follows the vertex normals, so callers need not track orientation.
    void Triangle(std::uint16_t i0, std::uint16_t i1, std::uint16_t i2) {
        const glm::dvec3 p0 = mesh_.positions[i0], p1 = mesh_.positions[i1], p2 = mesh_.positions[i2];
        const glm::dvec3 outward = glm::dvec3(mesh_.normals[i0]) + glm::dvec3(mesh_.normals[i1]) +
                                   glm::dvec3(mesh_.normals[i2]);
        // The cross product points to the side from which p0, p1, p2 run counter-clockwise. If
        // that goes against the summed normals, swapping two corners turns the triangle over.
        if (glm::dot(glm::cross(p1 - p0, p2 - p0), outward) < 0.0) std::swap(i1, i2);
        mesh_.indices.insert(mesh_.indices.end(), {i0, i1, i2});
    }

    // Corners must follow the outline, since the quad is split along i0 to i2; a crossed order
    // would give overlapping triangles.
    void Quad(std::uint16_t i0, std::uint16_t i1, std::uint16_t i2, std::uint16_t i3) {
        Triangle(i0, i1, i2);
        Triangle(i0, i2, i3);
    }

private:
    BodyMesh& mesh_;
    std::uint16_t bone_ = 0;
    glm::dvec3 origin_{0.0};
};

// Each face gets its own four corners, 24 vertices in all, because a corner shared by three faces
// could hold only one normal and the edges would shade as if rounded.
void AddBox(MeshBuilder& builder, glm::dvec3 centre, glm::dvec3 half) {
    for (int axis = 0; axis < 3; ++axis) {
        for (double side : {-1.0, 1.0}) {
            glm::dvec3 normal{0.0};
            normal[axis] = side;
            // The other two axes in cyclic order: for axis 1 (y), u is 2 (z) and v is 0 (x).
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            std::uint16_t corner[4];
            // The sign pairs walk round the face, (-,-), (+,-), (+,+), (-,+), which is the order
            // Quad needs.
            const double us[4] = {-1, 1, 1, -1}, vs[4] = {-1, -1, 1, 1};
            for (int k = 0; k < 4; ++k) {
                glm::dvec3 p = centre;
                p[axis] += side * half[axis];
                p[u] += us[k] * half[u];
                p[v] += vs[k] * half[v];
                corner[k] = builder.Vertex(p, normal);
            }
            builder.Quad(corner[0], corner[1], corner[2], corner[3]);
        }
    }
}

void AddCapsule(MeshBuilder& builder, glm::dvec3 a, glm::dvec3 b, double radius) {
    const glm::dvec3 axis = glm::normalize(b - a);
    // A helper nearly parallel to the axis would make the cross product almost zero. A limb along
    // y takes the x helper: axis (0, -1, 0) gives side1 (0, 0, 1) and side2 (-1, 0, 0).
    const glm::dvec3 helper = std::abs(axis.y) < 0.9 ? glm::dvec3(0, 1, 0) : glm::dvec3(1, 0, 0);
    const glm::dvec3 side1 = glm::normalize(glm::cross(axis, helper));
    const glm::dvec3 side2 = glm::cross(axis, side1);

    // Rings from b's pole to a's pole; the two equators are where the cylinder runs.
    std::vector<std::vector<std::uint16_t>> rings;
    const std::uint16_t topPole = builder.Vertex(b + axis * radius, axis);
    for (int cap = 0; cap < 2; ++cap) {
        const glm::dvec3 centre = cap == 0 ? b : a;
        for (int ring = 0; ring < kCapRings; ++ring) {
            const int step = cap == 0 ? ring + 1 : ring;
            const double latitude = std::numbers::pi / 2 * (1.0 - static_cast<double>(step) / kCapRings) *
                                    (cap == 0 ? 1.0 : -1.0);
            std::vector<std::uint16_t> vertices;
            for (int s = 0; s < kCapsuleSides; ++s) {
                const double angle = 2 * std::numbers::pi * s / kCapsuleSides;
                const glm::dvec3 around = side1 * std::cos(angle) + side2 * std::sin(angle);
                const glm::dvec3 normal = around * std::cos(latitude) + axis * std::sin(latitude);
                vertices.push_back(builder.Vertex(centre + normal * radius, normal));
            }
            rings.push_back(std::move(vertices));
        }
    }
    const std::uint16_t bottomPole = builder.Vertex(a - axis * radius, -axis);

    for (int s = 0; s < kCapsuleSides; ++s) {
        // Wraps from side 11 to side 0, which closes the ring without doubled vertices.
        const int next = (s + 1) % kCapsuleSides;
        builder.Triangle(topPole, rings.front()[s], rings.front()[next]);
        for (size_t r = 0; r + 1 < rings.size(); ++r) {
            builder.Quad(rings[r][s], rings[r + 1][s], rings[r + 1][next], rings[r][next]);
        }
        builder.Triangle(bottomPole, rings.back()[next], rings.back()[s]);
    }
}

}  // namespace

// Built on the first call and shared afterwards. Bone names must be ones BoneIndex knows; two
// parts may name the same bone, as the head does.
const std::vector<BodyPart>& BodyParts() {
    static const std::vector<BodyPart> parts{
        {"hips", Shape::Box, {0.0, 0.0, 0.0}, {0.16, 0.09, 0.10}, 0.0},
        {"spine", Shape::Box, {0.0, 0.09, 0.0}, {0.14, 0.09, 0.09}, 0.0},
        {"chest", Shape::Box, {0.0, 0.10, 0.01}, {0.16, 0.11, 0.11}, 0.0},
        {"neck", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, 0.08, 0.0}, 0.05},
        {"head", Shape::Capsule, {0.0, 0.10, 0.0}, {0.0, 0.14, 0.0}, 0.11},
        // A visor shows which way the head faces.
        {"head", Shape::Box, {0.0, 0.14, 0.10}, {0.06, 0.02, 0.03}, 0.0},
        {"leftUpperArm", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, -0.28, 0.0}, 0.055},
        {"leftForearm", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, -0.26, 0.0}, 0.045},
        {"leftHand", Shape::Box, {0.0, -0.08, 0.0}, {0.035, 0.08, 0.05}, 0.0},
        {"rightUpperArm", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, -0.28, 0.0}, 0.055},
        {"rightForearm", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, -0.26, 0.0}, 0.045},
        {"rightHand", Shape::Box, {0.0, -0.08, 0.0}, {0.035, 0.08, 0.05}, 0.0},
        {"leftThigh", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, -0.44, 0.0}, 0.075},
        {"leftShin", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, -0.42, 0.0}, 0.06},
        {"leftFoot", Shape::Box, {0.0, -0.045, 0.05}, {0.05, 0.035, 0.12}, 0.0},
        {"rightThigh", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, -0.44, 0.0}, 0.075},
        {"rightShin", Shape::Capsule, {0.0, 0.0, 0.0}, {0.0, -0.42, 0.0}, 0.06},
        {"rightFoot", Shape::Box, {0.0, -0.045, 0.05}, {0.05, 0.035, 0.12}, 0.0},
    };
    return parts;
}

SupportPoints Support(const BodyPart& part) {
    if (part.shape == Shape::Capsule) return {{part.a, part.b}, part.radius};
    SupportPoints support{{}, 0.0};
    for (double x : {-1.0, 1.0})
        for (double y : {-1.0, 1.0})
            for (double z : {-1.0, 1.0}) support.points.push_back(part.a + part.b * glm::dvec3(x, y, z));
    return support;
}

BodyMesh BuildBodyMesh() {
    BodyMesh mesh;
    MeshBuilder builder(mesh);
    for (const BodyPart& part : BodyParts()) {
        const int bone = BoneIndex(part.bone).value();
        // Only the rest position is added, with no rotation, which matches the translation-only
        // inverse bind matrices of the glTF skin.
        builder.BeginPart(bone, RestPosition(bone));
        if (part.shape == Shape::Capsule) {
            AddCapsule(builder, part.a, part.b, part.radius);
        } else {
            AddBox(builder, part.a, part.b);
        }
    }
    return mesh;
}

}  // namespace arvex::mannequin
