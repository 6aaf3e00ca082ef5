#include "screens/PlimPauseScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimPauseScreen::PlimPauseScreen() {
    RegisterOperation("GoToMainMenu", &PlimPauseScreen::GoToMainMenu);
    RegisterOperation("ResumeGame", &PlimPauseScreen::ResumeGame);
}

// The frozen fight is left at once: a fade over a paused battle would only delay the menu.
void PlimPauseScreen::GoToMainMenu() { PlimArvex::SwitchScreen(ScreenSwitch::MainMenu, 0); }

void PlimPauseScreen::ResumeGame() { PlimArvex::PauseGame(false); }

}  // namespace arvex
