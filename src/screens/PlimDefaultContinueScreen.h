#pragma once
// The continue screen as shown: menu sounds and pad navigation (cancel only sounds), and a
// rewarded video that, watched to the end, fights the battle again.
#include <string>

#include "screens/PlimStoryModeContinueScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimDefaultContinueScreen : public PlimStoryModeContinueScreen {
public:
    ScreenSound music;
    ScreenSound countdownSound;
    ScreenSound selectSound;
    ScreenSound cancelSound;
    ScreenSound moveCursorSound;
    float delayBeforePlayingMusic = 0.1f;

    PlimDefaultContinueScreen();

    void OnShow() override;
    void DoFixedUpdate() override;
    void WatchRewardedVideoToContinue();
    void OnRewardedVideoClosed(bool completed, const std::string& network);

    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
