#pragma once
// Joining a network game at a typed address; without the network add-on joining does nothing.
#include <string>

#include "platform/ui/InputField.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimJoinGameScreen : public PlimArvexScreen {
public:
    PlimJoinGameScreen();

    virtual void GoToNetworkGameScreen();
    virtual void RefreshGameList();
    virtual void GoToConnectionLostScreen();
    // The address is the text the player typed into the field.
    virtual void JoinGame(platform::InputField* field);
};

}  // namespace arvex
