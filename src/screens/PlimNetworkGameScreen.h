#pragma once
// The network menu: host a game, join one, or go back. Shown only with the network add-on.
#include <string>

#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimNetworkGameScreen : public PlimArvexScreen {
public:
    PlimNetworkGameScreen();

    virtual void GoToMainMenu();
    virtual void GoToJoinGameScreen();
    virtual void GoToHostGameScreen();
    // The machine's own address: the last one its host name resolves to; empty when none does.
    virtual std::string GetIp();
};

}  // namespace arvex
