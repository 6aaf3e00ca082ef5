/*
 * Registers a single operation by name, through which a widget switches to the main menu.
 */
#include "screens/PlimCreditsScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimCreditsScreen::PlimCreditsScreen() {
    RegisterOperation("GoToMainMenuScreen", &PlimCreditsScreen::GoToMainMenuScreen);
}

void PlimCreditsScreen::GoToMainMenuScreen() { PlimArvex::SwitchScreen(ScreenSwitch::MainMenu); }

}  // namespace arvex
