#include "screens/PlimVersusModeScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimVersusModeScreen::PlimVersusModeScreen() {
    RegisterOperation("SelectCpuVersusCpu", &PlimVersusModeScreen::SelectCpuVersusCpu);
    RegisterOperation("GoToMainMenu", &PlimVersusModeScreen::GoToMainMenu);
    RegisterOperation("SelectPlayerVersusPlayer", &PlimVersusModeScreen::SelectPlayerVersusPlayer);
    RegisterOperation("SelectPlayerVersusCpu", &PlimVersusModeScreen::SelectPlayerVersusCpu);
}

void PlimVersusModeScreen::SelectCpuVersusCpu() { PlimArvex::StartCpuVersusCpu(); }
void PlimVersusModeScreen::GoToMainMenu() { PlimArvex::StartMainMenuScreen(); }
void PlimVersusModeScreen::SelectPlayerVersusPlayer() { PlimArvex::StartPlayerVersusPlayer(); }
void PlimVersusModeScreen::SelectPlayerVersusCpu() { PlimArvex::StartPlayerVersusCpu(); }

}  // namespace arvex
