#pragma once
// The video intro: a full-screen movie, then the main menu. Only `mobilePlatformsPath` is played;
// the other settings are kept for authoring and read by nothing.
#include <array>
#include <string>
#include <string_view>

#include <glm/vec4.hpp>

#include "platform/EnumNames.h"
#include "screens/PlimIntroScreen.h"
#include "screens/VideoPathTokens.h"

namespace arvex {

ARVEX_ENUM(VideoFileLocation, StreamingAssetsFolder, OtherFolders, Web);
ARVEX_ENUM(VideoScaleMode, Centered, FitScreen, Custom);

class PlimVideoIntroScreen : public PlimIntroScreen {
public:

    VideoFileLocation videoPlatform = VideoFileLocation::StreamingAssetsFolder;
    VideoScaleMode videoScaleMode = VideoScaleMode::Centered;
    std::string mobilePlatformsPath = "video.mp4";
    std::string otherPlatformsPath = "video.ogv";
    bool skippable = true;
    bool stopMusicAfterSkippingVideo = true;
    float delayBeforePlayingVideo = 0.05f;
    float delayAfterSkippingVideo = 0.05f;
    glm::vec4 customRect{0};  // x, y, width, height

    // Not the base's: the movie is all this screen shows.
    void OnShow() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
