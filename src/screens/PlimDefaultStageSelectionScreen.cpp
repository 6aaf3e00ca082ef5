/*
 * Drives a stage picker that shows one stage at a time. Each fixed step reads both seats'
 * controllers, turns horizontal movement into a wrapping step through the configured stages, and
 * passes confirm and cancel to the base class's selection rules. The cursor, stageHoverIndex, is
 * shared by both seats, so either one moves the same choice. Steps go through SetHoverIndex, which
 * keeps the displayed name and screenshot matched to the cursor.
 */
#include "screens/PlimDefaultStageSelectionScreen.h"

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"
#include "screens/MenuPress.h"
#include "screens/ScreenLoadBehaviour.h"
#include "screens/ScreenPictures.h"

namespace arvex {

PlimDefaultStageSelectionScreen::PlimDefaultStageSelectionScreen() {
    RegisterOperation("NextStage", &PlimDefaultStageSelectionScreen::NextStage);
    RegisterOperation("PreviousStage", &PlimDefaultStageSelectionScreen::PreviousStage);
}

// With no stages there is nowhere to step: the cursor stays (and nothing is taken modulo 0).
void PlimDefaultStageSelectionScreen::NextStage() {
    PlimArvex::PlaySound(moveCursorSound);
    if (const int count = StageCount(); count > 0) SetHoverIndex((stageHoverIndex + 1) % count);
}

void PlimDefaultStageSelectionScreen::PreviousStage() {
    PlimArvex::PlaySound(moveCursorSound);
    // Adding count keeps the left side of the modulo from going negative: with 5 stages and the
    // cursor at 0, (5 + 0 - 1) % 5 gives 4, the last stage. Without it the result would be -1,
    // which SetHoverIndex rejects.
    if (const int count = StageCount(); count > 0) SetHoverIndex((count + stageHoverIndex - 1) % count);
}

void PlimDefaultStageSelectionScreen::OnShow() {
    PlimStageSelectionScreen::OnShow();
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);
    ScreenPictures::ShowCharacter(PlimArvex::GetPlayer1(), portraitPlayer1.get(), namePlayer1.get());
    ScreenPictures::ShowCharacter(PlimArvex::GetPlayer2(), portraitPlayer2.get(), namePlayer2.get());
    stageHoverIndex = 0;
    // With no stages configured, the name and screenshot are left as they were.
    if (!PlimArvex::config->stages.empty()) ShowStage(PlimArvex::config->stages.front());
}

void PlimDefaultStageSelectionScreen::DoFixedUpdate() {
    PlimStageSelectionScreen::DoFixedUpdate();
    ReadSeat(PlimArvex::GetPlayer1Controller());
    ReadSeat(PlimArvex::GetPlayer2Controller());
}

// Pushing right steps back through the list and left forward, as the sample's layout expects.
void PlimDefaultStageSelectionScreen::ReadSeat(const PlimArvexController* seat) {
    // Movement is handled before the buttons, so a confirm in the same step takes the stage just
    // moved to. When confirm and cancel arrive together, confirm wins.
    const MenuPress press = ReadMenuPress(this, seat);
    if (press.horizontalMoved) {
        if (press.direction.x > 0) PreviousStage();
        else if (press.direction.x < 0) NextStage();
    }
    if (press.confirm) TrySelectStage();
    else if (press.cancel) TryDeselectStage();
}

void PlimDefaultStageSelectionScreen::SetHoverIndex(int stageIndex) {
    // Repeats the base class's checks because the base refuses silently; without them ShowStage
    // could index outside the list or show a stage the cursor did not move to.
    if (stageIndex < 0 || stageIndex >= StageCount() || closing) return;
    PlimStageSelectionScreen::SetHoverIndex(stageIndex);
    ShowStage(PlimArvex::config->stages[static_cast<std::size_t>(stageIndex)]);
}

void PlimDefaultStageSelectionScreen::ShowStage(const StageOptions& stage) {
    ScreenPictures::ShowName(nameStage.get(), stage.stageName);
    ScreenPictures::ShowPicture(screenshotStage.get(), stage.screenshot);
}

void PlimDefaultStageSelectionScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStageSelectionScreen::VisitFields(v);
    v("moveCursorSound", moveCursorSound);
    v("onLoadSound", onLoadSound);
    v("music", music);
    v("namePlayer1", namePlayer1);
    v("namePlayer2", namePlayer2);
    v("nameStage", nameStage);
    v("portraitPlayer1", portraitPlayer1);
    v("portraitPlayer2", portraitPlayer2);
    v("screenshotStage", screenshotStage);
    v("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
}

}  // namespace arvex
