#pragma once
// The one line naming the players' keys, along the bottom of a menu screen. Every menu template
// places this component, and all of them show the same strip template, so the keys are written
// in one place.
#include "platform/AssetHandle.h"
#include "platform/AssetTypes.h"
#include "platform/Component.h"

namespace arvex {

class ScreenKeyLegend : public platform::Component {
public:
    platform::AssetHandle<platform::Template> legend;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace arvex
