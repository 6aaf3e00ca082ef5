/*
 * Switches between the network menu and its neighbours, and looks up an address of this machine
 * for display or use by callers. GetIp is not registered as an operation.
 */
#include "screens/PlimNetworkGameScreen.h"

#include "match/PlimArvex.h"
#include "platform/net/HostLookup.h"

namespace arvex {

PlimNetworkGameScreen::PlimNetworkGameScreen() {
    RegisterOperation("GoToMainMenu", &PlimNetworkGameScreen::GoToMainMenu);
    RegisterOperation("GoToJoinGameScreen", &PlimNetworkGameScreen::GoToJoinGameScreen);
    RegisterOperation("GoToHostGameScreen", &PlimNetworkGameScreen::GoToHostGameScreen);
}

void PlimNetworkGameScreen::GoToMainMenu() { PlimArvex::SwitchScreen(ScreenSwitch::MainMenu); }
void PlimNetworkGameScreen::GoToJoinGameScreen() { PlimArvex::SwitchScreen(ScreenSwitch::JoinGame); }
void PlimNetworkGameScreen::GoToHostGameScreen() { PlimArvex::SwitchScreen(ScreenSwitch::HostGame); }

std::string PlimNetworkGameScreen::GetIp() {
    const std::vector<std::string> addresses = platform::HostLookup::HostAddresses(platform::HostLookup::HostName());
    // Calling back() on an empty vector is undefined, so the empty case is answered first. With
    // two addresses the second is returned.
    return addresses.empty() ? std::string() : addresses.back();
}

}  // namespace arvex
