#pragma once
// The base of every drawn widget (text, image, raw image): a colour, whether it takes pointer hits,
// and a rectangle; a graphic added without a rect transform gets one.
#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/RectTransform.h"

namespace arvex::platform {

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return GetComponent<RectTransform>(); }

    void VisitFields(FieldVisitor& v) override {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

protected:
    void Awake() override {
        if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
    }
};

}  // namespace arvex::platform
