#pragma once
// The credits as shown: pad navigation without sounds, and cancel back to the main menu.
#include "screens/PlimCreditsScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimDefaultCreditsScreen : public PlimCreditsScreen {
public:
    ScreenSound music;
    ScreenSound onLoadSound;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;

    void OnShow() override;
    void DoFixedUpdate() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
