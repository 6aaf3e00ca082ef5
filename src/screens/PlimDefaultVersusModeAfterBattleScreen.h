#pragma once
// The after-battle screen as shown: its top choice selected from the start (a player who just won
// or lost looks for the highlight, not for a first press that only selects), menu sounds, pad
// navigation, and cancel back to the main menu.
#include "screens/MenuScreenSounds.h"
#include "screens/PlimVersusModeAfterBattleScreen.h"

namespace arvex {

class PlimDefaultVersusModeAfterBattleScreen : public PlimVersusModeAfterBattleScreen {
public:
    MenuScreenSounds sounds;

    void OnShow() override;
    void DoFixedUpdate() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
