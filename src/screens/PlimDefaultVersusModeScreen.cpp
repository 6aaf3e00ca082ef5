/*
 * Adds load behaviour, menu sounds and pad navigation to the versus-mode rules, with the base
 * version of each override running first.
 */
#include "screens/PlimDefaultVersusModeScreen.h"

namespace arvex {

void PlimDefaultVersusModeScreen::OnShow() {
    PlimVersusModeScreen::OnShow();
    sounds.Load(true).Run(*this);
}

void PlimDefaultVersusModeScreen::DoFixedUpdate() {
    PlimVersusModeScreen::DoFixedUpdate();
    // Navigation is read anew each fixed step, with cancel bound to the virtual GoToMainMenu.
    ScreenNavigation::DefaultNavigationSystem(this, sounds.selectSound, sounds.moveCursorSound,
                                              platform::BoundAction::Bind(this, &PlimVersusModeScreen::GoToMainMenu),
                                              sounds.cancelSound);
}

void PlimDefaultVersusModeScreen::VisitFields(platform::FieldVisitor& v) {
    PlimVersusModeScreen::VisitFields(v);
    sounds.VisitFields(v);
}

}  // namespace arvex
