#pragma once
// The versus-mode screen as shown: the first control selected, menu sounds, pad navigation, and
// cancel back to the main menu.
#include "screens/MenuScreenSounds.h"
#include "screens/PlimVersusModeScreen.h"

namespace arvex {

class PlimDefaultVersusModeScreen : public PlimVersusModeScreen {
public:
    MenuScreenSounds sounds;

    void OnShow() override;
    void DoFixedUpdate() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
