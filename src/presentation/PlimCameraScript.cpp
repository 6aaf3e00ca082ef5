/*
 * Moves the scene's main camera once per simulation step, in one of two modes chosen by the shared
 * flag PlimArvex::freeCamera. MoveCameraToLocation only stores a target and raises the flag;
 * StepFreeCamera then eases towards it step by step until ReleaseCam lowers the flag and
 * StepFraming takes over from wherever the camera stands. killCamMove overrides both modes. Start
 * must have found the fighters before framing can work, and their first measured distance is the
 * reference for the zoom.
 */
#include "presentation/PlimCameraScript.h"

#include <cmath>
#include <utility>

#include "content/GlobalInfo.h"
#include "match/PlimArvex.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"

namespace arvex {
namespace {

const CameraOptions& Options() {
    const auto& config = PlimArvex::config;
    return config ? OptionsOrDefault(config->cameraOptions) : OptionsOrDefault<CameraOptions>();
}

const StageOptions& Stage() {
    // Static because a reference is returned: the defaults must outlive the call.
    static const StageOptions defaults;
    const auto& config = PlimArvex::config;
    return config && config->selectedStage ? *config->selectedStage : defaults;
}

// Limits that cross (a stage narrower than the camera's margins, zoom limits authored the wrong
// way round) hold the value at their midpoint instead of an undefined clamp.
float ClampBetween(float value, float low, float high) {
    // Low 2 and high -2 give 0, whatever the value.
    if (low > high) return (low + high) * 0.5f;
    return value < low ? low : (value > high ? high : value);
}

platform::Transform* MainCameraTransform() {
    platform::SceneObject* camera = platform::Scene::mainCamera();
    return camera ? &camera->transform() : nullptr;
}

platform::Transform* FighterTransform(const char* name) {
    platform::SceneObject* fighter = platform::Scene::Find(name);
    return fighter ? &fighter->transform() : nullptr;
}

}  // namespace

void PlimCameraScript::Start() {
    playerLight = platform::Scene::Find("Player Light");
    player1 = FighterTransform("Player1");
    player2 = FighterTransform("Player2");
    ResetCam();
    // The flag lives outside this component, so a free camera left on by an earlier battle would
    // otherwise carry over into this one.
    PlimArvex::freeCamera = false;
}

void PlimCameraScript::ResetCam() {
    platform::Transform* camera = MainCameraTransform();
    if (camera == nullptr) return;
    const CameraOptions& options = Options();
    camera->SetLocalPosition(options.initialDistance);
    // Under a parent the local placement above is overruled: the world position holds.
    camera->SetPosition(options.initialDistance);
    camera->SetLocalRotation(platform::Euler(options.initialRotation));
    if (platform::Camera* lens = platform::Camera::main()) lens->fieldOfView = options.initialFieldOfView;
}

void PlimCameraScript::MoveCameraToLocation(const glm::vec3& position, const glm::vec3& rotation, float fieldOfView,
                                            float speed, std::string owner) {
    targetFieldOfView = fieldOfView;
    targetPosition = position;
    targetRotation = platform::Euler(rotation);
    camSpeed = speed;
    PlimArvex::freeCamera = true;
    // Stays false until StepFraming has turned the camera back to its rest rotation, so it is
    // still false just after ReleaseCam.
    PlimArvex::normalizedCam = false;
    cameraOwner = std::move(owner);
    SwitchPlayerLight(true);
}

void PlimCameraScript::ReleaseCam() {
    // Undoes DisableCam, so a move that switched the camera off gets it back on release.
    if (platform::Camera* lens = platform::Camera::main()) lens->enabled = true;
    cinematicFreeze = false;
    PlimArvex::freeCamera = false;
    cameraOwner.clear();
}

void PlimCameraScript::DisableCam() {
    if (platform::Camera* lens = platform::Camera::main()) lens->enabled = false;
}

void PlimCameraScript::DoFixedUpdate() {
    // The fighters place themselves in their own start, which runs after this camera's: the zoom
    // reference is their distance at the first step, when both stand where the round begins.
    if (!standardDistanceMeasured_ && player1 && player2) {
        // Measured ahead of the exits below, so the reference is taken even if the first step
        // finds the camera in free mode or halted.
        standardDistance = glm::distance(player1->position(), player2->position());
        standardDistanceMeasured_ = true;
    }
    if (killCamMove) return;
    platform::Transform* camera = MainCameraTransform();
    if (camera == nullptr) return;
    const float dt = platform::Time::fixedDeltaTime();
    if (PlimArvex::freeCamera) StepFreeCamera(*camera, dt);
    else StepFraming(*camera, dt);
}

void PlimCameraScript::StepFreeCamera(platform::Transform& camera, float dt) {
    // The fraction of the remaining way covered in this step: 0.02 s at camSpeed 5 gives 0.18. As
    // the rest shrinks so does each step, and the camera slows down on arrival.
    const float k = dt * camSpeed * 1.8f;
    if (platform::Camera* lens = platform::Camera::main()) lens->fieldOfView = platform::Lerp(lens->fieldOfView, targetFieldOfView, k);
    // Free targets are local to the camera's parent, whereas StepFraming works on the world
    // position.
    camera.SetLocalPosition(platform::Lerp(camera.localPosition(), targetPosition, k));
    camera.SetLocalRotation(platform::Slerp(camera.localRotation(), targetRotation, k));
}

// Builds a goal from both fighters and eases position, rotation and field of view towards it. For
// the depth, a configured z of -12 with fighters 6 apart at the start and 9 apart now gives -12 -
// 9 + 6 = -15. The zoom limits are positive distances and are negated because the camera sits on
// the negative side: limits of 5 and 20 allow -20 to -5.
void PlimCameraScript::StepFraming(platform::Transform& camera, float dt) {
    // A battle whose construction failed has no fighters to frame.
    if (!player1 || !player2) return;
    const CameraOptions& options = Options();
    const StageOptions& stage = Stage();
    const float k = dt * options.smooth;
    const glm::vec3 p1 = player1->position();
    const glm::vec3 p2 = player2->position();

    const glm::vec3 middle = (p1 + p2) * 0.5f;
    glm::vec3 goal = middle + options.initialDistance;
    // The middle already holds half the height difference; adding the other half puts the goal
    // level with the higher fighter, plus the configured offset. With heights 0 and 3 that is 1.5
    // + 1.5 = 3.
    if (options.followJumpingCharacter) goal.y += std::abs(p1.y - p2.y) * 0.5f;
    // Keeps the goal 8 units inside either edge: boundaries of -20 and 20 allow -12 to 12.
    // Boundaries of -6 and 6 cross and hold the camera at 0.
    goal.x = ClampBetween(goal.x, stage.leftBoundary + 8, stage.rightBoundary - 8);
    // Depth is the configured one, pulled back as far as the fighters stand farther apart than at
    // the start, within the zoom limits; it does not follow the fighters' own depth.
    goal.z = ClampBetween(options.initialDistance.z - glm::distance(p1, p2) + standardDistance, -options.maxZoom,
                          -options.minZoom);

    if (platform::Camera* lens = platform::Camera::main())
        lens->fieldOfView = platform::Lerp(lens->fieldOfView, options.initialFieldOfView, k);
    camera.SetPosition(platform::Lerp(camera.position(), goal, k));
    const glm::quat rest = platform::Euler(options.initialRotation);
    camera.SetLocalRotation(platform::Slerp(camera.localRotation(), rest, k));
    // Tested before the look-at below turns the camera, so it judges the eased rotation alone.
    if (platform::RotationsEqual(camera.localRotation(), rest)) PlimArvex::normalizedCam = true;
    // Repeated each framing step, which is how the light that MoveCameraToLocation switched on
    // goes out after a release.
    SwitchPlayerLight(false);
    // Comes last because it replaces the rotation eased above and has to aim from the position
    // just set.
    if (options.enableLookAt) camera.LookAt({middle.x, middle.y + options.heightOffSet, middle.z}, {0, 1, 0});
}

void PlimCameraScript::SwitchPlayerLight(bool on) {
    // Does nothing when the scene has no such object or it carries no light.
    if (platform::SceneObject* light = playerLight.get())
        if (auto* lamp = light->GetComponent<platform::Light>()) lamp->enabled = on;
}

glm::vec3 PlimCameraScript::GetRelativePosition(const platform::Transform& transform, const glm::vec3& point) {
    const glm::vec3 offset = point - transform.position();
    auto along = [&offset](const glm::vec3& axis) {
        // Dividing by the length keeps an axis's scale out of the result, so it is in world units;
        // an axis of length zero yields 0 instead of a division by zero.
        const float length = glm::length(axis);
        return length > 0 ? glm::dot(offset, axis / length) : 0.0f;
    };
    return {along(transform.right()), along(transform.up()), along(transform.forward())};
}

glm::vec3 PlimCameraScript::LerpByDistance(const glm::vec3& a, const glm::vec3& b, float x) {
    const glm::vec3 toward = b - a;
    const float length = glm::length(toward);
    // Coinciding points have no direction to normalise.
    if (length <= 0) return a;
    // From 0 towards 10 with x = 5 and a step of 0.02 s, the result lies 0.1 along the way. The
    // distance is not capped at b.
    return a + toward / length * (x * platform::Time::fixedDeltaTime());
}

}  // namespace arvex
