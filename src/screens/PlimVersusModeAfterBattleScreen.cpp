#include "screens/PlimVersusModeAfterBattleScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimVersusModeAfterBattleScreen::PlimVersusModeAfterBattleScreen() {
    RegisterOperation("GoToCharacterSelectionScreen", &PlimVersusModeAfterBattleScreen::GoToCharacterSelectionScreen);
    RegisterOperation("GoToMainMenu", &PlimVersusModeAfterBattleScreen::GoToMainMenu);
    RegisterOperation("GoToStageSelectionScreen", &PlimVersusModeAfterBattleScreen::GoToStageSelectionScreen);
    RegisterOperation("RepeatBattle", &PlimVersusModeAfterBattleScreen::RepeatBattle);
}

void PlimVersusModeAfterBattleScreen::GoToCharacterSelectionScreen() { PlimArvex::StartCharacterSelectionScreen(); }
void PlimVersusModeAfterBattleScreen::GoToMainMenu() { PlimArvex::StartMainMenuScreen(); }
void PlimVersusModeAfterBattleScreen::GoToStageSelectionScreen() { PlimArvex::StartStageSelectionScreen(); }
void PlimVersusModeAfterBattleScreen::RepeatBattle() { PlimArvex::StartLoadingBattleScreen(); }

}  // namespace arvex
