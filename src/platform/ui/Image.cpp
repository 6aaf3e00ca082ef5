/*
 * Keeps an image's fill amount in range, whether set by code or visited as a field, and derives
 * its preferred size from the sprite.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/UiAssets.h"

namespace arvex::platform {

// NaN fails the comparison and becomes 0; 1.5 becomes 1.
void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0.0f; }

float Image::preferredWidth() const { return sprite ? sprite->pixelSize().x / sprite->pixelsPerUnit() : 0; }
float Image::preferredHeight() const { return sprite ? sprite->pixelSize().y / sprite->pixelsPerUnit() : 0; }

void Image::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v("sprite", sprite);
    v("type", type);
    v("fillMethod", fillMethod);
    v("fillOrigin", fillOrigin);
    v("fillClockwise", fillClockwise);
    v("preserveAspect", preserveAspect);
    // The visitor gets a copy, so whatever it writes passes the clamp before reaching the field.
    float amount = fillAmount_;
    v("fillAmount", amount);
    SetFillAmount(amount);
}

}  // namespace arvex::platform
