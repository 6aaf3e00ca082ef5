/*
 * Turns the scale settings and a screen's size and dpi into one factor, with a formula for each
 * scale mode and a single check of the result at the end.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace arvex::platform {

namespace {
float UnitsPerInch(CanvasScaler::Unit unit) {
    switch (unit) {
        case CanvasScaler::Unit::Centimeters: return 2.54f;
        case CanvasScaler::Unit::Millimeters: return 25.4f;
        case CanvasScaler::Unit::Inches: return 1;
        case CanvasScaler::Unit::Points: return 72;
        case CanvasScaler::Unit::Picas: return 6;
    }
    return 72;
}
}  // namespace

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize, float dpi) const {
    float factor = 1;
    switch (scaleMode) {
        case ScaleMode::ConstantPixelSize: factor = scaleFactor; break;
        case ScaleMode::ScaleWithScreenSize: {
            const glm::vec2 ratio = screenSize / referenceResolution;
            switch (screenMatchMode) {
                case ScreenMatchMode::MatchWidthOrHeight: {
                    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                    // Blending logarithms lets opposite ratios cancel: 2 and 0.5 at match 0.5 give
                    // logs 1 and -1, mean 0, factor 1, where a plain average would give 1.25.
                    factor = std::exp2(std::lerp(std::log2(ratio.x), std::log2(ratio.y), match));
                    break;
                }
                case ScreenMatchMode::Expand: factor = std::min(ratio.x, ratio.y); break;
                case ScreenMatchMode::Shrink: factor = std::max(ratio.x, ratio.y); break;
            }
            break;
        }
        // At 144 dpi in points the factor is 144 / 72 = 2.
        case ScaleMode::ConstantPhysicalSize: factor = (dpi > 0 ? dpi : fallbackScreenDPI) / UnitsPerInch(physicalUnit); break;
    }
    // The canvas divides by this value, so zero, infinity and NaN must not get out.
    return std::isfinite(factor) && factor > 0 ? factor : 1.0f;
}

void CanvasScaler::VisitFields(FieldVisitor& v) { CanvasScaleSettings::VisitFields(v); }

}  // namespace arvex::platform
