#pragma once
// A directional light; `enabled` switches it on and off (a stage's "Player Light" shines only
// during scripted camera moves).
#include "platform/Color.h"
#include "platform/Component.h"

namespace arvex::platform {

class Light : public Component {
public:
    Color color = Color::White();
    float intensity = 1;

    void VisitFields(FieldVisitor& visitor) override;
};

}  // namespace arvex::platform
