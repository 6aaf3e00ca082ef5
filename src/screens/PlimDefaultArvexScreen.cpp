#include "screens/PlimDefaultArvexScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {

void PlimDefaultArvexScreen::OnShow() {
    PlimArvexScreen::OnShow();
    ScreenLoadBehaviour{true, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
}

void PlimDefaultArvexScreen::DoFixedUpdate() {
    PlimArvexScreen::DoFixedUpdate();
    ScreenNavigation::DefaultNavigationSystem(this, selectSound, moveCursorSound,
                                              platform::BoundAction::Bind(this, &PlimDefaultArvexScreen::OnCancel),
                                              cancelSound);
}

void PlimDefaultArvexScreen::OnCancel() {
    if (const platform::Button* button = cancelButton.get(); button && button->onClick) button->Click();
}

void PlimDefaultArvexScreen::VisitFields(platform::FieldVisitor& v) {
    PlimArvexScreen::VisitFields(v);
    v.Field("onLoadSound", onLoadSound);
    v.Field("music", music);
    v.Field("selectSound", selectSound);
    v.Field("cancelSound", cancelSound);
    v.Field("moveCursorSound", moveCursorSound);
    v.Field("cancelButton", cancelButton);
    v.Field("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v.Field("delayBeforePlayingMusic", delayBeforePlayingMusic);
}

}  // namespace arvex
