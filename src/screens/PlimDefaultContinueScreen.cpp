/*
 * Starts the continue screen's music and countdown sound, runs pad navigation on each fixed
 * update, and lets a rewarded video earn another battle. The ad's answer passes a once-only check,
 * then a check that this screen is still current, and ends in OnRewardedVideoClosed.
 */
#include "screens/PlimDefaultContinueScreen.h"

#include <memory>

#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/net/Ads.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {

PlimDefaultContinueScreen::PlimDefaultContinueScreen() {
    RegisterOperation("WatchRewardedVideoToContinue", &PlimDefaultContinueScreen::WatchRewardedVideoToContinue);
}

void PlimDefaultContinueScreen::OnShow() {
    PlimStoryModeContinueScreen::OnShow();
    ScreenLoadBehaviour{true, music, countdownSound, false, delayBeforePlayingMusic}.Run(*this);
}

void PlimDefaultContinueScreen::DoFixedUpdate() {
    PlimStoryModeContinueScreen::DoFixedUpdate();
    ScreenNavigation::DefaultNavigationSystem(this, selectSound, moveCursorSound, {}, cancelSound);
}

// The ad network may answer late, or more than once: only its first answer counts, and only while
// this screen is still the one on show, so a video closed after the player moved on repeats nothing.
void PlimDefaultContinueScreen::WatchRewardedVideoToContinue() {
    // Shared on the heap because the ad callback can run after this method has returned, and its
    // copies must agree on one flag.
    auto answered = std::make_shared<bool>(false);
    const platform::BoundCall<void(bool, const std::string&)> closed(
        this, [this](bool completed, const std::string& network) {
            if (PlimArvex::currentScreen.get() != this || gameObject()->pendingDestroy()) return;
            OnRewardedVideoClosed(completed, network);
        });
    platform::Ads::ShowRewarded([answered, closed](bool completed, const std::string& network) {
        // The flag goes up before closed runs and whatever the answer was, so a completed answer
        // after an unfinished first one is dropped too.
        if (*answered) return;
        *answered = true;
        closed(completed, network);
    });
}

void PlimDefaultContinueScreen::OnRewardedVideoClosed(bool completed, const std::string& network) {
    platform::Log::Info("Closed rewarded from: " + network + " -> Completed " + (completed ? "True" : "False"));
    // An unfinished video leaves only the log line; the player stays on this screen.
    if (completed) RepeatBattle();
}

void PlimDefaultContinueScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStoryModeContinueScreen::VisitFields(v);
    v("music", music);
    v("countdownSound", countdownSound);
    v("selectSound", selectSound);
    v("cancelSound", cancelSound);
    v("moveCursorSound", moveCursorSound);
    v("delayBeforePlayingMusic", delayBeforePlayingMusic);
}

}  // namespace arvex
