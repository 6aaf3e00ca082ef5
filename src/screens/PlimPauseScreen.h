#pragma once
// The pause menu's two actions, for the template's buttons: back to the fight, or out of it to the
// main menu. The battle HUD makes the menu when the game pauses and destroys it on resuming.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimPauseScreen : public PlimArvexScreen {
public:
    PlimPauseScreen();

    virtual void GoToMainMenu();
    virtual void ResumeGame();
};

}  // namespace arvex
