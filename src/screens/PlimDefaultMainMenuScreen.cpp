/*
 * Starts the menu's sounds on show, locks the network button when the add-on is absent, and passes
 * pad input to the shared navigation.
 */
#include "screens/PlimDefaultMainMenuScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

void PlimDefaultMainMenuScreen::OnShow() {
    PlimMainMenuScreen::OnShow();
    sounds.Load(true).Run(*this);
    // The button is only ever locked here; with the add-on present it keeps its state.
    if (!PlimArvex::isNetworkAddonInstalled) {
        if (platform::Button* network = buttonNetwork.get()) network->interactable = false;
    }
}

void PlimDefaultMainMenuScreen::DoFixedUpdate() {
    PlimMainMenuScreen::DoFixedUpdate();
    ScreenNavigation::DefaultNavigationSystem(this, sounds.selectSound, sounds.moveCursorSound, {}, sounds.cancelSound);
}

void PlimDefaultMainMenuScreen::VisitFields(platform::FieldVisitor& v) {
    PlimMainMenuScreen::VisitFields(v);
    sounds.VisitFields(v);
    v("buttonNetwork", buttonNetwork);
}

}  // namespace arvex
