/*
 * Keeps a renderer's list of materials in step with its mesh and makes sure there is one to hand
 * out when asked.
 */
#include "platform/render/Renderer.h"

#include "platform/TypeRegistry.h"
#include "platform/animation/ModelAsset.h"
#include "platform/render/MeshRenderer.h"

namespace arvex::platform {

Material& Renderer::material() {
    // The reference returned points into the vector, so it lasts only until the list is next
    // rebuilt or grows.
    if (materials.empty()) materials.emplace_back();
    return materials.front();
}

void Renderer::UseMeshColors(const MeshData& mesh) {
    // Earlier tints and shaders are dropped: each part starts from a default material, in the
    // order of the mesh's parts.
    materials.clear();
    for (const MeshPrimitive& part : mesh.primitives) {
        Material material;
        material.color = {part.baseColor.r, part.baseColor.g, part.baseColor.b, part.baseColor.a};
        materials.push_back(material);
    }
    if (materials.empty()) materials.emplace_back();
}

void Renderer::VisitFields(FieldVisitor& v) {
    v("enabled", enabled);
    v("materials", materials);
}

void RegisterRendererTypes() { TypeRegistry::Register<MeshRenderer>("MeshRenderer"); }

}  // namespace arvex::platform
