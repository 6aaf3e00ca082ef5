#include "screens/PlimStoryModeContinueScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimStoryModeContinueScreen::PlimStoryModeContinueScreen() {
    RegisterOperation("GoToGameOverScreen", &PlimStoryModeContinueScreen::GoToGameOverScreen);
    RegisterOperation("RepeatBattle", &PlimStoryModeContinueScreen::RepeatBattle);
}

void PlimStoryModeContinueScreen::GoToGameOverScreen() { PlimArvex::StartStoryModeGameOverScreen(); }
void PlimStoryModeContinueScreen::RepeatBattle() { PlimArvex::StartStoryModeBattle(); }

}  // namespace arvex
