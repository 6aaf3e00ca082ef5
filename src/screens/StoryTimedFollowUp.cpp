/*
 * Queues the virtual GoToNextScreen, so an override runs and nextScreenAction is read only when
 * the delay ends.
 */
#include "screens/StoryTimedFollowUp.h"

#include "match/PlimArvex.h"

namespace arvex {

void QueueGoToNextScreen(PlimStoryModeScreen& screen, float delayBeforeLoadingNextScreen) {
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(&screen, &PlimStoryModeScreen::GoToNextScreen),
                                       delayBeforeLoadingNextScreen);
}

}  // namespace arvex
