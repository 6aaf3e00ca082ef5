/*
 * Starts the credits' music and load sound on show, then hands pad input to the shared navigation
 * on each fixed update. The base class runs first in every override.
 */
#include "screens/PlimDefaultCreditsScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {

void PlimDefaultCreditsScreen::OnShow() {
    PlimCreditsScreen::OnShow();
    ScreenLoadBehaviour{true, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
}

void PlimDefaultCreditsScreen::DoFixedUpdate() {
    PlimCreditsScreen::DoFixedUpdate();
    // The empty arguments are the select, cursor and cancel sounds; the bound action is what a
    // cancel runs.
    ScreenNavigation::DefaultNavigationSystem(this, {}, {},
                                              platform::BoundAction::Bind(this, &PlimCreditsScreen::GoToMainMenuScreen),
                                              {});
}

void PlimDefaultCreditsScreen::VisitFields(platform::FieldVisitor& v) {
    PlimCreditsScreen::VisitFields(v);
    v("music", music);
    v("onLoadSound", onLoadSound);
    v("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
}

}  // namespace arvex
