#include "screens/PlimConnectionLostScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimConnectionLostScreen::PlimConnectionLostScreen() {
    RegisterOperation("GoToMainMenu", &PlimConnectionLostScreen::GoToMainMenu);
    RegisterOperation("GoToNetworkGameScreen", &PlimConnectionLostScreen::GoToNetworkGameScreen);
}

void PlimConnectionLostScreen::GoToMainMenu() { PlimArvex::StartMainMenuScreen(); }
void PlimConnectionLostScreen::GoToNetworkGameScreen() { PlimArvex::StartNetworkGameScreen(); }

}  // namespace arvex
