/*
 * Draws the scene's meshes as the main camera sees them, then blends soft shadows onto the ground
 * below the skinned ones. Open builds the shadow's program and square and registers Prepare as the
 * shader warm-up; the mesh programs are built by that warm-up or on first use. Draw works out the
 * view and lights once and passes them to DrawRenderer for each renderer, which also collects the
 * bounds that DrawGroundShadows needs afterwards. Draw does nothing until Open has succeeded, and
 * Close undoes Open while the GL context is still current.
 */
#include "platform/desktop/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/animation/Model.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Renderer.h"

namespace arvex::platform::desktop {
namespace {

// Must match the size of u_joints in the vertex shader, which is written there as a plain number.
constexpr int kMaxJoints = 48;  // fits the smallest vertex uniform budget GL 3.3 and GLES 3.0 promise
constexpr float kNearPlane = 0.1f;
constexpr float kFarPlane = 500.0f;
constexpr glm::vec3 kAmbient{0.32f, 0.33f, 0.36f};

// Lighting is done in world space, so only the camera's view sees OpenGL's axes.
constexpr const char* kMeshVertex = R"(
precision highp float;
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 a_joints;
layout(location = 3) in vec4 a_weights;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProjection;
uniform mat4 u_joints[48];
uniform vec4 u_color;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec3 u_lightDirections[4];
uniform vec3 u_lightColors[4];
out vec3 v_normal;
out vec4 v_color;

vec3 Lit(vec3 normal) {
    vec3 light = u_ambient;
    for (int i = 0; i < u_lightCount; ++i) light += u_lightColors[i] * max(dot(normal, -u_lightDirections[i]), 0.0);
    return light;
}

void main() {
    mat4 skin = a_weights.x * u_joints[int(a_joints.x)] + a_weights.y * u_joints[int(a_joints.y)]
              + a_weights.z * u_joints[int(a_joints.z)] + a_weights.w * u_joints[int(a_joints.w)];
    v_normal = normalize(u_normalMatrix * (mat3(skin) * a_normal));
    gl_Position = u_viewProjection * (u_model * (skin * vec4(a_position, 1.0)));
#ifdef VERTEX_LIT
    v_color = vec4(u_color.rgb * Lit(v_normal), u_color.a);
#else
    v_color = u_color;
#endif
}
)";

// With VERTEX_LIT the colour arrives already lit. Otherwise the normal is normalised again,
// because interpolation between vertices shortens it. Light directions point the way the light
// travels, hence the minus sign in the dot product.
constexpr const char* kMeshFragment = R"(
precision highp float;
in vec3 v_normal;
in vec4 v_color;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec3 u_lightDirections[4];
uniform vec3 u_lightColors[4];
out vec4 o_color;

void main() {
#ifdef VERTEX_LIT
    o_color = v_color;
#else
    // Faces seen from behind (a model mirrored inside out) still light from their outer side.
    vec3 normal = normalize(gl_FrontFacing ? v_normal : -v_normal);
    vec3 light = u_ambient;
    for (int i = 0; i < u_lightCount; ++i) light += u_lightColors[i] * max(dot(normal, -u_lightDirections[i]), 0.0);
    o_color = vec4(v_color.rgb * light, v_color.a);
#endif
}
)";

// Lays the square of corners -1..1 flat in the x-z plane around u_centre, stretched by a separate
// radius for each axis.
constexpr const char* kBlobVertex = R"(
precision highp float;
layout(location = 0) in vec2 a_corner;
uniform mat4 u_viewProjection;
uniform vec3 u_centre;
uniform vec2 u_radius;
out vec2 v_corner;
void main() {
    v_corner = a_corner;
    gl_Position = u_viewProjection * vec4(u_centre + vec3(a_corner.x * u_radius.x, 0.0, a_corner.y * u_radius.y), 1.0);
}
)";

// Full strength up to 0.35 of the radius, half at 0.675 and nothing from 1 on. The square's
// corners lie at about 1.41, so only an ellipse shows.
constexpr const char* kBlobFragment = R"(
precision highp float;
in vec2 v_corner;
uniform float u_strength;
out vec4 o_color;
void main() {
    float fade = 1.0 - smoothstep(0.35, 1.0, length(v_corner));
    o_color = vec4(0.0, 0.0, 0.0, u_strength * fade);
}
)";

// Meshes wind counter-clockwise seen from outside in a right-handed reading of their numbers;
// the view's z flip mirrors them, so a plainly placed mesh (determinant of view x model below 0)
// reaches the screen clockwise. A mirrored model (legacy mirroring negates its x scale) turns the
// sign, and its winding, round once more.
GLenum FrontFaceFor(const glm::mat4& viewModel) { return glm::determinant(glm::mat3(viewModel)) < 0 ? GL_CW : GL_CCW; }

}  // namespace

// Our axes are x right, y up, z forward; OpenGL's eye looks down -z. Flipping z after the
// camera's inverse pose turns one into the other (and turns winding round, see FrontFaceFor).
SceneRenderer::View SceneRenderer::ViewFrom(const Transform& camera, float fieldOfView, int width, int height) {
    // Only position and rotation enter the pose; the camera object's scale has no effect. A point
    // 5 units ahead of an unrotated camera at the origin has z = 5, and the flip below makes it
    // -5, in front of OpenGL's eye.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), camera.position()) * glm::mat4_cast(camera.rotation());
    View view;
    view.view = glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(pose);
    // A height of 0 would divide by zero, so the aspect falls back to 1.
    const float aspect = height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f;
    // At 0 or 180 degrees the projection breaks down, so the angle is kept between them.
    const float fov = std::clamp(fieldOfView, 1.0f, 179.0f);
    view.viewProjection = glm::perspective(glm::radians(fov), aspect, kNearPlane, kFarPlane) * view.view;
    return view;
}

// Takes lights in the order FindAll gives them and ignores those past kMaxLights, which must not
// exceed the 4 slots of the shaders' light arrays. Intensity is folded into the colour, so the
// shaders need no separate value.
SceneRenderer::Lights SceneRenderer::GatherLights() {
    Lights lights;
    for (const Light* light : Scene::FindAll<Light>()) {
        if (lights.count == kMaxLights) break;
        lights.directions[lights.count] = glm::normalize(light->transform()->forward());
        lights.colors[lights.count] = glm::vec3(light->color.r, light->color.g, light->color.b) * light->intensity;
        ++lights.count;
    }
    return lights;
}

// Closes first, so opening twice does not leak the earlier GL objects. On failure the renderer
// stays closed, with the reason in error.
bool SceneRenderer::Open(std::string* error) {
    Close();
    if (!blob_.Build(kBlobVertex, kBlobFragment, "", error)) {
        *error = "ground shadow " + *error;
        return false;
    }
    // Two triangles that make up the shadow's square, drawn as 6 vertices without an index buffer.
    const float corners[] = {-1, -1, 1, -1, 1, 1, -1, -1, 1, 1, -1, 1};
    glGenVertexArrays(1, &blobArray_);
    glBindVertexArray(blobArray_);
    glGenBuffers(1, &blobBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, blobBuffer_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    open_ = true;
    // The callback holds a bare pointer to this renderer, so Close has to remove it before the
    // renderer goes away.
    Shader::SetWarmup([this](const Shader& shader) { Prepare(shader); });
    return true;
}

void SceneRenderer::Close() {
    if (!open_) return;
    Shader::SetWarmup(nullptr);
    meshes_.Release();
    perPixel_.program.Release();
    perVertex_.program.Release();
    blob_.Release();
    glDeleteVertexArrays(1, &blobArray_);
    glDeleteBuffers(1, &blobBuffer_);
    blobArray_ = blobBuffer_ = 0;
    open_ = false;
}

// Uniform locations belong to one linked program, so Prepare calls this after each successful
// build.
void MeshProgram::Locate() {
    viewProjection = program.Uniform("u_viewProjection");
    model = program.Uniform("u_model");
    normalMatrix = program.Uniform("u_normalMatrix");
    joints = program.Uniform("u_joints");
    color = program.Uniform("u_color");
    ambient = program.Uniform("u_ambient");
    lightCount = program.Uniform("u_lightCount");
    lightDirections = program.Uniform("u_lightDirections");
    lightColors = program.Uniform("u_lightColors");
}

// Shaders differ here only by their lighting mode: those with the same mode share one program, and
// a built program is left as it is. VERTEX_LIT selects the variant in both shader sources.
void SceneRenderer::Prepare(const Shader& shader) {
    const bool vertexLit = shader.lighting() == Shader::Lighting::PerVertex;
    MeshProgram& mesh = vertexLit ? perVertex_ : perPixel_;
    if (mesh.program.built()) return;
    std::string error;
    if (!mesh.program.Build(kMeshVertex, kMeshFragment, vertexLit ? "#define VERTEX_LIT\n" : "", &error)) {
        Log::Error("Shader \"" + shader.name() + "\" could not be built: " + error);
        return;
    }
    mesh.Locate();
}

// Falls back to the per-pixel program if the wanted one did not build, and to null if that is not
// built either. A null shader means the default one.
const MeshProgram* SceneRenderer::ProgramFor(const Shader* shader) {
    const Shader& chosen = shader ? *shader : Shader::Default();
    Prepare(chosen);
    const MeshProgram& mesh = chosen.lighting() == Shader::Lighting::PerVertex ? perVertex_ : perPixel_;
    if (mesh.program.built()) return &mesh;
    return perPixel_.program.built() ? &perPixel_ : nullptr;
}

// Without an active camera the method returns before EndFrame, so uploaded meshes are kept through
// such frames.
void SceneRenderer::Draw(int width, int height) {
    if (!open_) return;
    SceneObject* cameraObject = Scene::mainCamera();
    if (!cameraObject || !cameraObject->activeInHierarchy()) return;
    const Camera* camera = cameraObject->GetComponent<Camera>();
    if (camera && !camera->enabled) return;
    // A main camera object without a Camera component is still used, with the default field of
    // view.
    const View view = ViewFrom(cameraObject->transform(), camera ? camera->fieldOfView : Camera().fieldOfView, width, height);
    const Lights lights = GatherLights();

    // State is set anew each frame, since the end of this method turns depth testing and culling
    // off again.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    std::vector<Bounds> grounded;
    for (const Renderer* renderer : Scene::FindAll<Renderer>()) DrawRenderer(*renderer, view, lights, &grounded);
    // Comes after all meshes, so the shadows blend over the ground already drawn and are hidden by
    // whatever stands in front.
    DrawGroundShadows(view, grounded);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glUseProgram(0);
    // Runs once every renderer has marked its mesh, so only meshes not drawn this frame are freed.
    meshes_.EndFrame();
}

// Draws each part of one renderer's mesh with its own material. Joint matrices are computed once
// and shared by the parts.
void SceneRenderer::DrawRenderer(const Renderer& renderer, const View& view, const Lights& lights, std::vector<Bounds>* grounded) {
    const auto mesh = renderer.sharedMesh();
    if (!mesh) return;
    const auto* skinned = dynamic_cast<const SkinnedMesh*>(&renderer);
    std::vector<glm::mat4> joints = skinned ? skinned->JointMatrices() : std::vector<glm::mat4>{};
    if (static_cast<int>(joints.size()) > kMaxJoints) {
        if (!warnedJoints_)
            Log::Warning("A skin has " + std::to_string(joints.size()) + " joints, more than the " +
                         std::to_string(kMaxJoints) + " drawn: it is shown in its bind pose");
        warnedJoints_ = true;
        joints.clear();
    }
    // Only renderers with joint matrices left get a ground shadow; rigid ones, and skins over the
    // joint limit, do not.
    if (!joints.empty()) grounded->push_back(renderer.bounds());

    const glm::mat4 model = renderer.transform()->localToWorldMatrix();
    // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched by 2
    // along x has its normals' x halved.
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const glm::mat4 identity(1.0f);
    glFrontFace(FrontFaceFor(view.view * model));
    const std::vector<GpuPart>& parts = meshes_.Use(mesh);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // With fewer materials than parts the last one repeats: 2 materials on 4 parts give 0, 1,
        // 1, 1. The empty case is handled first, as size() - 1 would wrap round.
        const Material material =
            renderer.materials.empty() ? Material{} : renderer.materials[std::min(i, renderer.materials.size() - 1)];
        const MeshProgram* program = ProgramFor(material.shader);
        if (!program) return;
        program->program.Use();
        glUniformMatrix4fv(program->viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
        glUniformMatrix4fv(program->model, 1, GL_FALSE, glm::value_ptr(model));
        glUniformMatrix3fv(program->normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        // Needs both sides: a part with joint data and a renderer with matrices. Otherwise only
        // the identity is uploaded, into slot 0.
        const bool useJoints = parts[i].skinned && !joints.empty();
        glUniformMatrix4fv(program->joints, useJoints ? static_cast<GLsizei>(joints.size()) : 1, GL_FALSE,
                           glm::value_ptr(useJoints ? joints[0] : identity));
        glUniform4f(program->color, material.color.r, material.color.g, material.color.b, material.color.a);
        glUniform3fv(program->ambient, 1, glm::value_ptr(kAmbient));
        glUniform1i(program->lightCount, lights.count);
        if (lights.count > 0) {
            glUniform3fv(program->lightDirections, lights.count, glm::value_ptr(lights.directions[0]));
            glUniform3fv(program->lightColors, lights.count, glm::value_ptr(lights.colors[0]));
        }

        glBindVertexArray(parts[i].vertexArray);
        if (!useJoints) {
            // Rigid parts read one joint, the identity, at full weight.
            glDisableVertexAttribArray(kJoints);
            glDisableVertexAttribArray(kWeights);
            // These constants are read only while the arrays are disabled. Joint 0 at weight 1
            // makes the shader's skin matrix the identity.
            glVertexAttrib4f(kJoints, 0, 0, 0, 0);
            glVertexAttrib4f(kWeights, 1, 0, 0, 0);
        }
        glDrawElements(GL_TRIANGLES, parts[i].indexCount, GL_UNSIGNED_INT, nullptr);
        // The enabled flags are stored in the vertex array, which other renderers of the same mesh
        // share, so they are restored for those that do have joints.
        if (!useJoints && parts[i].skinned) {
            glEnableVertexAttribArray(kJoints);
            glEnableVertexAttribArray(kWeights);
        }
    }
    glBindVertexArray(0);
}

// Contact shadows on the ground plane (y = 0 on every stage), fading as a fighter leaves it.
void SceneRenderer::DrawGroundShadows(const View& view, const std::vector<Bounds>& grounded) {
    if (grounded.empty()) return;
    blob_.Use();
    glUniformMatrix4fv(blob_.Uniform("u_viewProjection"), 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    // Shadows test depth but do not write it, so overlapping ones blend instead of hiding each
    // other.
    glDepthMask(GL_FALSE);
    // The front face is still whatever the last mesh set, so culling could drop the square.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pulls the shadow slightly towards the eye, so it does not flicker against ground at the same
    // height.
    glPolygonOffset(-1, -1);
    glBindVertexArray(blobArray_);
    for (const Bounds& body : grounded) {
        const glm::vec3 centre = body.center();
        const glm::vec3 extents = body.extents();
        // Bounds reaching below the ground count as standing on it.
        const float height = std::max(body.min.y, 0.0f);
        // Fades evenly with height: 0.5 on the ground, 0.25 at 1 unit up, and nothing from 2
        // units, where the draw is skipped.
        const float strength = 0.5f * std::clamp(1.0f - height / 2.0f, 0.0f, 1.0f);
        if (strength <= 0) continue;
        glUniform3f(blob_.Uniform("u_centre"), centre.x, 0.0f, centre.z);
        // Extents below 0.2 count as 0.2, so even a thin body gets a radius of 0.22; an extent of
        // 0.5 gives 0.55.
        glUniform2f(blob_.Uniform("u_radius"), std::max(extents.x, 0.2f) * 1.1f, std::max(extents.z, 0.2f) * 1.1f);
        glUniform1f(blob_.Uniform("u_strength"), strength);
        glDrawArrays(GL_TRIANGLES, 0, 6);
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    // Depth clears obey this mask too, so leaving it off would keep old depth values in the
    // buffer.
    glDepthMask(GL_TRUE);
}

}  // namespace arvex::platform::desktop
