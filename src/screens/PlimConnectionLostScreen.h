#pragma once
// Shown when the other player of a network game is gone.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimConnectionLostScreen : public PlimArvexScreen {
public:
    PlimConnectionLostScreen();

    virtual void GoToMainMenu();
    virtual void GoToNetworkGameScreen();
};

}  // namespace arvex
