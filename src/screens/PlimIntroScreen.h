#pragma once
// The first screen the manager opens; it leads to the main menu.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimIntroScreen : public PlimArvexScreen {
public:
    PlimIntroScreen();

    virtual void GoToMainMenu();
};

}  // namespace arvex
