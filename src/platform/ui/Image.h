#pragma once
// A sprite over the widget's rectangle, tinted by its colour. A filled image shows only the part
// `fillAmount` (0 to 1) covers, along the authored fill method and origin: life bars and meters.
#include <memory>

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace arvex::platform {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 the
    // corner 0 lower-left, 1 upper-left, 2 upper-right, 3 lower-right; Radial180 and Radial360 the
    // edge 0 bottom, 1 left, 2 top, 3 right. Radial fills sweep clockwise when `fillClockwise`.
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a value that is not a number empties it.
    void SetFillAmount(float amount);

    // The sprite's size in units (pixels / 100); 0 without a sprite.
    float preferredWidth() const;
    float preferredHeight() const;

    void VisitFields(FieldVisitor& v) override;

private:
    float fillAmount_ = 1;
};

ARVEX_ENUM_NAMES(Image::Type, ImageType, Simple, Sliced, Tiled, Filled);
ARVEX_ENUM_NAMES(Image::FillMethod, FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);

}  // namespace arvex::platform
