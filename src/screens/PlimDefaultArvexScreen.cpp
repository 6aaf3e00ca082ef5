/*
 * Starts the load sounds when shown, then on each step hands itself to the shared navigation, with
 * OnCancel bound as the cancel action.
 */
#include "screens/PlimDefaultArvexScreen.h"

#include "platform/FieldVisitor.h"

namespace arvex {

void PlimDefaultArvexScreen::OnShow() {
    PlimArvexScreen::OnShow();
    sounds.Load(true).Run(*this);
}

void PlimDefaultArvexScreen::DoFixedUpdate() {
    PlimArvexScreen::DoFixedUpdate();
    ScreenNavigation::DefaultNavigationSystem(this, sounds.selectSound, sounds.moveCursorSound,
                                              platform::BoundAction::Bind(this, &PlimDefaultArvexScreen::OnCancel),
                                              sounds.cancelSound);
}

void PlimDefaultArvexScreen::OnCancel() {
    // Does nothing unless a cancel button is set and has an onClick, so a template may leave the
    // button out.
    if (const platform::Button* button = cancelButton.get(); button && button->onClick) button->Click();
}

void PlimDefaultArvexScreen::VisitFields(platform::FieldVisitor& v) {
    PlimArvexScreen::VisitFields(v);
    sounds.VisitFields(v);
    v("cancelButton", cancelButton);
}

}  // namespace arvex
