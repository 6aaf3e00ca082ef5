/*
 * Registers two operations under names that template widgets can call; each switches screens
 * directly, to the main menu or to the network game screen.
 */
#include "screens/PlimConnectionLostScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimConnectionLostScreen::PlimConnectionLostScreen() {
    RegisterOperation("GoToMainMenu", &PlimConnectionLostScreen::GoToMainMenu);
    RegisterOperation("GoToNetworkGameScreen", &PlimConnectionLostScreen::GoToNetworkGameScreen);
}

void PlimConnectionLostScreen::GoToMainMenu() { PlimArvex::SwitchScreen(ScreenSwitch::MainMenu); }
void PlimConnectionLostScreen::GoToNetworkGameScreen() { PlimArvex::SwitchScreen(ScreenSwitch::NetworkGame); }

}  // namespace arvex
