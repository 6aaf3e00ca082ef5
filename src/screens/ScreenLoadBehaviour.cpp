/*
 * Applies the load settings in one pass: selection and sound stop happen at once, while music and
 * load sound are queued with the same delay.
 */
#include "screens/ScreenLoadBehaviour.h"

#include "match/PlimArvex.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {

void ScreenLoadBehaviour::Run(PlimArvexScreen& screen) const {
    if (firstSelection) ScreenNavigation::HighlightOption(&screen, ScreenNavigation::FindFirstSelectable(&screen));
    if (music) {
        PlimArvex::DelayLocalAction(platform::BoundAction([clip = music] { PlimArvex::PlayMusic(clip); }),
                                    delayBeforePlayingMusic);
    }
    // Stopping comes before the load sound is queued, so it cannot cut that sound off.
    if (stopPreviousSoundEffects) PlimArvex::StopSounds();
    if (loadSound) {
        PlimArvex::DelayLocalAction(platform::BoundAction([clip = loadSound] { PlimArvex::PlaySound(clip); }),
                                    delayBeforePlayingMusic);
    }
}

}  // namespace arvex
