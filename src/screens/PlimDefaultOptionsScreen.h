#pragma once
// The options screen as shown: toggles and sliders kept in step with the settings, and its own pad
// control, in which the horizontal axis moves a selected slider instead of the selection. Widget
// events do nothing while the screen is not shown.
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/PlimOptionsScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimArvexController;

class PlimDefaultOptionsScreen : public PlimOptionsScreen {
public:
    ScreenSound selectSound;
    ScreenSound cancelSound;
    ScreenSound moveCursorSound;
    ScreenSound onLoadSound;
    ScreenSound music;
    platform::Ref<platform::Toggle> musicToggle;
    platform::Ref<platform::Slider> musicSlider;
    platform::Ref<platform::Toggle> soundToggle;
    platform::Ref<platform::Slider> soundSlider;
    platform::Ref<platform::Slider> difficultySlider;
    platform::Ref<platform::Text> difficultyName;
    platform::Ref<platform::Text> aiEngineName;
    platform::Ref<platform::Toggle> debugModeToggle;
    platform::Ref<platform::Button> changeControlsButton;
    platform::Ref<platform::Button> cancelButton;
    float sliderSpeed = 0.1f;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    bool initialized = false;

    PlimDefaultOptionsScreen();

    void OnShow() override;
    void DoFixedUpdate() override;
    void OnHide() override;
    void SetDebugMode(bool on) override;
    void ToggleDebugMode() override;
    void ToggleAIEngine() override;
    void SetMusic(bool on) override;
    void SetAIDifficulty(const AIDifficultySettings* settings) override;
    void SetSoundFXVolume(float volume) override;
    void ToggleSoundFX() override;
    void SetAIEngine(AIEngine engine) override;
    void ToggleMusic() override;
    void SetSoundFX(bool on) override;
    void SetMusicVolume(float volume) override;

    void SetSoundFXVolume(platform::Slider* slider);
    void SetMusicVolume(platform::Slider* slider);
    // The position of that very record in the configuration's difficulties; -1 when it is not there.
    int GetDifficultyIndex(const AIDifficultySettings* settings);
    void SetAIDifficulty(platform::Slider* slider);

    void VisitFields(platform::FieldVisitor& v) override;

private:
    // A pad step of one seat; false when it ended the step (a confirm or a cancel).
    bool StepSeat(const PlimArvexController* seat);
    void ShowDifficulty(const AIDifficultySettings* settings);
    void ShowAIEngine();
};

}  // namespace arvex
