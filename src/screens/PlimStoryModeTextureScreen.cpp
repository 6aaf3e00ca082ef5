/*
 * Showing the screen runs the base show step, queues its sounds, then starts the routine that
 * waits the picture out. When the wait ends, it calls GoToNextScreen, which runs the follow-up
 * action if one was set.
 */
#include "screens/PlimStoryModeTextureScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/PictureWait.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {

void PlimStoryModeTextureScreen::OnShow() {
    PlimStoryModeScreen::OnShow();
    // The leading false is firstSelection: this screen highlights no control.
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
    platform::StartRoutine(this, ShowScreen());
}

std::unique_ptr<platform::Routine> PlimStoryModeTextureScreen::ShowScreen() {
    // The callback holds a bare this, so the screen must still exist when the wait ends.
    return MakePictureWait(delayBeforeGoingToNextScreen, skippable, minDelayBeforeSkipping, [this] { GoToNextScreen(); });
}

void PlimStoryModeTextureScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeScreen::VisitFields(v);
    v("onLoadSound", onLoadSound);
    v("music", music);
    v("skippable", skippable);
    v("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v("delayBeforeGoingToNextScreen", delayBeforeGoingToNextScreen);
    v("minDelayBeforeSkipping", minDelayBeforeSkipping);
}

}  // namespace arvex
