#pragma once
// The rules of stage selection: a cursor over the configured stages; a confirm stores the stage and
// opens the loading-battle screen at once, a cancel takes a stored stage back or, with none stored,
// returns to character selection.
#include "screens/PlimArvexScreen.h"
#include "screens/ScreenNavigation.h"

namespace arvex {

class PlimStageSelectionScreen : public PlimArvexScreen {
public:
    ScreenSound selectSound;
    ScreenSound cancelSound;
    bool fadeBeforeGoingToLoadingBattleScreen = false;
    bool closing = false;
    int stageHoverIndex = 0;

    PlimStageSelectionScreen();

    void OnShow() override;
    void SelectOption(int option, int player) override;
    virtual void GoToLoadingBattleScreen();
    virtual void SetHoverIndex(int stageIndex);
    virtual void GoToCharacterSelectionScreen();

    void OnStageSelectionAllowed(int stageIndex);
    void TrySelectStage();
    void TrySelectStage(int stageIndex);
    void TryDeselectStage();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    static int StageCount();
};

}  // namespace arvex
