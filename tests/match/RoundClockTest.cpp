// The round clock at 64 steps a second, where every step's 1/64 s is exact in float, so each event
// lands on a step a test can name.
#include <gtest/gtest.h>

#include "MatchFakes.h"
#include "platform/Time.h"

namespace arvex::test {
namespace {

class RoundClockTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        auto config = std::make_shared<PlimGlobalInfo>();
        // Set before Boot, like the round options, so the harness starts with the step length that
        // the tests count on.
        config->fps = 64;
        config->roundOptions = RoundOptions{};
        harness.Boot(config);
        PlimArvex::OnTimer.Subscribe(TimerHandler([](float time) { Record("timer " + std::to_string(time)); }));
        PlimArvex::OnTimeOver.Subscribe(TimeOverHandler([] { Record("time over"); }));
        PlimArvex::OnRoundBegins.Subscribe(RoundBeginsHandler([](int round) { Record("round " + std::to_string(round)); }));
    }

    // Can be called several times in one test: each call makes two new fighters and writes the new
    // life values into the same two records.
    void StartBattle(float p1Life, int p1Max, float p2Life, int p2Max) {
        PlimArvex::p1ControlsScript = AddFighter("p1", p1Info, p1Life, p1Max);
        PlimArvex::p2ControlsScript = AddFighter("p2", p2Info, p2Life, p2Max);
        PlimArvex::gameRunning = true;
    }

    // Steps until `call` is recorded; the step counter's value in that step, or -1.
    std::int64_t StepOfFirst(const std::string& call, int maxSteps) {
        for (int i = 0; i < maxSteps; ++i) {
            // Read before the frame runs, because the step moves the counter on by one.
            const auto step = PlimArvex::currentNetworkFrame;
            harness.RunFrames(1);
            // Searches the whole list, not just the calls of this step, so a call left over from
            // earlier matches at once. Clear the list first if the same call may already be in it.
            if (std::find(Calls().begin(), Calls().end(), call) != Calls().end()) return step;
        }
        return -1;
    }

    // The recorded calls that start with `prefix` (the fighters record their own steps too).
    static std::vector<std::string> CallsOf(const std::string& prefix) {
        std::vector<std::string> found;
        // Searching backwards from position 0 can match only at the very start of the string,
        // which makes this a prefix test.
        for (const std::string& call : Calls())
            if (call.rfind(prefix, 0) == 0) found.push_back(call);
        return found;
    }

    GameHarness harness;
    PlimCharacterInfo p1Info, p2Info;
};

TEST_F(RoundClockTest, TheClockTicksEachTimeItPassesBelowTheNextWholeSecond) {
    StartBattle(1, 1, 1, 1);
    PlimArvex::SetTimer(99.5f);
    EXPECT_EQ(PlimArvex::intTimer, 99);
    // Setting the clock raises a tick at once, with the exact time and not the whole second.
    EXPECT_EQ(Calls(), std::vector<std::string>{"timer " + std::to_string(99.5f)});

    Calls().clear();
    // 32 steps of 1/64 s take off half a second, from 99.5 to 99.0. The next step gives 98.984375,
    // the first value below 99, and only then does the tick come and intTimer drop to 98.
    harness.RunFrames(32);  // exactly 99.0: not below yet
    EXPECT_EQ(PlimArvex::timer, 99.0f);
    EXPECT_TRUE(CallsOf("timer").empty());
    harness.RunFrames(1);
    EXPECT_EQ(CallsOf("timer"), std::vector<std::string>{"timer " + std::to_string(99.0f - 1.0f / 64)});
    EXPECT_EQ(PlimArvex::intTimer, 98);
}

TEST_F(RoundClockTest, SettingTheClockKeepsTheWholeSecondsItCanHold) {
    struct Case {
        float seconds;
        int whole;
    };
    // The whole part is cut towards zero, so -1.5 gives -1 and not -2. 1e10 does not fit an int
    // and is held at 2000000000, while timer itself keeps the value it was given.
    for (const Case& c : {Case{99.5f, 99}, Case{0.75f, 0}, Case{-1.5f, -1}, Case{1e10f, 2000000000}}) {
        PlimArvex::SetTimer(c.seconds);
        EXPECT_EQ(PlimArvex::timer, c.seconds);
        EXPECT_EQ(PlimArvex::intTimer, c.whole) << c.seconds;
    }
}

TEST_F(RoundClockTest, TimeOverComesAtZeroAndTheRoundIsDecidedThreeSecondsLater) {
    struct Case {
        const char* name;
        float p1Life;
        int p1Max;
        float p2Life;
        int p2Max;
        const char* decision;
    };
    // The fighter with the smaller share of its own maximum loses: 500 of 1000 is 0.5 against 400
    // of 500, which is 0.8, so player 1 loses despite having more points. Equal shares, such as
    // 500 of 1000 and 250 of 500, start a new round. A maximum of 0 counts as a share of 0, below
    // even 1 of 100.
    const Case cases[] = {
        {"player 1 ahead", 600, 1000, 300, 1000, "p2.EndRound"},
        {"level: replayed", 500, 1000, 250, 500, "p1.NewRound"},
        {"shares, not points", 500, 1000, 400, 500, "p1.EndRound"},
        {"no maximum counts as empty", 700, 0, 1, 100, "p1.EndRound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Calls().clear();
        StartBattle(c.p1Life, c.p1Max, c.p2Life, c.p2Max);
        PlimArvex::config->lockMovements = false;
        // Time over in the previous case left the clock paused, so it has to be started again or
        // this case would never reach zero.
        PlimArvex::PlayTimer();
        PlimArvex::SetTimer(1);
        const auto start = PlimArvex::currentNetworkFrame;
        // The first step runs with the counter at start, so the 64th runs at start + 63.
        EXPECT_EQ(StepOfFirst("time over", 64), start + 63);  // the 64th step reaches exactly 0
        EXPECT_TRUE(PlimArvex::timerPaused);
        EXPECT_TRUE(PlimArvex::config->lockMovements);
        EXPECT_TRUE(PlimArvex::config->lockInputs);
        // 192 steps, counted from the step that queued the decision.
        EXPECT_EQ(StepOfFirst(c.decision, 200), start + 63 + 191);
        // The clock rests at zero for those three seconds and must not raise time over again.
        EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "time over"), 1);
    }
}

TEST_F(RoundClockTest, AClockSetToZeroTimesOutAtTheFirstRunningStepEvenWithoutATimer) {
    // Switching the timer off does not stop a clock at zero from ending the round.
    PlimArvex::config->roundOptions->hasTimer = false;
    StartBattle(1, 1, 1, 1);
    PlimArvex::SetTimer(0);
    const auto start = PlimArvex::currentNetworkFrame;
    EXPECT_EQ(StepOfFirst("time over", 3), start);
}

TEST_F(RoundClockTest, WithoutPlayerTwoThereIsNoTimeOver) {
    // Player 2 is deliberately left out. With both fighters present, a clock at zero would time
    // out in the first step.
    PlimArvex::p1ControlsScript = AddFighter("p1", p1Info, 1, 1);
    PlimArvex::gameRunning = true;
    PlimArvex::SetTimer(0);
    harness.RunFrames(5);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "time over"), 0);
}

TEST_F(RoundClockTest, FrozenTrainingTimeDoesNotMove) {
    PlimArvex::gameMode = GameMode::TrainingRoom;
    // The freeze is set together with the training mode. A running clock would use up the half
    // second in 32 steps, so 100 steps leave no doubt that it stands still.
    PlimArvex::config->trainingModeOptions.freezeTime = true;
    StartBattle(1, 1, 1, 1);
    PlimArvex::SetTimer(0.5f);
    harness.RunFrames(100);
    EXPECT_EQ(PlimArvex::timer, 0.5f);
    EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "time over"), 0);
}

TEST_F(RoundClockTest, NoRoundIsCastBeforeBothIntrosHavePlayed) {
    StartBattle(1, 1, 1, 1);
    PlimArvex::CastNewRound();
    harness.RunFrames(130);
    EXPECT_FALSE(PlimArvex::newRoundCast);
    EXPECT_TRUE(CallsOf("round").empty());
    EXPECT_TRUE(CallsOf("p1.startFight").empty());
}

TEST_F(RoundClockTest, PausingTwiceRaisesOnceAndResumingAlwaysRaises) {
    std::vector<bool> raised;
    PlimArvex::OnGamePaused.Subscribe(GamePausedHandler([&](bool paused) { raised.push_back(paused); }));
    PlimArvex::config->gameSpeed = 0.75f;
    PlimArvex::PauseGame(true);
    PlimArvex::PauseGame(true);
    EXPECT_TRUE(PlimArvex::isPaused());
    PlimArvex::PauseGame(false);
    PlimArvex::PauseGame(false);
    EXPECT_EQ(platform::Time::timeScale(), 0.75f);
    // The second pause changes nothing and is not reported, but both resumes are, so a listener
    // must cope with a resume that follows no pause.
    EXPECT_EQ(raised, (std::vector<bool>{true, false, false}));
}

}  // namespace
}  // namespace arvex::test
