/*
 * Plays one movie full screen and opens the main menu from the player's callback; the remaining
 * fields are only visited.
 */
#include "screens/PlimVideoIntroScreen.h"

#include "platform/FieldVisitor.h"
#include "platform/net/Movie.h"

namespace arvex {

void PlimVideoIntroScreen::OnShow() {
    // The callback holds a bare this, so the screen must still exist when the player calls it.
    platform::Movie::PlayFullScreen(mobilePlatformsPath, [this] { GoToMainMenu(); });
}

void PlimVideoIntroScreen::VisitFields(platform::FieldVisitor& v) {
    PlimIntroScreen::VisitFields(v);
    v("videoPlatform", videoPlatform);
    v("videoScaleMode", videoScaleMode);
    v("mobilePlatformsPath", mobilePlatformsPath);
    v("otherPlatformsPath", otherPlatformsPath);
    v("skippable", skippable);
    v("stopMusicAfterSkippingVideo", stopMusicAfterSkippingVideo);
    v("delayBeforePlayingVideo", delayBeforePlayingVideo);
    v("delayAfterSkippingVideo", delayAfterSkippingVideo);
    v("customRect", customRect);
}

}  // namespace arvex
