#include "screens/PlimTextureIntroScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/PictureWait.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {

void PlimTextureIntroScreen::OnShow() {
    PlimIntroScreen::OnShow();
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
    platform::StartRoutine(this, ShowScreen());
}

std::unique_ptr<platform::Routine> PlimTextureIntroScreen::ShowScreen() {
    return MakePictureWait(delayBeforeGoingToMenu, skippable, minDelayBeforeSkipping, [this] { GoToMainMenu(); });
}

void PlimTextureIntroScreen::VisitFields(platform::FieldVisitor& v) {
    PlimIntroScreen::VisitFields(v);
    v.Field("onLoadSound", onLoadSound);
    v.Field("music", music);
    v.Field("skippable", skippable);
    v.Field("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v.Field("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v.Field("delayBeforeGoingToMenu", delayBeforeGoingToMenu);
    v.Field("minDelayBeforeSkipping", minDelayBeforeSkipping);
}

}  // namespace arvex
