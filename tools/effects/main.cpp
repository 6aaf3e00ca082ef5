// arvex_effects OUT_DIR
// Writes each sample effect (EffectShapes.cpp) as OUT_DIR/<name>.glb: one node with one flat-shaded
// mesh and one material of the effect's colour, blended by its alpha. The same shapes always give
// the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "EffectShapes.h"
#include "GltfBuilder.h"

namespace {

using arvex::effects::EffectShape;

// Builds a model for one effect. The literal 0s for material, mesh and node hold because each call
// starts a fresh builder and adds exactly one of each. The primitive has no index accessor, so
// every three vertices in a row make one triangle, in the order BuildShape wrote them.
std::string EffectGlb(const EffectShape& shape) {
    const arvex::effects::Mesh mesh = arvex::effects::BuildShape(shape);
    arvex::gltf::GltfBuilder builder("arvex_effects");
    tinygltf::Model& model = builder.model;
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    primitive.material = 0;
    primitive.attributes["POSITION"] = builder.AddVertexVec3s(mesh.positions, true);
    primitive.attributes["NORMAL"] = builder.AddVertexVec3s(mesh.normals, false);
    tinygltf::Mesh gltfMesh;
    gltfMesh.name = shape.name;
    gltfMesh.primitives.push_back(primitive);
    model.meshes.push_back(gltfMesh);

    tinygltf::Material material;
    material.name = shape.name;
    material.pbrMetallicRoughness.baseColorFactor = {shape.color.r, shape.color.g, shape.color.b, shape.color.a};
    // glTF reads a missing metallic factor as 1, fully metal, so a plain coloured surface has to
    // say 0.
    material.pbrMetallicRoughness.metallicFactor = 0.0;
    // Without this the mode defaults to OPAQUE and the colour's alpha is ignored.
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

    return builder.Glb();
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
        // An empty result means serialising failed, even though the stream itself may be fine. The
        // first failure ends the run with 1: files already written stay, and later effects are not
        // attempted.
        if (bytes.empty() || !file) {
            std::fprintf(stderr, "arvex_effects: cannot write %s\n", (out / (shape.name + ".glb")).string().c_str());
            return 1;
        }
    }
    return 0;
}
