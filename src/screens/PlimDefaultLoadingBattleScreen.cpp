/*
 * Fills the loading screen from the global configuration and queues the start of the battle, all
 * within OnShow. The characters and stage must therefore be chosen before the screen is shown: a
 * later change to the configuration does not reach the widgets.
 */
#include "screens/PlimDefaultLoadingBattleScreen.h"

#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"
#include "platform/SceneObject.h"
#include "platform/ui/WidgetAnimator.h"
#include "screens/ScreenLoadBehaviour.h"
#include "screens/ScreenPictures.h"

namespace arvex {
using ScreenPictures::ShowCharacter;
using ScreenPictures::ShowName;
using ScreenPictures::ShowPicture;

void PlimDefaultLoadingBattleScreen::OnShow() {
    PlimLoadingBattleScreen::OnShow();
    ScreenLoadBehaviour{false, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic}.Run(*this);

    const PlimGlobalInfo& config = *PlimArvex::config;
    ShowCharacter(config.player1Character.get(), portraitPlayer1.get(), namePlayer1.get());
    ShowCharacter(config.player2Character.get(), portraitPlayer2.get(), namePlayer2.get());
    // With no stage selected, the stage's name and picture keep what the template gave them.
    if (const StageOptions* stage = config.selectedStage.get()) {
        // The stage is named here as on the stage selection, so the player sees where the fight is.
        ShowName(nameStage.get(), stage->stageName);
        if (platform::Image* screenshot = screenshotStage.get()) {
            ShowPicture(screenshot, stage->screenshot);
            // Set both ways, on outside story mode and off in it, so the animator's setting in the
            // template does not matter.
            if (auto* animator = screenshot->GetComponent<platform::WidgetAnimator>())
                animator->enabled = PlimArvex::gameMode != GameMode::StoryMode;
        }
    }
    // The wait runs from the show, so the music's delay falls inside it: by default 0.1 of the 3.
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(this, &PlimLoadingBattleScreen::StartBattle),
                                       delayBeforeLoadingNextScreen);
}

void PlimDefaultLoadingBattleScreen::VisitFields(platform::FieldVisitor& v) {
    PlimLoadingBattleScreen::VisitFields(v);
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
    v("delayBeforeLoadingNextScreen", delayBeforeLoadingNextScreen);
}

}  // namespace arvex
