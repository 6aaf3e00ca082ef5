/*
 * Passes the player's typed address to PlimArvex to join a network game, and offers switches to
 * the network menu and the connection-lost screen.
 */
#include "screens/PlimJoinGameScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimJoinGameScreen::PlimJoinGameScreen() {
    RegisterOperation("GoToNetworkGameScreen", &PlimJoinGameScreen::GoToNetworkGameScreen);
    RegisterOperation("RefreshGameList", &PlimJoinGameScreen::RefreshGameList);
    RegisterOperation("GoToConnectionLostScreen", &PlimJoinGameScreen::GoToConnectionLostScreen);
    RegisterOperation("JoinGame", &PlimJoinGameScreen::JoinGame);
}

void PlimJoinGameScreen::GoToNetworkGameScreen() { PlimArvex::SwitchScreen(ScreenSwitch::NetworkGame); }
void PlimJoinGameScreen::RefreshGameList() {}
void PlimJoinGameScreen::GoToConnectionLostScreen() { PlimArvex::SwitchScreen(ScreenSwitch::ConnectionLost); }
// A null field is treated like an empty one: JoinGame is still called, with an empty string.
void PlimJoinGameScreen::JoinGame(platform::InputField* field) { PlimArvex::JoinGame(field ? field->text() : std::string()); }

}  // namespace arvex
