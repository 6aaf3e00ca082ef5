#pragma once
// A story picture (opening, conversation, ending): its template's pictures and texts for a few
// seconds of real time, skippable by any key; then the story goes on.
#include <memory>

#include "platform/Routine.h"
#include "screens/PlimStoryModeScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimStoryModeTextureScreen : public PlimStoryModeScreen {
public:
    ScreenSound onLoadSound;
    ScreenSound music;
    bool skippable = true;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    float delayBeforeGoingToNextScreen = 3;
    float minDelayBeforeSkipping = 0.1f;

    void OnShow() override;
    // The waiting routine, which goes on with the story when it is over.
    virtual std::unique_ptr<platform::Routine> ShowScreen();

    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
