#pragma once
// The ad service. This build has no ad network: the stand-in counts what the game asks for, and a
// rewarded video completes at once on the main thread (at the next frame's posted work).
#include <functional>
#include <string>

namespace arvex::platform {

class Ads {
public:
    // Called once the remote settings are known.
    static void Initialize();
    // Fire and forget: an interstitial between battles.
    static void ShowInterstitial();
    // `done(completed, network)` runs once, on the main thread.
    static void ShowRewarded(std::function<void(bool, const std::string&)> done);

    static bool initialized();
    static int interstitialRequests();
    static int rewardedRequests();
    // What the next rewarded videos report (tests script a viewer who closes early).
    static void SetRewardedOutcome(bool completed, std::string network);
};

}  // namespace arvex::platform
