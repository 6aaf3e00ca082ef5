#pragma once
// The picture intro: its template's picture for a few seconds of real time, skippable by any key.
#include <memory>

#include "platform/Routine.h"
#include "screens/PlimIntroScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimTextureIntroScreen : public PlimIntroScreen {
public:
    ScreenSound onLoadSound;
    ScreenSound music;
    bool skippable = true;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    float delayBeforeGoingToMenu = 3;
    float minDelayBeforeSkipping = 0.1f;

    void OnShow() override;
    // The waiting routine, which opens the main menu when it is over.
    virtual std::unique_ptr<platform::Routine> ShowScreen();

    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
