#include "platform/ui/CanvasScaler.h"

namespace arvex::platform {

void CanvasScaler::VisitFields(FieldVisitor& v) {
    static constexpr std::string_view scaleModes[] = {"ConstantPixelSize", "ScaleWithScreenSize", "ConstantPhysicalSize"};
    static constexpr std::string_view matchModes[] = {"MatchWidthOrHeight", "Expand", "Shrink"};
    static constexpr std::string_view units[] = {"Centimeters", "Millimeters", "Inches", "Points", "Picas"};
    v.Field("uiScaleMode", uiScaleMode, scaleModes);
    v.Field("scaleFactor", scaleFactor);
    v.Field("referencePixelsPerUnit", referencePixelsPerUnit);
    v.Field("referenceResolution", referenceResolution);
    v.Field("screenMatchMode", screenMatchMode, matchModes);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
    v.Field("physicalUnit", physicalUnit, units);
    v.Field("fallbackScreenDPI", fallbackScreenDPI);
    v.Field("defaultSpriteDPI", defaultSpriteDPI);
}

}  // namespace arvex::platform
