/*
 * Translates option widgets into settings held by PlimArvex, keeping no copy of its own. Toggles
 * read the current value, invert it and pass it to the matching setter here, so a derived class
 * that overrides a setter also sees toggles and mutes. The getters and muted checks read straight
 * from PlimArvex or its config.
 */
#include "screens/PlimOptionsScreen.h"

#include "match/PlimArvex.h"
#include "platform/input/KeyMapPackage.h"

namespace arvex {

PlimOptionsScreen::PlimOptionsScreen() {
    RegisterOperation("ToggleDebugMode", &PlimOptionsScreen::ToggleDebugMode);
    RegisterOperation("ToggleAIEngine", &PlimOptionsScreen::ToggleAIEngine);
    RegisterOperation("GoToControlsScreen", &PlimOptionsScreen::GoToControlsScreen);
    RegisterOperation("GoToMainMenuScreen", &PlimOptionsScreen::GoToMainMenuScreen);
    RegisterOperation("ToggleSoundFX", &PlimOptionsScreen::ToggleSoundFX);
    RegisterOperation("ToggleMusic", &PlimOptionsScreen::ToggleMusic);
    RegisterOperation("MuteMusic", &PlimOptionsScreen::MuteMusic);
    RegisterOperation("MuteSoundFX", &PlimOptionsScreen::MuteSoundFX);
}

void PlimOptionsScreen::SetDebugMode(bool on) { PlimArvex::SetDebugMode(on); }
float PlimOptionsScreen::GetSoundFXVolume() { return PlimArvex::GetSoundFXVolume(); }
void PlimOptionsScreen::ToggleDebugMode() { SetDebugMode(!PlimArvex::config->debugOptions.debugMode); }

// Any engine other than RandomAI toggles to RandomAI. Without the add-on, a toggle from RandomAI
// asks for FuzzyAI, and SetAIEngine turns that back into RandomAI.
void PlimOptionsScreen::ToggleAIEngine() {
    SetAIEngine(PlimArvex::GetAIEngine() == AIEngine::RandomAI ? AIEngine::FuzzyAI : AIEngine::RandomAI);
}

void PlimOptionsScreen::SetMusic(bool on) { PlimArvex::SetMusic(on); }

// Needs both conditions: the package may be installed while the config names another input
// manager, and then its menu would not affect the controls in use.
bool PlimOptionsScreen::KeyMapDrivesInput() {
    return PlimArvex::isKeyMapInstalled && PlimArvex::config->inputOptions.inputManagerType == InputManagerType::KeyMap;
}

void PlimOptionsScreen::GoToControlsScreen() {
    if (!KeyMapDrivesInput()) return;
    const auto& package = platform::KeyMapPackage::Installed();
    // The package and its ToggleGUI callback are tested separately, since either may be unset;
    // then the request does nothing.
    if (package && package->ToggleGUI) package->ToggleGUI();
}

void PlimOptionsScreen::SetAIDifficulty(const AIDifficultySettings* settings) {
    // Only difficultyLevel is passed on; null settings leave the difficulty unchanged.
    if (settings) PlimArvex::SetAIDifficulty(settings->difficultyLevel);
}

bool PlimOptionsScreen::IsMusicMuted() { return !PlimArvex::config->music; }
void PlimOptionsScreen::GoToMainMenuScreen() { PlimArvex::SwitchScreen(ScreenSwitch::MainMenu); }
void PlimOptionsScreen::SetSoundFXVolume(float volume) { PlimArvex::SetSoundFXVolume(volume); }
void PlimOptionsScreen::ToggleSoundFX() { SetSoundFX(!PlimArvex::GetSoundFX()); }
float PlimOptionsScreen::GetMusicVolume() { return PlimArvex::GetMusicVolume(); }

void PlimOptionsScreen::SetAIEngine(AIEngine engine) {
    PlimArvex::SetAIEngine(PlimArvex::isAiAddonInstalled ? engine : AIEngine::RandomAI);
}

void PlimOptionsScreen::ToggleMusic() { SetMusic(!PlimArvex::GetMusic()); }
void PlimOptionsScreen::SetSoundFX(bool on) { PlimArvex::SetSoundFX(on); }
void PlimOptionsScreen::SetMusicVolume(float volume) { PlimArvex::SetMusicVolume(volume); }
bool PlimOptionsScreen::IsSoundMuted() { return !PlimArvex::config->soundfx; }
// The widget's sense is the reverse of the setting's: muted true becomes SetMusic(false).
void PlimOptionsScreen::MuteMusic(bool muted) { SetMusic(!muted); }
void PlimOptionsScreen::MuteSoundFX(bool muted) { SetSoundFX(!muted); }

}  // namespace arvex
