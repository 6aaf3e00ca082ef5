#pragma once
// Congratulations at the end of a story: shown for a few seconds, then the character's ending. Its
// sound plays over whatever is still playing.
#include "screens/PlimStoryModeScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimDefaultCongratulationsScreen : public PlimStoryModeScreen {
public:
    ScreenSound sound;
    ScreenSound music;
    float delayBeforePlayingMusic = 0.1f;
    float delayBeforeLoadingNextScreen = 3;

    void OnShow() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
