/*
 * Showing the intro runs the base show step, queues the sounds, then starts a waiting routine
 * whose end calls GoToMainMenu. The same delay serves the music and the load sound.
 */
#include "screens/PlimTextureIntroScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/PictureWait.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {

void PlimTextureIntroScreen::OnShow() {
    PlimIntroScreen::OnShow();
    // The leading false is firstSelection, so no control is highlighted behind the picture.
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
    platform::StartRoutine(this, ShowScreen());
}

std::unique_ptr<platform::Routine> PlimTextureIntroScreen::ShowScreen() {
    // GoToMainMenu runs through a bare this, so the screen must live until the wait is over.
    return MakePictureWait(delayBeforeGoingToMenu, skippable, minDelayBeforeSkipping, [this] { GoToMainMenu(); });
}

void PlimTextureIntroScreen::VisitFields(platform::FieldVisitor& v) {
    PlimIntroScreen::VisitFields(v);
    v("onLoadSound", onLoadSound);
    v("music", music);
    v("skippable", skippable);
    v("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v("delayBeforeGoingToMenu", delayBeforeGoingToMenu);
    v("minDelayBeforeSkipping", minDelayBeforeSkipping);
}

}  // namespace arvex
