/*
 * Offers one operation, which switches to the main menu without a fade.
 */
#include "screens/PlimIntroScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimIntroScreen::PlimIntroScreen() { RegisterOperation("GoToMainMenu", &PlimIntroScreen::GoToMainMenu); }

void PlimIntroScreen::GoToMainMenu() { PlimArvex::SwitchScreen(ScreenSwitch::MainMenu, 0); }

}  // namespace arvex
