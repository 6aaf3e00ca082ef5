#pragma once
// The view the scene is drawn from: the main-camera object's pose and a perspective lens.
#include "platform/Component.h"

namespace arvex::platform {

class Camera : public Component {
public:
    float fieldOfView = 60;  // vertical, degrees

    // The camera on the scene's main-camera object, added there on first use (the first scene only
    // names that object); null when the scene has no main camera.
    static Camera* main();

    void VisitFields(FieldVisitor& visitor) override;
};

// Registers Camera and Light under their class names, for templates. Calling again is harmless.
void RegisterCameraTypes();

}  // namespace arvex::platform
