#pragma once
// How canvas pixels map to screen pixels. The enumeration numbers are those content stores.
#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace arvex::platform {

class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1;
    float referencePixelsPerUnit = 100;
    glm::vec2 referenceResolution{1920, 1080};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    Unit physicalUnit = Unit::Points;
    float fallbackScreenDPI = 96;
    float defaultSpriteDPI = 96;

    // Screen pixels per canvas pixel for a screen of that size and dpi (0: unknown). Always finite
    // and above 0: a degenerate setting (zero reference size or scale) counts as 1.
    float ScaleFactorFor(glm::vec2 screenSize, float dpi) const;

    void VisitFields(FieldVisitor& v) override;
};

ARVEX_ENUM_NAMES(CanvasScaler::ScaleMode, ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize);
ARVEX_ENUM_NAMES(CanvasScaler::ScreenMatchMode, ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);
ARVEX_ENUM_NAMES(CanvasScaler::Unit, Unit, Centimeters, Millimeters, Inches, Points, Picas);

}  // namespace arvex::platform
