#include "screens/PlimStoryModeTextureScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/PictureWait.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {

void PlimStoryModeTextureScreen::OnShow() {
    PlimStoryModeScreen::OnShow();
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
    platform::StartRoutine(this, ShowScreen());
}

std::unique_ptr<platform::Routine> PlimStoryModeTextureScreen::ShowScreen() {
    return MakePictureWait(delayBeforeGoingToNextScreen, skippable, minDelayBeforeSkipping, [this] { GoToNextScreen(); });
}

void PlimStoryModeTextureScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeScreen::VisitFields(v);
    v.Field("onLoadSound", onLoadSound);
    v.Field("music", music);
    v.Field("skippable", skippable);
    v.Field("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v.Field("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v.Field("delayBeforeGoingToNextScreen", delayBeforeGoingToNextScreen);
    v.Field("minDelayBeforeSkipping", minDelayBeforeSkipping);
}

}  // namespace arvex
