/*
 * Offers four ways out of a finished versus battle, each registered under a string name and each a
 * single request to PlimArvex for another screen. No state is kept here, so what follows depends
 * only on the ScreenSwitch value sent.
 */
#include "screens/PlimVersusModeAfterBattleScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimVersusModeAfterBattleScreen::PlimVersusModeAfterBattleScreen() {
    RegisterOperation("GoToCharacterSelectionScreen", &PlimVersusModeAfterBattleScreen::GoToCharacterSelectionScreen);
    RegisterOperation("GoToMainMenu", &PlimVersusModeAfterBattleScreen::GoToMainMenu);
    RegisterOperation("GoToStageSelectionScreen", &PlimVersusModeAfterBattleScreen::GoToStageSelectionScreen);
    RegisterOperation("RepeatBattle", &PlimVersusModeAfterBattleScreen::RepeatBattle);
}

void PlimVersusModeAfterBattleScreen::GoToCharacterSelectionScreen() { PlimArvex::SwitchScreen(ScreenSwitch::CharacterSelection); }
void PlimVersusModeAfterBattleScreen::GoToMainMenu() { PlimArvex::SwitchScreen(ScreenSwitch::MainMenu); }
void PlimVersusModeAfterBattleScreen::GoToStageSelectionScreen() { PlimArvex::SwitchScreen(ScreenSwitch::StageSelection); }
// A rematch goes through LoadingBattle, whereas the story continue screen asks for its battle
// directly.
void PlimVersusModeAfterBattleScreen::RepeatBattle() { PlimArvex::SwitchScreen(ScreenSwitch::LoadingBattle); }

}  // namespace arvex
