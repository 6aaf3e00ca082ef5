#pragma once
// Removes its scene object a fixed time of game time after it starts; content puts it on
// short-lived objects (hit sparks) so they clear themselves away.
#include "platform/Component.h"

namespace arvex {

class PlimDestroyScript : public platform::Component {
public:
    float destroyTime = 0.5f;  // seconds from the start to the destruction

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Start() override;
};

}  // namespace arvex
