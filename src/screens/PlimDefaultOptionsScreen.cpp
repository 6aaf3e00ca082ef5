/*
 * Keeps the option widgets and the game's settings in step, and reads both players' pads. A widget
 * event enters through a toggle method or a slider overload, which passes the widget's value to
 * the matching setter; the setter lets the base class apply it and then writes the result back to
 * the widget. The initialized flag gates these paths, and is up only between OnShow and OnHide.
 * Difficulties are known by their address inside the configuration's list, not by their contents.
 */
#include "screens/PlimDefaultOptionsScreen.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <string_view>

#include "content/EnumTraits.h"
#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/ui/EventSystem.h"
#include "screens/MenuPress.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {
namespace {

const std::vector<AIDifficultySettings>& Difficulties() { return PlimArvex::config->aiOptions.difficultySettings; }

// A member name as the player reads it: "VeryHard" is shown "Very Hard".
std::string Words(std::string_view name) {
    std::string words;
    for (const char c : name) {
        // A space goes before every capital but a leading one, so "AI" would read "A I". The cast
        // is needed because isupper is undefined for negative char values.
        if (!words.empty() && std::isupper(static_cast<unsigned char>(c))) words += ' ';
        words += c;
    }
    return words;
}

// Zero counts as positive, so call it only once the axis is known to have moved.
float SignOf(float value) { return value < 0 ? -1.0f : 1.0f; }

// Pad steps add up in float (1 - 0.1 - 0.1 - 0.1 is 0.6999999): the sum is kept to the nearest
// ten-thousandth, far finer than a slider shows, so three presses down from 1 give 0.7.
float Stepped(float value, float step) {
    // Whole steps pass unchanged, 3 + 1 giving 40000 / 10000 = 4, but a step below 0.00005 is
    // rounded away and the slider stays put.
    return static_cast<float>(std::round((static_cast<double>(value) + step) * 1e4) / 1e4);
}

// Null when there is no event system, nothing is selected, or the selection is not a slider;
// horizontal input then moves the selection.
platform::Slider* SelectedSlider() {
    const platform::EventSystem* events = PlimArvex::eventSystem.get();
    platform::SceneObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    return selected ? selected->GetComponent<platform::Slider>() : nullptr;
}

}  // namespace

PlimDefaultOptionsScreen::PlimDefaultOptionsScreen() {
    using Self = PlimDefaultOptionsScreen;
    // The casts pick the slider overloads; the bare names are ambiguous, since each method also
    // has a version taking a value.
    RegisterOperation("SetMusicVolume", static_cast<void (Self::*)(platform::Slider*)>(&Self::SetMusicVolume));
    RegisterOperation("SetSoundFXVolume", static_cast<void (Self::*)(platform::Slider*)>(&Self::SetSoundFXVolume));
    RegisterOperation("SetAIDifficulty", static_cast<void (Self::*)(platform::Slider*)>(&Self::SetAIDifficulty));
}

void PlimDefaultOptionsScreen::OnShow() {
    PlimOptionsScreen::OnShow();
    // Raised before the widgets are filled, so that events raised while filling them reach the
    // setters instead of being ignored.
    initialized = true;
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);

    const PlimGlobalInfo& config = *PlimArvex::config;
    if (platform::Toggle* toggle = musicToggle.get()) toggle->SetIsOn(config.music);
    if (platform::Slider* slider = musicSlider.get()) slider->SetValue(config.musicVolume);
    if (platform::Toggle* toggle = soundToggle.get()) toggle->SetIsOn(config.soundfx);
    if (platform::Slider* slider = soundSlider.get()) slider->SetValue(config.soundfxVolume);

    // Limits and value silently: a value clamped into new limits must not choose a difficulty.
    const AIDifficultySettings* current = PlimArvex::GetAIDifficulty();
    if (platform::Slider* slider = difficultySlider.get()) {
        // The limits come before the value, so the value is not held to the old ones. Four
        // difficulties give 0 to 3; with none, 0 - 1 = -1 is lifted to 0. The subtraction is done
        // in float because an unsigned size would wrap.
        slider->SetRangeWithoutNotify(0, std::max(0.0f, static_cast<float>(Difficulties().size()) - 1));
        slider->SetWholeNumbersWithoutNotify(true);
        slider->SetValueWithoutNotify(static_cast<float>(GetDifficultyIndex(current)));
    }
    ShowDifficulty(current);

    ShowAIEngine();
    if (platform::Toggle* toggle = debugModeToggle.get()) toggle->SetIsOn(config.debugOptions.debugMode);
    if (platform::Button* button = changeControlsButton.get()) button->gameObject()->SetActive(KeyMapDrivesInput());
    // Done last, when the change-controls button has been shown or hidden, so the search sees the
    // menu as it will stand.
    ScreenNavigation::HighlightOption(this, ScreenNavigation::FindFirstSelectable(this));
}

void PlimDefaultOptionsScreen::OnHide() {
    PlimOptionsScreen::OnHide();
    initialized = false;
}

void PlimDefaultOptionsScreen::DoFixedUpdate() {
    PlimOptionsScreen::DoFixedUpdate();
    // Player 2 is read only if player 1 neither confirmed nor cancelled, so at most one seat
    // confirms or cancels in a step.
    if (StepSeat(PlimArvex::GetPlayer1Controller())) StepSeat(PlimArvex::GetPlayer2Controller());
}

// Movement is handled first, then confirm, then cancel; when confirm and cancel come together,
// only the confirm counts.
bool PlimDefaultOptionsScreen::StepSeat(const PlimArvexController* seat) {
    const MenuPress press = ReadMenuPress(this, seat);
    const float horizontal = press.direction.x;
    const float vertical = press.direction.y;
    if (press.horizontalMoved) {
        if (platform::Slider* slider = SelectedSlider()) {
            // A whole-number slider moves by 1, others by sliderSpeed: at the default 0.1, a press
            // left takes 0.5 to 0.4. Any vertical movement in the same step is dropped.
            const float step = slider->wholeNumbers() ? SignOf(horizontal) : SignOf(horizontal) * sliderSpeed;
            slider->SetValue(Stepped(slider->value(), step));
        } else {
            // A diagonal goes out as one move; the vertical part counts only if it moved in this
            // step too.
            ScreenNavigation::MoveCursor(this, {horizontal, press.verticalMoved ? vertical : 0, 0}, moveCursorSound);
        }
    } else if (press.verticalMoved) {
        ScreenNavigation::MoveCursor(this, {0, vertical, 0}, moveCursorSound);
    }
    if (press.confirm) {
        ScreenNavigation::PressSelected(this, selectSound);
        return false;
    }
    if (press.cancel) {
        PlimArvex::PlaySound(cancelSound);
        // The sound plays even without a usable button, and the step ends either way.
        if (const platform::Button* button = cancelButton.get(); button && button->onClick) button->Click();
        return false;
    }
    return true;
}

void PlimDefaultOptionsScreen::ToggleMusic() {
    if (!initialized) return;
    // The toggle has already changed when its event arrives, so its state is copied, not flipped;
    // a repeated event then does no harm. Only without a toggle does the base class do the
    // switching.
    if (const platform::Toggle* toggle = musicToggle.get()) SetMusic(toggle->isOn());
    else PlimOptionsScreen::ToggleMusic();
}

void PlimDefaultOptionsScreen::ToggleSoundFX() {
    if (!initialized) return;
    if (const platform::Toggle* toggle = soundToggle.get()) SetSoundFX(toggle->isOn());
    else PlimOptionsScreen::ToggleSoundFX();
}

void PlimDefaultOptionsScreen::ToggleDebugMode() {
    if (!initialized) return;
    if (const platform::Toggle* toggle = debugModeToggle.get()) SetDebugMode(toggle->isOn());
    else PlimOptionsScreen::ToggleDebugMode();
}

void PlimDefaultOptionsScreen::SetMusic(bool on) {
    if (!initialized) return;
    PlimOptionsScreen::SetMusic(on);
    // Shows what the setting became after the base class handled it, which need not be the
    // argument.
    if (platform::Toggle* toggle = musicToggle.get()) toggle->SetIsOn(!IsMusicMuted());
}

void PlimDefaultOptionsScreen::SetSoundFX(bool on) {
    if (!initialized) return;
    PlimOptionsScreen::SetSoundFX(on);
    if (platform::Toggle* toggle = soundToggle.get()) toggle->SetIsOn(!IsSoundMuted());
}

void PlimDefaultOptionsScreen::SetDebugMode(bool on) {
    if (!initialized) return;
    PlimOptionsScreen::SetDebugMode(on);
    if (platform::Toggle* toggle = debugModeToggle.get()) toggle->SetIsOn(PlimArvex::config->debugOptions.debugMode);
}

void PlimDefaultOptionsScreen::SetMusicVolume(float volume) {
    if (!initialized) return;
    PlimOptionsScreen::SetMusicVolume(volume);
    // Read back from the setting, so the slider shows the volume in force, not the one requested.
    if (platform::Slider* slider = musicSlider.get()) slider->SetValue(GetMusicVolume());
}

void PlimDefaultOptionsScreen::SetSoundFXVolume(float volume) {
    if (!initialized) return;
    PlimOptionsScreen::SetSoundFXVolume(volume);
    if (platform::Slider* slider = soundSlider.get()) slider->SetValue(GetSoundFXVolume());
}

void PlimDefaultOptionsScreen::SetMusicVolume(platform::Slider* slider) {
    if (initialized && slider) SetMusicVolume(slider->value());
}

void PlimDefaultOptionsScreen::SetSoundFXVolume(platform::Slider* slider) {
    if (initialized && slider) SetSoundFXVolume(slider->value());
}

void PlimDefaultOptionsScreen::SetAIDifficulty(const AIDifficultySettings* settings) {
    if (!initialized) return;
    // The settings pointer should point into the configuration's list. For any other record, or
    // null, the index is -1: the slider stays where it is while the name still changes.
    PlimOptionsScreen::SetAIDifficulty(settings);
    const int index = GetDifficultyIndex(settings);
    if (platform::Slider* slider = difficultySlider.get(); slider && index >= 0)
        slider->SetValueWithoutNotify(static_cast<float>(index));
    ShowDifficulty(settings);
}

// A slider position outside the configured difficulties chooses nothing.
void PlimDefaultOptionsScreen::SetAIDifficulty(platform::Slider* slider) {
    if (!initialized || slider == nullptr) return;
    // Rounded to the nearest position: with four difficulties, 2 picks the third record and 4 is
    // refused.
    const long index = std::lround(slider->value());
    if (index < 0 || index >= static_cast<long>(Difficulties().size())) return;
    SetAIDifficulty(&Difficulties()[static_cast<std::size_t>(index)]);
}

int PlimDefaultOptionsScreen::GetDifficultyIndex(const AIDifficultySettings* settings) {
    const auto& difficulties = Difficulties();
    for (std::size_t i = 0; i < difficulties.size(); ++i)
        if (&difficulties[i] == settings) return static_cast<int>(i);
    return -1;
}

// No difficulty (none configured or selected) shows an empty name.
void PlimDefaultOptionsScreen::ShowDifficulty(const AIDifficultySettings* settings) {
    if (platform::Text* name = difficultyName.get())
        name->text = settings ? Words(EnumName(settings->difficultyLevel)) : std::string();
}

void PlimDefaultOptionsScreen::SetAIEngine(AIEngine engine) {
    if (!initialized) return;
    PlimOptionsScreen::SetAIEngine(engine);
    ShowAIEngine();
}

void PlimDefaultOptionsScreen::ShowAIEngine() {
    // Every engine other than RandomAI is shown as "Fuzzy".
    if (platform::Text* name = aiEngineName.get())
        name->text = PlimArvex::GetAIEngine() == AIEngine::RandomAI ? "Random" : "Fuzzy";
}

void PlimDefaultOptionsScreen::ToggleAIEngine() {
    if (initialized) PlimOptionsScreen::ToggleAIEngine();
}

// The initialized flag is left out on purpose: it tells only whether the screen is on show, and
// OnShow and OnHide set it.
void PlimDefaultOptionsScreen::VisitFields(platform::FieldVisitor& v) {
    PlimOptionsScreen::VisitFields(v);
    v("selectSound", selectSound);
    v("cancelSound", cancelSound);
    v("moveCursorSound", moveCursorSound);
    v("onLoadSound", onLoadSound);
    v("music", music);
    v("musicToggle", musicToggle);
    v("musicSlider", musicSlider);
    v("soundToggle", soundToggle);
    v("soundSlider", soundSlider);
    v("difficultySlider", difficultySlider);
    v("difficultyName", difficultyName);
    v("aiEngineName", aiEngineName);
    v("debugModeToggle", debugModeToggle);
    v("changeControlsButton", changeControlsButton);
    v("cancelButton", cancelButton);
    v("sliderSpeed", sliderSpeed);
    v("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
}

}  // namespace arvex
