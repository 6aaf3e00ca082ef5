#pragma once
// A story movie: played full screen as the video intro plays it, then the story goes on. Only
// `mobilePlatformsPath` is played; the other settings are kept for authoring.
#include <string>

#include "screens/PlimStoryModeScreen.h"
#include "screens/VideoPathTokens.h"

namespace arvex {

class PlimStoryModeVideoScreen : public PlimStoryModeScreen {
public:
    std::string mobilePlatformsPath = "video.mp4";
    std::string otherPlatformsPath = std::string("file://") + VideoPathTokens::StreamingAssets + "/video.ogv";
    bool skippable = true;
    bool stopMusicImmediatelyAfterSkippingVideo = true;
    bool stopVideoImmediatelyAfterSkippingVideo = true;
    float delayBeforePlayingVideo = 0.05f;
    float delayAfterSkippingVideo = 0.05f;

    void OnShow() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
