#include "screens/PlimPauseScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimPauseScreen::PlimPauseScreen() {
    RegisterOperation("GoToMainMenu", &PlimPauseScreen::GoToMainMenu);
    RegisterOperation("ResumeGame", &PlimPauseScreen::ResumeGame);
}

// Leaving from a frozen battle: a fade would wait on a clock that is not running, so it cuts at once.
void PlimPauseScreen::GoToMainMenu() { PlimArvex::StartMainMenuScreen(0); }

void PlimPauseScreen::ResumeGame() { PlimArvex::PauseGame(false); }

}  // namespace arvex
