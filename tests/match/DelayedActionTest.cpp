// Both delayed-action queues: seconds to steps, when an entry runs relative to the step that queued
// it, the walk order, lookups, and actions whose target is gone.
#include <gtest/gtest.h>

#include <limits>

#include "MatchFakes.h"
#include "platform/Scene.h"
#include "platform/Time.h"

namespace arvex::test {
namespace {

// Queues an action when it steps, as a fighter or the camera would inside the fixed step.
class QueueingCamera : public PlimCameraScript {
public:
    int queueSteps = 0;
    // Arms a single queuing. The step clears it before it queues, so the later steps of a run
    // don't queue the action again.
    bool armed = false;
    // Number of the step in which the action ran, or -1 while it hasn't.
    std::int64_t ranInStep = -1;
    void DoFixedUpdate() override {
        if (!armed) return;
        armed = false;
        // The int argument is taken as a count of steps, whereas a float would be read as seconds.
        // The action captures this camera, which must still exist when it runs.
        PlimArvex::DelaySynchronizedAction(platform::BoundAction([this] { ranInStep = PlimArvex::currentNetworkFrame; }),
                                           queueSteps);
    }
};

class DelayedActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The record of calls is shared by all tests, so what an earlier one left has to go first.
        Calls().clear();
        harness.Boot(std::make_shared<PlimGlobalInfo>());
    }
    GameHarness harness;
};

TEST_F(DelayedActionTest, SecondsBecomeFloorOfFpsTimesSecondsInFloat) {
    struct Case {
        float seconds;
        int steps;
    };
    // The product is rounded to float before the floor. 0.7f is slightly below 0.7, and 60 times
    // it is just under 42, but the nearest float is 42 itself; in double the floor would give 41.
    // The same happens with 2.3f and 138. 0.01f gives 0.6 and so 0 steps.
    for (const Case& c : {Case{2, 120}, Case{0.7f, 42}, Case{2.3f, 138}, Case{0.5f, 30}, Case{0.01f, 0}}) {
        PlimArvex::DelaySynchronizedAction(platform::BoundAction([] {}), c.seconds);
        PlimArvex::DelayLocalAction(platform::BoundAction([] {}), c.seconds);
        EXPECT_EQ(PlimArvex::synchronizedDelayedActions.back().remainingSteps, c.steps) << c.seconds;
        EXPECT_EQ(PlimArvex::localDelayedActions.back().remainingSteps, c.steps) << c.seconds;
    }
}

// With a fixed step of zero there is no rate to multiply by, so the seconds are ignored: 2 seconds
// and 0 seconds both become one step.
TEST_F(DelayedActionTest, AZeroFixedStepMakesEverySecondsDelayOneStep) {
    platform::Time::SetFixedDeltaTime(0);
    PlimArvex::DelaySynchronizedAction(platform::BoundAction([] {}), 2.0f);
    PlimArvex::DelayLocalAction(platform::BoundAction([] {}), 0.0f);
    EXPECT_EQ(PlimArvex::synchronizedDelayedActions.back().remainingSteps, 1);
    EXPECT_EQ(PlimArvex::localDelayedActions.back().remainingSteps, 1);
}

TEST_F(DelayedActionTest, QueuedInsideAStepTheCountIncludesThatStep) {
    auto* camera = platform::Scene::CreateObject("Game")->AddComponent<QueueingCamera>();
    PlimArvex::cameraScript = camera;
    harness.RunFrames(1);  // the camera has started
    struct Case {
        int steps;
        int runsAfter;  // steps after the queuing one
    };
    // The camera queues before the walk of the same step, so that walk already counts: 3 runs two
    // steps later, and 1, 0 or a negative count runs at once. The smallest int is included because
    // counting down from it would overflow.
    for (const Case& c : {Case{3, 2}, Case{1, 0}, Case{0, 0}, Case{-4, 0}, Case{std::numeric_limits<int>::min(), 0}}) {
        camera->queueSteps = c.steps;
        camera->armed = true;
        camera->ranInStep = -1;
        // Read between frames, this is the number the next step will carry, which is the one that
        // queues.
        const auto queuingStep = PlimArvex::currentNetworkFrame;
        harness.RunFrames(c.runsAfter + 1);
        EXPECT_EQ(camera->ranInStep, queuingStep + c.runsAfter) << c.steps;
    }
}

TEST_F(DelayedActionTest, QueuedOutsideAStepTheCountStartsAtTheNextWalk) {
    std::int64_t ranInStep = -1;
    const auto before = PlimArvex::currentNetworkFrame;
    PlimArvex::DelaySynchronizedAction(platform::BoundAction([&] { ranInStep = PlimArvex::currentNetworkFrame; }), 3);
    harness.RunFrames(3);
    // The walks of steps before, before + 1 and before + 2 use up the count of 3.
    EXPECT_EQ(ranInStep, before + 2);  // the third step after queuing
}

// The walk goes from the newest entry to the oldest. An action queued by a running one isn't
// reached by that walk, even with a count of 0, so it runs one step later.
TEST_F(DelayedActionTest, DueEntriesRunLastQueuedFirstAndNewOnesWaitForTheNextWalk) {
    PlimArvex::DelaySynchronizedAction(platform::BoundAction([] { Record("first"); }), 1);
    PlimArvex::DelaySynchronizedAction(platform::BoundAction([] {
                                           Record("second");
                                           PlimArvex::DelaySynchronizedAction(
                                               platform::BoundAction([] { Record("queued while walking"); }), 0);
                                       }),
                                       1);
    harness.RunFrames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"second", "first"}));
    harness.RunFrames(1);
    EXPECT_EQ(Calls().back(), "queued while walking");
}

// The local queue is walked before the synchronized one, so the action queued here with a count of
// 1 is already due within the same frame. With the walks swapped it would run a frame later.
TEST_F(DelayedActionTest, ALocalActionMayQueueASynchronizedOneCountedInTheSameStep) {
    PlimArvex::DelayLocalAction(platform::BoundAction([] {
                                    PlimArvex::DelaySynchronizedAction(platform::BoundAction([] { Record("sync"); }), 1);
                                }),
                                1);
    harness.RunFrames(1);
    EXPECT_EQ(Calls(), std::vector<std::string>{"sync"});
}

TEST_F(DelayedActionTest, FindAndUpdateChangesOnlyTheFirstEqualEntry) {
    auto* fighter = platform::Scene::CreateObject("p1")->AddComponent<RecordingFighter>();
    const auto endRound = platform::BoundAction::Bind(fighter, &PlimControlsScript::EndRound);
    EXPECT_FALSE(PlimArvex::FindDelaySynchronizedAction(endRound));
    // Updating an action that isn't queued reports false and doesn't add it, so the entries
    // checked below sit at positions 0 and 1.
    EXPECT_FALSE(PlimArvex::FindAndUpdateDelaySynchronizedAction(endRound, 1));

    PlimArvex::DelaySynchronizedAction(endRound, 10);
    // Bound separately from endRound but equal to it, since the target and method are the same.
    // Another method on the same fighter, as with NewRound below, is not equal.
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(fighter, &PlimControlsScript::EndRound), 20);
    EXPECT_TRUE(PlimArvex::FindDelaySynchronizedAction(endRound));
    EXPECT_FALSE(PlimArvex::FindDelaySynchronizedAction(platform::BoundAction::Bind(fighter, &PlimControlsScript::NewRound)));
    // Half a second is 30 steps. The new count replaces the old 10 instead of adding to it, and
    // the equal entry behind it keeps its 20.
    EXPECT_TRUE(PlimArvex::FindAndUpdateDelaySynchronizedAction(endRound, 0.5f));
    EXPECT_EQ(PlimArvex::synchronizedDelayedActions[0].remainingSteps, 30);
    EXPECT_EQ(PlimArvex::synchronizedDelayedActions[1].remainingSteps, 20);
}

TEST_F(DelayedActionTest, AnActionWhoseTargetWasDestroyedIsDroppedAndTheWalkGoesOn) {
    auto* fighter = platform::Scene::CreateObject("gone")->AddComponent<RecordingFighter>();
    fighter->label = "gone";
    // Queued first and therefore walked last. It gets its turn only if the walk survives the entry
    // whose target is gone.
    PlimArvex::DelaySynchronizedAction(platform::BoundAction([] { Record("untargeted"); }), 2);
    PlimArvex::DelaySynchronizedAction(platform::BoundAction::Bind(fighter, &PlimControlsScript::EndRound), 2);
    platform::Scene::Destroy(fighter->gameObject());
    harness.RunFrames(2);
    EXPECT_EQ(Calls(), std::vector<std::string>{"untargeted"});
    // The dropped entry leaves the queue like the one that ran, so it isn't tried again on later
    // steps.
    EXPECT_TRUE(PlimArvex::synchronizedDelayedActions.empty());
}

}  // namespace
}  // namespace arvex::test
