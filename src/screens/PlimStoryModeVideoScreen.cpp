#include "screens/PlimStoryModeVideoScreen.h"

#include "platform/FieldVisitor.h"
#include "platform/net/Movie.h"

namespace arvex {

void PlimStoryModeVideoScreen::OnShow() {
    PlimStoryModeScreen::OnShow();
    platform::Movie::PlayFullScreen(mobilePlatformsPath, [this] { GoToNextScreen(); });
}

void PlimStoryModeVideoScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeScreen::VisitFields(v);
    v.Field("mobilePlatformsPath", mobilePlatformsPath);
    v.Field("otherPlatformsPath", otherPlatformsPath);
    v.Field("skippable", skippable);
    v.Field("stopMusicImmediatelyAfterSkippingVideo", stopMusicImmediatelyAfterSkippingVideo);
    v.Field("stopVideoImmediatelyAfterSkippingVideo", stopVideoImmediatelyAfterSkippingVideo);
    v.Field("delayBeforePlayingVideo", delayBeforePlayingVideo);
    v.Field("delayAfterSkippingVideo", delayAfterSkippingVideo);
}

}  // namespace arvex
