#pragma once
// The rules of the options screen: each widget operation is one call into the manager, which
// applies and saves the setting at once. Calls inside go through the virtual operations, so the
// presentation's overrides apply.
#include "content/AIOptionRecords.h"
#include "content/Enums.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimOptionsScreen : public PlimArvexScreen {
public:
    PlimOptionsScreen();

    virtual void SetDebugMode(bool on);
    virtual float GetSoundFXVolume();
    virtual void ToggleDebugMode();
    virtual void ToggleAIEngine();
    virtual void SetMusic(bool on);
    // Asks the key-rebinding package to show or hide its menu, when that package drives the input.
    virtual void GoToControlsScreen();
    virtual void SetAIDifficulty(const AIDifficultySettings* settings);
    virtual bool IsMusicMuted();
    virtual void GoToMainMenuScreen();
    virtual void SetSoundFXVolume(float volume);
    virtual void ToggleSoundFX();
    virtual float GetMusicVolume();
    // The fuzzy engine only where its add-on is installed; otherwise the random one.
    virtual void SetAIEngine(AIEngine engine);
    virtual void ToggleMusic();
    virtual void SetSoundFX(bool on);
    virtual void SetMusicVolume(float volume);
    virtual bool IsSoundMuted();

    void MuteMusic(bool muted);
    void MuteSoundFX(bool muted);

protected:
    static bool KeyMapDrivesInput();
};

}  // namespace arvex
