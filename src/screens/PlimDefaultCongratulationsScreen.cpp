/*
 * Starts the music and sound when the screen comes up, then queues the move to the next story
 * screen.
 */
#include "screens/PlimDefaultCongratulationsScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/ScreenLoadBehaviour.h"
#include "screens/StoryTimedFollowUp.h"

namespace arvex {

void PlimDefaultCongratulationsScreen::OnShow() {
    PlimStoryModeScreen::OnShow();
    ScreenLoadBehaviour{false, music, sound, false, delayBeforePlayingMusic}.Run(*this);
    // The wait is counted from the show, not from the music's start: by default 3, with the
    // music's 0.1 inside it.
    QueueGoToNextScreen(*this, delayBeforeLoadingNextScreen);
}

void PlimDefaultCongratulationsScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeScreen::VisitFields(v);
    v("sound", sound);
    v("music", music);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v("delayBeforeLoadingNextScreen", delayBeforeLoadingNextScreen);
}

}  // namespace arvex
