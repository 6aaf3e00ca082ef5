#pragma once
// A rigid mesh that follows its object: a built-in primitive (templates name it) or any mesh set
// in code.
#include <memory>

#include "platform/render/Primitives.h"
#include "platform/render/Renderer.h"

namespace arvex::platform {

class MeshRenderer : public Renderer {
public:
    PrimitiveType primitive = PrimitiveType::None;  // drawn when no mesh was set

    // Replaces the primitive; null goes back to it.
    void SetMesh(std::shared_ptr<const MeshData> mesh);

    std::shared_ptr<const MeshData> sharedMesh() const override;
    // The mesh's box placed by the object's world matrix; a point at the object without a mesh.
    Bounds bounds() const override;

    void VisitFields(FieldVisitor& v) override;

private:
    std::shared_ptr<const MeshData> mesh_;
    // The mesh the box below was measured on, kept alive so a new mesh never reuses its address.
    mutable std::shared_ptr<const MeshData> measured_;
    mutable Bounds local_;
};

}  // namespace arvex::platform
