#pragma once
// A model as loaded from a glTF file: its node tree, meshes, skins and clips, as plain data.
// `ModelInstance` turns the nodes into scene objects; the desktop renderer reads meshes and skins.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/animation/AnimationClip.h"

namespace arvex::platform {

struct ModelNode {
    std::string name;  // the file's name, or "node" + index for an unnamed node
    Trs local;
    std::vector<int> children;  // file order
    int mesh = -1;
    int skin = -1;
};

struct MeshPrimitive {
    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;        // empty when the file has none
    std::vector<std::uint32_t> indices;    // triangles; filled 0..n-1 for unindexed primitives
    std::vector<glm::u16vec4> joints;      // indices into the skin's joints; empty when unskinned
    std::vector<glm::vec4> weights;
    glm::vec4 baseColor{1.0f};
};

struct MeshData {
    std::string name;
    std::vector<MeshPrimitive> primitives;
};

struct SkinData {
    std::vector<int> joints;  // node indices
    std::vector<glm::mat4> inverseBindMatrices;  // one per joint (identity when the file has none)
};

struct ModelAsset {
    std::string name;           // the asset's file name without folder and extension
    std::vector<ModelNode> nodes;
    std::vector<int> roots;     // the nodes of the file's scene, in order
    std::vector<MeshData> meshes;
    std::vector<SkinData> skins;
    // The file's clips, unnamed ones by index ("0", "1" ...). Shared by every user: copy one
    // before renaming it or changing its wrap mode.
    std::vector<std::shared_ptr<AnimationClip>> clips;
};

// Reads a .gltf or .glb file; null with the reason in `error` when it cannot be read. Files it
// refers to (buffers) are read only from inside `allowedFolder`, since a model is outside input.
std::shared_ptr<const ModelAsset> LoadGltfFile(const std::string& file, const std::string& modelName,
                                               const std::filesystem::path& allowedFolder, std::string* error);

}  // namespace arvex::platform
