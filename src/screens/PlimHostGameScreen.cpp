/*
 * Exposes hosting and the two ways off this screen as named operations, each a single call into
 * PlimArvex. The screen keeps no state of its own, so starting a host does not itself switch
 * screens here.
 */
#include "screens/PlimHostGameScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimHostGameScreen::PlimHostGameScreen() {
    RegisterOperation("StartHostGame", &PlimHostGameScreen::StartHostGame);
    RegisterOperation("GoToConnectionLostScreen", &PlimHostGameScreen::GoToConnectionLostScreen);
    RegisterOperation("GoToNetworkGameScreen", &PlimHostGameScreen::GoToNetworkGameScreen);
}

void PlimHostGameScreen::StartHostGame() { PlimArvex::HostGame(); }
void PlimHostGameScreen::GoToConnectionLostScreen() { PlimArvex::SwitchScreen(ScreenSwitch::ConnectionLost); }
void PlimHostGameScreen::GoToNetworkGameScreen() { PlimArvex::SwitchScreen(ScreenSwitch::NetworkGame); }

}  // namespace arvex
