/*
 * Showing the screen runs the base show step, then hands one path to the full-screen movie player
 * with GoToNextScreen as its callback. Of the fields visited below, OnShow reads only that path.
 */
#include "screens/PlimStoryModeVideoScreen.h"

#include "platform/FieldVisitor.h"
#include "platform/net/Movie.h"

namespace arvex {

void PlimStoryModeVideoScreen::OnShow() {
    PlimStoryModeScreen::OnShow();
    // The callback holds a bare this, so the screen must outlive the playback.
    platform::Movie::PlayFullScreen(mobilePlatformsPath, [this] { GoToNextScreen(); });
}

void PlimStoryModeVideoScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeScreen::VisitFields(v);
    v("mobilePlatformsPath", mobilePlatformsPath);
    v("otherPlatformsPath", otherPlatformsPath);
    v("skippable", skippable);
    v("stopMusicImmediatelyAfterSkippingVideo", stopMusicImmediatelyAfterSkippingVideo);
    v("stopVideoImmediatelyAfterSkippingVideo", stopVideoImmediatelyAfterSkippingVideo);
    v("delayBeforePlayingVideo", delayBeforePlayingVideo);
    v("delayAfterSkippingVideo", delayAfterSkippingVideo);
}

}  // namespace arvex
