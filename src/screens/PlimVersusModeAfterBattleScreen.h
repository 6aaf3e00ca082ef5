#pragma once
// Opened over a finished versus battle: a rematch, new characters, a new stage or the main menu.
// Every choice leaves the battle, since the switch it starts tears the battle down.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimVersusModeAfterBattleScreen : public PlimArvexScreen {
public:
    PlimVersusModeAfterBattleScreen();

    virtual void GoToCharacterSelectionScreen();
    virtual void GoToMainMenu();
    virtual void GoToStageSelectionScreen();
    virtual void RepeatBattle();
};

}  // namespace arvex
