/*
 * Stands in for an ad network with counters and a settable outcome. A rewarded request is counted
 * at once and answered through the engine's main-thread queue. All of it lives in one object,
 * which an engine reset replaces with a new one.
 */
#include "platform/net/Ads.h"

#include <utility>

#include "platform/Engine.h"

namespace arvex::platform {
namespace {

struct AdState {
    bool initialized = false;
    int interstitials = 0;
    int rewarded = 0;
    bool completed = true;
    std::string network = "Stand-in";
};

AdState& State() {
    static AdState state;
    return state;
}

[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] { State() = AdState{}; }), true);

}  // namespace

void Ads::Initialize() { State().initialized = true; }

void Ads::ShowInterstitial() { ++State().interstitials; }

void Ads::ShowRewarded(std::function<void(bool, const std::string&)> done) {
    ++State().rewarded;
    if (!done) return;
    // The outcome is copied when the video is requested, so a later SetRewardedOutcome does not
    // alter an answer already queued.
    Engine::PostToMainThread(
        [done = std::move(done), completed = State().completed, network = State().network] { done(completed, network); });
}

bool Ads::initialized() { return State().initialized; }
int Ads::interstitialRequests() { return State().interstitials; }
int Ads::rewardedRequests() { return State().rewarded; }

void Ads::SetRewardedOutcome(bool completed, std::string network) {
    State().completed = completed;
    State().network = std::move(network);
}

}  // namespace arvex::platform
