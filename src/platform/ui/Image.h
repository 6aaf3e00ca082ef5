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
    int fillOrigin = 0;  // which edge or corner the fill starts from, numbered per method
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

}  // namespace arvex::platform
