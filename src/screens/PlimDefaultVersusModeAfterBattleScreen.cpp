/*
 * Adds menu sounds and pad navigation to the after-battle rules; each override runs its base
 * version first.
 */
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"

namespace arvex {

void PlimDefaultVersusModeAfterBattleScreen::OnShow() {
    PlimVersusModeAfterBattleScreen::OnShow();
    sounds.Load(true).Run(*this);
}

void PlimDefaultVersusModeAfterBattleScreen::DoFixedUpdate() {
    PlimVersusModeAfterBattleScreen::DoFixedUpdate();
    // Cancel is bound to a virtual method, so an override of GoToMainMenu in a derived class is
    // the one that runs.
    ScreenNavigation::DefaultNavigationSystem(
        this, sounds.selectSound, sounds.moveCursorSound,
        platform::BoundAction::Bind(this, &PlimVersusModeAfterBattleScreen::GoToMainMenu), sounds.cancelSound);
}

void PlimDefaultVersusModeAfterBattleScreen::VisitFields(platform::FieldVisitor& v) {
    PlimVersusModeAfterBattleScreen::VisitFields(v);
    sounds.VisitFields(v);
}

}  // namespace arvex
