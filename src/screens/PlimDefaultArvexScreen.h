#pragma once
// A generic presentation screen with no logic class of its own: pad navigation, and a cancel
// input that presses its cancel button. It serves wherever a plain screen template is expected.
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "screens/PlimArvexScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimDefaultArvexScreen : public PlimArvexScreen {
public:
    ScreenSound onLoadSound;
    ScreenSound music;
    ScreenSound selectSound;
    ScreenSound cancelSound;
    ScreenSound moveCursorSound;
    platform::Ref<platform::Button> cancelButton;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;

    void OnShow() override;
    void DoFixedUpdate() override;
    virtual void OnCancel();

    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
