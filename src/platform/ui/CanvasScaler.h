#pragma once
// Scales a canvas to the screen by its settings.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/CanvasScaleSettings.h"

namespace arvex::platform {

class CanvasScaler : public Component, public CanvasScaleSettings {
public:
    // Screen pixels per canvas pixel for a screen of that size and dpi (0: unknown). Always finite
    // and above 0: a degenerate setting (zero reference size or scale) counts as 1.
    float ScaleFactorFor(glm::vec2 screenSize, float dpi) const;

    void VisitFields(FieldVisitor& v) override;
};

}  // namespace arvex::platform
