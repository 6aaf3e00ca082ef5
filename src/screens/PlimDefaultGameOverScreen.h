#pragma once
// Game over: shown for a few seconds, then back to the main menu.
#include "screens/PlimStoryModeScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimDefaultGameOverScreen : public PlimStoryModeScreen {
public:
    ScreenSound onLoadSound;
    ScreenSound music;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    float delayBeforeLoadingNextScreen = 3;

    void OnShow() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
