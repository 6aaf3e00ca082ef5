#pragma once
// Stage selection as shown: one stage at a time (its name and screenshot) beside both chosen
// characters, stepped with the horizontal axis of either seat.
#include "content/StoryRecords.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/PlimStageSelectionScreen.h"

namespace arvex {

class PlimArvexController;

class PlimDefaultStageSelectionScreen : public PlimStageSelectionScreen {
public:
    ScreenSound moveCursorSound;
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

    PlimDefaultStageSelectionScreen();

    virtual void NextStage();
    virtual void PreviousStage();
    void OnShow() override;
    void DoFixedUpdate() override;
    void SetHoverIndex(int stageIndex) override;

    void VisitFields(platform::FieldVisitor& v) override;

private:
    void ShowStage(const StageOptions& stage);
    void ReadSeat(const PlimArvexController* seat);
};

}  // namespace arvex
