#pragma once
// Draws the 3D scene from the main camera: every active, enabled renderer lit by the enabled
// directional lights, skinned meshes posed by their bones, and a soft dark blob on the ground
// under each skinned model so fighters stand on the stage rather than float over it.
#include <string>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/MeshCache.h"

namespace arvex::platform {
class Shader;
}

namespace arvex::platform::desktop {

class SceneRenderer {
public:
    SceneRenderer() = default;
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    // Needs the GL context current; installs shader warm-up. False with the driver's reason.
    bool Open(std::string* error);
    // Call while the context still exists.
    void Close();

    // Into the current framebuffer, already cleared; nothing without an enabled main camera.
    void Draw(int width, int height);
    // Compiles the program of `shader` now if it is not yet.
    void Prepare(const Shader& shader);

private:
    GlProgram& ProgramFor(const Shader* shader);

    GlProgram perPixel_;
    GlProgram perVertex_;
    GlProgram blob_;
    unsigned blobArray_ = 0;
    unsigned blobBuffer_ = 0;
    MeshCache meshes_;
    bool open_ = false;
    bool warnedJoints_ = false;
};

}  // namespace arvex::platform::desktop
