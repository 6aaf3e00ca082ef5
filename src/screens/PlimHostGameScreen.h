#pragma once
// Hosting a network game; without the network add-on hosting does nothing.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimHostGameScreen : public PlimArvexScreen {
public:
    PlimHostGameScreen();

    virtual void StartHostGame();
    virtual void GoToConnectionLostScreen();
    virtual void GoToNetworkGameScreen();
};

}  // namespace arvex
