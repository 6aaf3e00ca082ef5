#include "screens/PlimVideoIntroScreen.h"

#include "platform/FieldVisitor.h"
#include "platform/net/Movie.h"

namespace arvex {

void PlimVideoIntroScreen::OnShow() {
    platform::Movie::PlayFullScreen(mobilePlatformsPath, [this] { GoToMainMenu(); });
}

void PlimVideoIntroScreen::VisitFields(platform::FieldVisitor& v) {
    PlimIntroScreen::VisitFields(v);
    v.Field("videoPlatform", videoPlatform, kVideoFileLocationNames);
    v.Field("videoScaleMode", videoScaleMode, kVideoScaleModeNames);
    v.Field("mobilePlatformsPath", mobilePlatformsPath);
    v.Field("otherPlatformsPath", otherPlatformsPath);
    v.Field("skippable", skippable);
    v.Field("stopMusicAfterSkippingVideo", stopMusicAfterSkippingVideo);
    v.Field("delayBeforePlayingVideo", delayBeforePlayingVideo);
    v.Field("delayAfterSkippingVideo", delayAfterSkippingVideo);
    v.Field("customRect", customRect);
}

}  // namespace arvex
