/*
 * Starts the game-over music and sound on show and queues the step to the next screen, with no
 * input handling of its own.
 */
#include "screens/PlimDefaultGameOverScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/ScreenLoadBehaviour.h"
#include "screens/StoryTimedFollowUp.h"

namespace arvex {

void PlimDefaultGameOverScreen::OnShow() {
    PlimStoryModeScreen::OnShow();
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
    // Queued once per show; with the default of 3 the music, due after 0.1, has started well
    // before.
    QueueGoToNextScreen(*this, delayBeforeLoadingNextScreen);
}

void PlimDefaultGameOverScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeScreen::VisitFields(v);
    v("onLoadSound", onLoadSound);
    v("music", music);
    v("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v("delayBeforeLoadingNextScreen", delayBeforeLoadingNextScreen);
}

}  // namespace arvex
