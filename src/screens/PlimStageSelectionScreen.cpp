/*
 * Holds the stage selection rules on which the visible screens build. Button presses, cursor
 * confirms, cancels and remote selections all end in OnStageSelectionAllowed, where an index of 0
 * or more picks a stage and a negative one cancels. Leaving the screen sets closing, which blocks
 * further selections and SetHoverIndex until OnShow clears it.
 */
#include "screens/PlimStageSelectionScreen.h"

#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"

namespace arvex {

PlimStageSelectionScreen::PlimStageSelectionScreen() {
    // A stage's button passes its index; a confirm or back button uses the cursor.
    using Self = PlimStageSelectionScreen;
    // The casts choose between the two TrySelectStage overloads, which share one operation name
    // and differ only in taking an index.
    RegisterOperation("TrySelectStage", static_cast<void (Self::*)(int)>(&Self::TrySelectStage));
    RegisterOperation("TrySelectStage", static_cast<void (Self::*)()>(&Self::TrySelectStage));
    RegisterOperation("TryDeselectStage", &Self::TryDeselectStage);
}

int PlimStageSelectionScreen::StageCount() { return static_cast<int>(PlimArvex::config->stages.size()); }

void PlimStageSelectionScreen::OnShow() {
    PlimArvexScreen::OnShow();
    // Without this reset, a screen shown again after leaving would ignore every selection.
    closing = false;
}

void PlimStageSelectionScreen::SelectOption(int option, int /*player*/) { OnStageSelectionAllowed(option); }

void PlimStageSelectionScreen::GoToLoadingBattleScreen() {
    closing = true;
    if (fadeBeforeGoingToLoadingBattleScreen) PlimArvex::SwitchScreen(ScreenSwitch::LoadingBattle);
    else PlimArvex::SwitchScreen(ScreenSwitch::LoadingBattle, 0);
}

void PlimStageSelectionScreen::SetHoverIndex(int stageIndex) {
    if (stageIndex >= 0 && stageIndex < StageCount() && !closing) stageHoverIndex = stageIndex;
}

void PlimStageSelectionScreen::GoToCharacterSelectionScreen() {
    closing = true;
    PlimArvex::SwitchScreen(ScreenSwitch::CharacterSelection);
}

// An index past the last stage is dropped without a sound. A first cancel with a stage stored only
// clears it and stays here; the next one, finding none, goes back to character selection.
void PlimStageSelectionScreen::OnStageSelectionAllowed(int stageIndex) {
    if (closing || stageIndex >= StageCount()) return;
    if (stageIndex >= 0) {
        PlimArvex::PlaySound(selectSound);
        // The cursor must move before GoToLoadingBattleScreen, which sets closing and would make
        // SetHoverIndex refuse.
        SetHoverIndex(stageIndex);
        PlimArvex::SetStage(&PlimArvex::config->stages[static_cast<std::size_t>(stageIndex)]);
        GoToLoadingBattleScreen();
        return;
    }
    PlimArvex::PlaySound(cancelSound);
    // The cast gives the null a type, so the SetStage form taking a stage pointer is chosen.
    if (PlimArvex::GetStage()) PlimArvex::SetStage(static_cast<const StageOptions*>(nullptr));
    else GoToCharacterSelectionScreen();
}

void PlimStageSelectionScreen::TrySelectStage() { OnStageSelectionAllowed(stageHoverIndex); }
void PlimStageSelectionScreen::TrySelectStage(int stageIndex) { OnStageSelectionAllowed(stageIndex); }
// Uses -1 as the cancel value, so the cursor position plays no part.
void PlimStageSelectionScreen::TryDeselectStage() { OnStageSelectionAllowed(-1); }

void PlimStageSelectionScreen::VisitFields(platform::FieldVisitor& v) {
    PlimArvexScreen::VisitFields(v);
    v("selectSound", selectSound);
    v("cancelSound", cancelSound);
    v("fadeBeforeGoingToLoadingBattleScreen", fadeBeforeGoingToLoadingBattleScreen);
}

}  // namespace arvex
