#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/ui/UiAssets.h"

namespace arvex::platform {

void Image::SetFillAmount(float amount) { fillAmount_ = amount > 0 ? std::min(amount, 1.0f) : 0.0f; }

float Image::preferredWidth() const { return sprite ? sprite->pixelSize().x / sprite->pixelsPerUnit() : 0; }
float Image::preferredHeight() const { return sprite ? sprite->pixelSize().y / sprite->pixelsPerUnit() : 0; }

void Image::VisitFields(FieldVisitor& v) {
    static constexpr std::string_view types[] = {"Simple", "Sliced", "Tiled", "Filled"};
    static constexpr std::string_view methods[] = {"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"};
    Graphic::VisitFields(v);
    UiAssets::Field(v, "sprite", sprite);
    v.Field("type", type, types);
    v.Field("fillMethod", fillMethod, methods);
    v.Field("fillOrigin", fillOrigin);
    v.Field("fillClockwise", fillClockwise);
    v.Field("preserveAspect", preserveAspect);
    float amount = fillAmount_;
    v.Field("fillAmount", amount);
    SetFillAmount(amount);
}

}  // namespace arvex::platform
