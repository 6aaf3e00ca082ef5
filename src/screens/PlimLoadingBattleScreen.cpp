/*
 * Offers the one operation that leaves the loading screen for the battle, without a fade.
 */
#include "screens/PlimLoadingBattleScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimLoadingBattleScreen::PlimLoadingBattleScreen() {
    RegisterOperation("StartBattle", &PlimLoadingBattleScreen::StartBattle);
}

void PlimLoadingBattleScreen::StartBattle() { PlimArvex::SwitchScreen(ScreenSwitch::Game, 0); }

}  // namespace arvex
