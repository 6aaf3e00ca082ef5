// The manager's fixed step and its paused per-frame form, driven through the real frame loop.
#include <gtest/gtest.h>

#include "MatchFakes.h"
#include "input/PlimArvexController.h"
#include "platform/Scene.h"
#include "platform/ui/CanvasGroup.h"

namespace arvex::test {
namespace {

// Installed as a seat's controller, it holds back the whole step for as long as it stays there.
class SeatNeverReady : public PlimArvexController {
public:
    bool isReady() const override { return false; }
};

// A battle of stand-ins for everything the step drives, all started and recording.
class FixedStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        auto config = std::make_shared<PlimGlobalInfo>();
        config->roundOptions = RoundOptions{};
        harness.Boot(config);

        platform::SceneObject* game = platform::Scene::CreateObject("Game");
        PlimArvex::cameraScript = game->AddComponent<RecordingCamera>();
        PlimCameraFade::instance = game->AddComponent<RecordingFade>();
        auto* hud = game->AddComponent<RecordingScreen>();
        hud->label = "hud";
        PlimArvex::battleGUI = hud;
        // Keeps the default label "screen", which tells it apart from the battle HUD, a screen of
        // the same class labelled "hud".
        PlimArvex::currentScreen = game->AddComponent<RecordingScreen>();

        p1 = AddFighter("p1", p1Info, 1000, 1000);
        p2 = AddFighter("p2", p2Info, 1000, 1000);
        // Reports itself destroyed from the start and sits ahead of the live projectile in the
        // list, so the step has to drop the first entry and still reach the one behind it.
        auto* spent = p1->gameObject()->AddComponent<RecordingProjectile>();
        spent->label = "p1.spent";
        spent->destroyMe = true;
        auto* flying = p1->gameObject()->AddComponent<RecordingProjectile>();
        flying->label = "p1.projectile";
        p1->projectiles = {spent, flying};
        PlimArvex::p1ControlsScript = p1;
        PlimArvex::p2ControlsScript = p2;

        for (int player : {1, 2}) {
            auto* input = PlimArvex::GetController(player)->gameObject()->AddComponent<RecordingInput>();
            input->label = "seat" + std::to_string(player);
            // Hands the recording input to the seat, so that the seat's turn in the step shows up
            // in the call list as seat1 or seat2.
            PlimArvex::GetController(player)->humanController(input);
        }
        PlimArvex::touchKitInstance = platform::Scene::CreateObject("TouchKit");
        PlimArvex::touchKitInstance->SetActive(false);
        // Starts at 0 so that the value of 1 found after a step can only have come from running
        // it.
        PlimArvex::canvasGroup->alpha = 0;

        // The round clock shows in the list through the tick it raises in this step.
        PlimArvex::gameRunning = true;
        // Set before the recorder is subscribed, since setting the clock raises a tick of its own
        // that would land in the list. The first step then takes the clock below 10, and that tick
        // is the one recorded.
        PlimArvex::SetTimer(10);
        PlimArvex::OnTimer.Subscribe(TimerHandler([](float) { Record("timer"); }));
        // Both actions are queued with a delay of one step, so they fall due in the first step
        // that runs.
        PlimArvex::DelayLocalAction(platform::BoundAction([] { Record("local"); }), 1);
        PlimArvex::DelaySynchronizedAction(platform::BoundAction([] { Record("synchronized"); }), 1);
    }

    GameHarness harness;
    PlimCharacterInfo p1Info, p2Info;
    RecordingFighter* p1 = nullptr;
    RecordingFighter* p2 = nullptr;
};

TEST_F(FixedStepTest, OneStepRunsEveryPartInItsOrder) {
    const auto frameBefore = PlimArvex::currentNetworkFrame;
    harness.RunFrames(1);

    // The order is the contract: a fighter's projectiles move before the fighter, delayed actions
    // run after both fighters, local ahead of synchronized, and the seats come last. Moving any
    // part within the step breaks this list.
    const std::vector<std::string> expected = {"camera", "fade",  "hud",   "screen",       "timer",
                                               "p1.projectile",   "p1",    "p2",           "local", "synchronized",
                                               "seat1",           "seat2"};
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(PlimArvex::currentNetworkFrame, frameBefore + 1);
    EXPECT_EQ(PlimArvex::canvasGroup->alpha, 1);
    // The spent projectile left its owner's list before the step and was never stepped.
    EXPECT_EQ(p1->projectiles.size(), 1u);
    EXPECT_FALSE(PlimArvex::touchKitInstance->activeSelf()) << "the recorded menu stands over the battle";
}

// Shown while a battle HUD exists with no menu over it (a pause or after-battle menu hides it).
TEST_F(FixedStepTest, TouchKitIsShownOnlyWhileABattleHudExistsWithNoMenuOverIt) {
    // Held so that the same menu can be put back after the kit has been seen without it.
    const platform::Ref<PlimArvexScreen> menu = PlimArvex::currentScreen;
    PlimArvex::currentScreen = nullptr;
    harness.RunFrames(1);
    EXPECT_TRUE(PlimArvex::touchKitInstance->activeSelf());
    PlimArvex::currentScreen = menu;
    harness.RunFrames(1);
    EXPECT_FALSE(PlimArvex::touchKitInstance->activeSelf());
    PlimArvex::currentScreen = nullptr;
    // Now neither menu nor HUD is there. The absence of a menu is not enough to show the kit; it
    // also needs the HUD.
    PlimArvex::battleGUI = nullptr;
    harness.RunFrames(1);
    EXPECT_FALSE(PlimArvex::touchKitInstance->activeSelf());
}

TEST_F(FixedStepTest, AnUnreadySeatSkipsTheWholeStep) {
    // Only seat 2 is replaced. One unready seat is enough to stop everything, including the parts
    // that belong to player 1.
    auto* unready = PlimArvex::GetController(2)->gameObject()->AddComponent<SeatNeverReady>();
    PlimArvex::p2Controller = unready;
    const auto frameBefore = PlimArvex::currentNetworkFrame;

    harness.RunFrames(3);

    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(PlimArvex::currentNetworkFrame, frameBefore);
    // The delay has not been counted down either, so the action still runs in the first step that
    // does go ahead.
    EXPECT_EQ(PlimArvex::localDelayedActions.front().remainingSteps, 1);
}

TEST_F(FixedStepTest, PausedFramesMoveLocalTimingsAndTheCounterButNothingSynchronized) {
    // Drops the one-step actions queued in SetUp. They would add their own calls, and the front()
    // checks below would look at the wrong entry.
    PlimArvex::localDelayedActions.clear();
    PlimArvex::synchronizedDelayedActions.clear();
    PlimArvex::DelayLocalAction(platform::BoundAction([] { Record("local after 5"); }), 5);
    PlimArvex::DelaySynchronizedAction(platform::BoundAction([] { Record("synchronized"); }), 1);
    PlimArvex::PauseGame(true);
    const auto frameBefore = PlimArvex::currentNetworkFrame;
    const float timerBefore = PlimArvex::timer;

    harness.RunFrames(5);

    // What a paused frame still drives: both screens, local delayed actions and the seats. Camera,
    // fade, clock, projectiles and fighters are missing from the list, and the local action falls
    // between the screens and the seats of the fifth frame.
    std::vector<std::string> expected;
    for (int frame = 1; frame <= 5; ++frame) {
        expected.insert(expected.end(), {"hud", "screen"});
        if (frame == 5) expected.push_back("local after 5");
        expected.insert(expected.end(), {"seat1", "seat2"});
    }
    EXPECT_EQ(Calls(), expected);
    EXPECT_EQ(PlimArvex::currentNetworkFrame, frameBefore + 5);
    EXPECT_EQ(PlimArvex::synchronizedDelayedActions.size(), 1u);
    // Still one step away after five frames: a pause leaves synchronized delays untouched,
    // although the step counter moves on.
    EXPECT_EQ(PlimArvex::synchronizedDelayedActions.front().remainingSteps, 1);
    EXPECT_EQ(PlimArvex::timer, timerBefore);
}

}  // namespace
}  // namespace arvex::test
