#include "screens/PlimMainMenuScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

PlimMainMenuScreen::PlimMainMenuScreen() {
    RegisterOperation("GoToTrainingModeScreen", &PlimMainMenuScreen::GoToTrainingModeScreen);
    RegisterOperation("GoToOptionsScreen", &PlimMainMenuScreen::GoToOptionsScreen);
    RegisterOperation("GoToCreditsScreen", &PlimMainMenuScreen::GoToCreditsScreen);
    RegisterOperation("Quit", &PlimMainMenuScreen::Quit);
    RegisterOperation("GoToStoryModeScreen", &PlimMainMenuScreen::GoToStoryModeScreen);
    RegisterOperation("GoToVersusModeScreen", &PlimMainMenuScreen::GoToVersusModeScreen);
    RegisterOperation("GoToNetworkPlayScreen", &PlimMainMenuScreen::GoToNetworkPlayScreen);
}

void PlimMainMenuScreen::GoToTrainingModeScreen() { PlimArvex::StartTrainingMode(); }
void PlimMainMenuScreen::GoToOptionsScreen() { PlimArvex::StartOptionsScreen(); }
void PlimMainMenuScreen::GoToCreditsScreen() { PlimArvex::StartCreditsScreen(); }
void PlimMainMenuScreen::Quit() { PlimArvex::Quit(); }
void PlimMainMenuScreen::GoToStoryModeScreen() { PlimArvex::StartStoryMode(); }
void PlimMainMenuScreen::GoToVersusModeScreen() { PlimArvex::StartVersusModeScreen(); }
void PlimMainMenuScreen::GoToNetworkPlayScreen() { PlimArvex::StartNetworkGameScreen(); }

}  // namespace arvex
