#pragma once
// How canvas pixels map to screen pixels: the canvas scaler's settings, which the game's
// configuration also carries for the canvas it builds, so both read and write them one way.
#include <glm/vec2.hpp>

#include "platform/EnumNames.h"

namespace arvex::platform {

struct CanvasScaleSettings {
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };
    enum class Unit { Centimeters, Millimeters, Inches, Points, Picas };

    float defaultSpriteDPI = 96;
    float fallbackScreenDPI = 96;  // assumed when the device reports none
    float matchWidthOrHeight = 0;  // 0 matches the width, 1 the height
    Unit physicalUnit = Unit::Points;
    float referencePixelsPerUnit = 100;
    glm::vec2 referenceResolution{1920, 1080};
    float scaleFactor = 1;
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    ScaleMode scaleMode = ScaleMode::ConstantPixelSize;

    template <class V>
    void VisitFields(V& v) {
        v("defaultSpriteDPI", defaultSpriteDPI);
        v("fallbackScreenDPI", fallbackScreenDPI);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("physicalUnit", physicalUnit);
        v("referencePixelsPerUnit", referencePixelsPerUnit);
        v("referenceResolution", referenceResolution);
        v("scaleFactor", scaleFactor);
        v("screenMatchMode", screenMatchMode);
        v("scaleMode", scaleMode);
    }
};

// Stored files give these by name or by their number in the list.
ARVEX_ENUM_NAMES(CanvasScaleSettings::ScaleMode, ScaleMode, ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize);
ARVEX_ENUM_NAMES(CanvasScaleSettings::ScreenMatchMode, ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink);
ARVEX_ENUM_NAMES(CanvasScaleSettings::Unit, Unit, Centimeters, Millimeters, Inches, Points, Picas);

}  // namespace arvex::platform
