// arvex_effects OUT_DIR
// Writes each sample effect (EffectShapes.cpp) as OUT_DIR/<name>.glb: one node with one flat-shaded
// mesh and one material of the effect's colour, blended by its alpha. The same shapes always give
// the same bytes.
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <tiny_gltf.h>

#include "EffectShapes.h"

namespace {

using arvex::effects::EffectShape;

int AddArray(tinygltf::Model& model, const std::vector<float>& values, std::size_t count, std::vector<double> min = {},
             std::vector<double> max = {}) {
    std::vector<unsigned char>& buffer = model.buffers[0].data;
    const std::size_t offset = buffer.size();
    buffer.resize(offset + values.size() * sizeof(float));
    std::memcpy(buffer.data() + offset, values.data(), values.size() * sizeof(float));
    tinygltf::BufferView view;
    view.buffer = 0;
    view.byteOffset = offset;
    view.byteLength = values.size() * sizeof(float);
    view.target = TINYGLTF_TARGET_ARRAY_BUFFER;
    model.bufferViews.push_back(view);
    tinygltf::Accessor accessor;
    accessor.bufferView = static_cast<int>(model.bufferViews.size() - 1);
    accessor.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    accessor.type = TINYGLTF_TYPE_VEC3;
    accessor.count = count;
    accessor.minValues = std::move(min);
    accessor.maxValues = std::move(max);
    model.accessors.push_back(accessor);
    return static_cast<int>(model.accessors.size() - 1);
}

std::string EffectGlb(const EffectShape& shape) {
    const arvex::effects::Mesh mesh = arvex::effects::BuildShape(shape);
    std::vector<float> positions, normals;
    glm::vec3 low = mesh.positions.front(), high = mesh.positions.front();
    for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
        low = glm::min(low, mesh.positions[i]);
        high = glm::max(high, mesh.positions[i]);
        positions.insert(positions.end(), {mesh.positions[i].x, mesh.positions[i].y, mesh.positions[i].z});
        normals.insert(normals.end(), {mesh.normals[i].x, mesh.normals[i].y, mesh.normals[i].z});
    }
    tinygltf::Model model;
    model.asset.version = "2.0";
    model.asset.generator = "arvex_effects";
    model.buffers.emplace_back();
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = 0;
    primitive.attributes["POSITION"] = AddArray(model, positions, mesh.positions.size(), {low.x, low.y, low.z}, {high.x, high.y, high.z});
    primitive.attributes["NORMAL"] = AddArray(model, normals, mesh.normals.size());
    tinygltf::Mesh gltfMesh;
    gltfMesh.name = shape.name;
    gltfMesh.primitives.push_back(primitive);
    model.meshes.push_back(gltfMesh);

    tinygltf::Material material;
    material.name = shape.name;
    material.pbrMetallicRoughness.baseColorFactor = {shape.color.r, shape.color.g, shape.color.b, shape.color.a};
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    material.alphaMode = "BLEND";
    model.materials.push_back(material);

    tinygltf::Node node;
    node.name = shape.name;
    node.mesh = 0;
    model.nodes.push_back(node);
    tinygltf::Scene scene;
    scene.nodes = {0};
    model.scenes.push_back(scene);
    model.defaultScene = 0;

    std::ostringstream out;
    tinygltf::TinyGLTF writer;
    if (!writer.WriteGltfSceneToStream(&model, out, false, true)) return {};
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::string(argv[1]).starts_with("-")) {
        std::fprintf(stderr, "usage: arvex_effects OUT_DIR\n");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    for (const EffectShape& shape : arvex::effects::SampleEffects()) {
        const std::string bytes = EffectGlb(shape);
        std::ofstream file(out / (shape.name + ".glb"), std::ios::binary | std::ios::trunc);
        file << bytes;
        if (bytes.empty() || !file) {
            std::fprintf(stderr, "arvex_effects: cannot write %s\n", (out / (shape.name + ".glb")).string().c_str());
            return 1;
        }
    }
    return 0;
}
