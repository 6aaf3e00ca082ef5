#include "screens/PlimDefaultGameOverScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/ScreenLoadBehaviour.h"
#include "screens/StoryTimedFollowUp.h"

namespace arvex {

void PlimDefaultGameOverScreen::OnShow() {
    PlimStoryModeScreen::OnShow();
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
    QueueGoToNextScreen(*this, delayBeforeLoadingNextScreen);
}

void PlimDefaultGameOverScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeScreen::VisitFields(v);
    v.Field("onLoadSound", onLoadSound);
    v.Field("music", music);
    v.Field("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v.Field("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v.Field("delayBeforeLoadingNextScreen", delayBeforeLoadingNextScreen);
}

}  // namespace arvex
