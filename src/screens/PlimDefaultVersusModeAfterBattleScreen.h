#pragma once
// The after-battle screen as shown: nothing selected until a player moves or confirms, menu
// sounds, pad navigation, and cancel back to the main menu.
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
