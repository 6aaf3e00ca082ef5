#pragma once
// Something drawn: a mesh with one material per part, switched by `enabled`. Its world bounds are
// known headless too, since hit boxes and projectiles follow them.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/render/Bounds.h"
#include "platform/render/Material.h"

namespace arvex::platform {

struct MeshData;

class Renderer : public Component {
public:
    // Part i of the mesh uses materials[i]; parts beyond the list use the last one.
    std::vector<Material> materials{Material{}};

    // The first material; a default one is made when there is none.
    Material& material();

    // The world-space box around what is drawn.
    virtual Bounds bounds() const = 0;
    // Null when there is nothing to draw.
    virtual std::shared_ptr<const MeshData> sharedMesh() const = 0;

    // One material per part of `mesh`, coloured as the file authored it.
    void UseMeshColors(const MeshData& mesh);

    void VisitFields(FieldVisitor& v) override;
};

// Registers the renderer classes templates name ("MeshRenderer"). Calling again is harmless.
void RegisterRendererTypes();

}  // namespace arvex::platform
