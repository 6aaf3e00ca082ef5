#pragma once
// The fight camera of a battle, on the "Game" object; stepped first in every simulation step. It
// frames both fighters with the scene's main camera (pulled back as they part, held inside the
// stage, smoothed), or, in free mode, moves it where a move's scripted camera asks until the
// fighter releases it.
#include <string>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"

namespace arvex {

class PlimCameraScript : public platform::Component {
public:
    platform::Ref<platform::SceneObject> playerLight;
    // Set when the match is over: the camera no longer moves at all, for the rest of the battle.
    bool killCamMove = false;
    // Held for the fighters' hit-pause release; the camera itself never reads it.
    bool cinematicFreeze = false;
    glm::vec3 targetPosition{0, 0, 0};
    glm::quat targetRotation{1, 0, 0, 0};  // identity until a camera move sets it
    float targetFieldOfView = 0;
    float camSpeed = 0;
    platform::Ref<platform::Transform> player1;
    platform::Ref<platform::Transform> player2;
    std::string cameraOwner;
    float standardDistance = 0;

    virtual void DoFixedUpdate();

    // Free mode towards a local position, Euler rotation (degrees) and field of view, at `speed`,
    // owned by the fighter object named `owner`.
    void MoveCameraToLocation(const glm::vec3& position, const glm::vec3& rotation, float fieldOfView, float speed,
                              std::string owner);
    void ReleaseCam();
    // The main camera at the configured start pose.
    void ResetCam();
    void DisableCam();
    void SetCameraOwner(std::string owner) { cameraOwner = std::move(owner); }
    const std::string& GetCameraOwner() const { return cameraOwner; }

    // The point along the transform's own (normalised) axes, measured from its position.
    static glm::vec3 GetRelativePosition(const platform::Transform& transform, const glm::vec3& point);
    // `x` per second of the fixed step from a towards b.
    static glm::vec3 LerpByDistance(const glm::vec3& a, const glm::vec3& b, float x);

protected:
    void Start() override;

private:
    void StepFreeCamera(platform::Transform& camera, float dt);
    void StepFraming(platform::Transform& camera, float dt);
    void SwitchPlayerLight(bool on);

    bool standardDistanceMeasured_ = false;
};

}  // namespace arvex
