#pragma once
// The main menu: every mode of the game, the options, the credits and quitting.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimMainMenuScreen : public PlimArvexScreen {
public:
    PlimMainMenuScreen();

    virtual void GoToTrainingModeScreen();
    virtual void GoToOptionsScreen();
    virtual void GoToCreditsScreen();
    virtual void Quit();
    virtual void GoToStoryModeScreen();
    virtual void GoToVersusModeScreen();
    virtual void GoToNetworkPlayScreen();
};

}  // namespace arvex
