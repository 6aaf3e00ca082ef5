/*
 * Turns the main menu's choices into calls on PlimArvex: six switch to another screen and one
 * quits. No state is kept here, and no choice checks whether its destination is available.
 */
#include "screens/PlimMainMenuScreen.h"

#include "match/PlimArvex.h"

namespace arvex {

// Each operation is registered under a string of its own, so renaming a method leaves its
// registered name as it was; anything that uses the string depends on it staying the same.
PlimMainMenuScreen::PlimMainMenuScreen() {
    RegisterOperation("GoToTrainingModeScreen", &PlimMainMenuScreen::GoToTrainingModeScreen);
    RegisterOperation("GoToOptionsScreen", &PlimMainMenuScreen::GoToOptionsScreen);
    RegisterOperation("GoToCreditsScreen", &PlimMainMenuScreen::GoToCreditsScreen);
    RegisterOperation("Quit", &PlimMainMenuScreen::Quit);
    RegisterOperation("GoToStoryModeScreen", &PlimMainMenuScreen::GoToStoryModeScreen);
    RegisterOperation("GoToVersusModeScreen", &PlimMainMenuScreen::GoToVersusModeScreen);
    RegisterOperation("GoToNetworkPlayScreen", &PlimMainMenuScreen::GoToNetworkPlayScreen);
}

void PlimMainMenuScreen::GoToTrainingModeScreen() { PlimArvex::SwitchScreen(ScreenSwitch::TrainingMode); }
void PlimMainMenuScreen::GoToOptionsScreen() { PlimArvex::SwitchScreen(ScreenSwitch::Options); }
void PlimMainMenuScreen::GoToCreditsScreen() { PlimArvex::SwitchScreen(ScreenSwitch::Credits); }
void PlimMainMenuScreen::Quit() { PlimArvex::Quit(); }
void PlimMainMenuScreen::GoToStoryModeScreen() { PlimArvex::SwitchScreen(ScreenSwitch::StoryMode); }
void PlimMainMenuScreen::GoToVersusModeScreen() { PlimArvex::SwitchScreen(ScreenSwitch::VersusMode); }
// The operation says NetworkPlay, but the screen it opens is ScreenSwitch::NetworkGame.
void PlimMainMenuScreen::GoToNetworkPlayScreen() { PlimArvex::SwitchScreen(ScreenSwitch::NetworkGame); }

}  // namespace arvex
