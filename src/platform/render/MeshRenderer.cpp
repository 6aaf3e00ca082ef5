/*
 * Chooses between a mesh set in code and the built-in primitive, and derives the world box from
 * that choice.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/SceneObject.h"
#include "platform/render/SkinBounds.h"

namespace arvex::platform {

void MeshRenderer::SetMesh(std::shared_ptr<const MeshData> mesh) { mesh_ = std::move(mesh); }

std::shared_ptr<const MeshData> MeshRenderer::sharedMesh() const { return mesh_ ? mesh_ : Primitives::Of(primitive); }

Bounds MeshRenderer::bounds() const {
    const auto current = sharedMesh();
    if (!current) return Bounds::At(transform()->position());
    // Measuring is repeated only when the mesh changes, also through `primitive`; the placing
    // below runs on each call, since the object may have moved.
    if (current != measured_) {
        local_ = LocalBounds(*current);
        measured_ = current;
    }
    return TransformBounds(local_, transform()->localToWorldMatrix());
}

void MeshRenderer::VisitFields(FieldVisitor& v) {
    Renderer::VisitFields(v);
    v("primitive", primitive);
}

}  // namespace arvex::platform
