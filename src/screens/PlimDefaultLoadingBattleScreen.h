#pragma once
// The loading-battle screen as shown: both characters' portraits and names and the stage, for a
// fixed time of simulation steps, then the battle. It cannot be skipped.
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PlimLoadingBattleScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimDefaultLoadingBattleScreen : public PlimLoadingBattleScreen {
public:
    ScreenSound onLoadSound;
    ScreenSound music;
    platform::Ref<platform::Text> namePlayer1;
    platform::Ref<platform::Text> namePlayer2;
    platform::Ref<platform::Text> nameStage;
    platform::Ref<platform::Image> portraitPlayer1;
    platform::Ref<platform::Image> portraitPlayer2;
    platform::Ref<platform::Image> screenshotStage;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;
    float delayBeforeLoadingNextScreen = 3;

    void OnShow() override;
    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
