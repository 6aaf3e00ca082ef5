#pragma once
// The credits; they lead back to the main menu.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimCreditsScreen : public PlimArvexScreen {
public:
    PlimCreditsScreen();

    virtual void GoToMainMenuScreen();
};

}  // namespace arvex
