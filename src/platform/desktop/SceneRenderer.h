#pragma once
// Draws the 3D scene from the main camera: every active, enabled renderer lit by the enabled
// directional lights, skinned meshes posed by their bones, and a soft dark blob on the ground
// under each skinned model so fighters stand on the stage rather than float over it.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/MeshCache.h"

namespace arvex::platform {
class Renderer;
class Transform;
class Shader;
struct Bounds;
}  // namespace arvex::platform

namespace arvex::platform::desktop {

// A lit mesh program and where its uniforms sit, looked up once when it is built.
struct MeshProgram {
    GlProgram program;
    int viewProjection = -1, model = -1, normalMatrix = -1, joints = -1, color = -1;
    int ambient = -1, lightCount = -1, lightDirections = -1, lightColors = -1;
    void Locate();
};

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
    struct View {
        glm::mat4 viewProjection{1.0f};
        glm::mat4 view{1.0f};
    };
    static constexpr int kMaxLights = 4;
    struct Lights {
        int count = 0;
        std::array<glm::vec3, kMaxLights> directions{};
        std::array<glm::vec3, kMaxLights> colors{};
    };

    static View ViewFrom(const Transform& camera, float fieldOfView, int width, int height);
    static Lights GatherLights();
    // Null when no mesh program could be built.
    const MeshProgram* ProgramFor(const Shader* shader);
    // Skinned renderers add their bounds to `grounded`, for the ground shadows.
    void DrawRenderer(const Renderer& renderer, const View& view, const Lights& lights, std::vector<Bounds>* grounded);
    void DrawGroundShadows(const View& view, const std::vector<Bounds>& grounded);

    MeshProgram perPixel_;
    MeshProgram perVertex_;
    GlProgram blob_;
    unsigned blobArray_ = 0;
    unsigned blobBuffer_ = 0;
    MeshCache meshes_;
    bool open_ = false;
    bool warnedJoints_ = false;
};

}  // namespace arvex::platform::desktop
