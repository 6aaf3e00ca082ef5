#pragma once
// A generic presentation screen with no logic class of its own: pad navigation, and a cancel
// input that presses its cancel button. It serves wherever a plain screen template is expected.
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "screens/MenuScreenSounds.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimDefaultArvexScreen : public PlimArvexScreen {
public:
    MenuScreenSounds sounds;
    platform::Ref<platform::Button> cancelButton;

    void OnShow() override;
    void DoFixedUpdate() override;
    virtual void OnCancel();

    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
