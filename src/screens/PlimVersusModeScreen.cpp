/*
 * Registers the versus menu's choices by name and answers each with one screen switch. The seat
 * choice travels only in the ScreenSwitch value: nothing is written to the seats here, so a new
 * pairing needs its own value as well as a method and a registration.
 */
#include "screens/PlimVersusModeScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimVersusModeScreen::PlimVersusModeScreen() {
    RegisterOperation("SelectCpuVersusCpu", &PlimVersusModeScreen::SelectCpuVersusCpu);
    RegisterOperation("GoToMainMenu", &PlimVersusModeScreen::GoToMainMenu);
    RegisterOperation("SelectPlayerVersusPlayer", &PlimVersusModeScreen::SelectPlayerVersusPlayer);
    RegisterOperation("SelectPlayerVersusCpu", &PlimVersusModeScreen::SelectPlayerVersusCpu);
}

void PlimVersusModeScreen::SelectCpuVersusCpu() { PlimArvex::SwitchScreen(ScreenSwitch::CpuVersusCpu); }
void PlimVersusModeScreen::GoToMainMenu() { PlimArvex::SwitchScreen(ScreenSwitch::MainMenu); }
void PlimVersusModeScreen::SelectPlayerVersusPlayer() { PlimArvex::SwitchScreen(ScreenSwitch::PlayerVersusPlayer); }
void PlimVersusModeScreen::SelectPlayerVersusCpu() { PlimArvex::SwitchScreen(ScreenSwitch::PlayerVersusCpu); }

}  // namespace arvex
