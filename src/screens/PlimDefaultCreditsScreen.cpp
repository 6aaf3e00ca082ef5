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
    ScreenNavigation::DefaultNavigationSystem(this, {}, {},
                                              platform::BoundAction::Bind(this, &PlimCreditsScreen::GoToMainMenuScreen),
                                              {});
}

void PlimDefaultCreditsScreen::VisitFields(platform::FieldVisitor& v) {
    PlimCreditsScreen::VisitFields(v);
    v.Field("music", music);
    v.Field("onLoadSound", onLoadSound);
    v.Field("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v.Field("delayBeforePlayingMusic", delayBeforePlayingMusic);
}

}  // namespace arvex
