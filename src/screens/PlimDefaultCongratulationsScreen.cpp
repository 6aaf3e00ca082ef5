#include "screens/PlimDefaultCongratulationsScreen.h"

#include "platform/FieldVisitor.h"
#include "screens/ScreenLoadBehaviour.h"
#include "screens/StoryTimedFollowUp.h"

namespace arvex {

void PlimDefaultCongratulationsScreen::OnShow() {
    PlimStoryModeScreen::OnShow();
    ScreenLoadBehaviour{false, music, sound, false, delayBeforePlayingMusic}.Run(*this);
    QueueGoToNextScreen(*this, delayBeforeLoadingNextScreen);
}

void PlimDefaultCongratulationsScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeScreen::VisitFields(v);
    v.Field("sound", sound);
    v.Field("music", music);
    v.Field("delayBeforePlayingMusic", delayBeforePlayingMusic);
    v.Field("delayBeforeLoadingNextScreen", delayBeforeLoadingNextScreen);
}

}  // namespace arvex
