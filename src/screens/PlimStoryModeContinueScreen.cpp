/*
 * Binds two string names to member functions at construction; each function only asks PlimArvex
 * for a switch, either to the game-over screen or back into the story battle.
 */
#include "screens/PlimStoryModeContinueScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimStoryModeContinueScreen::PlimStoryModeContinueScreen() {
    RegisterOperation("GoToGameOverScreen", &PlimStoryModeContinueScreen::GoToGameOverScreen);
    RegisterOperation("RepeatBattle", &PlimStoryModeContinueScreen::RepeatBattle);
}

void PlimStoryModeContinueScreen::GoToGameOverScreen() { PlimArvex::SwitchScreen(ScreenSwitch::StoryModeGameOver); }
void PlimStoryModeContinueScreen::RepeatBattle() { PlimArvex::SwitchScreen(ScreenSwitch::StoryModeBattle); }

}  // namespace arvex
