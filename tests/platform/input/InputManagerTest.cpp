/*
 * Drives the input manager with scripted keys, pad values and touches, one engine frame at a time,
 * and compares what it reports after each frame. A test installs its axes and buttons, schedules
 * events by frame number, then runs frames and reads Input; frame 0 is the first one run. Engine
 * and Input are reached through static calls, so the fixture resets the engine around each test
 * and the table tests reset it again for each row.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ScopedAssetRoot.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "support/Fixtures.h"

namespace arvex::test {
namespace {

using platform::Input;
using platform::InputAxis;
using platform::InputButton;
using platform::LogLevel;
using platform::ScriptedInput;

constexpr double kDt = 0.1;  // real seconds a frame: sensitivity 3 moves 0.3, gravity 2 moves 0.2

class InputManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Engine::Reset();
        // Input is handed the address, not a copy, so events a test adds to the script later still
        // take effect. The reset comes first so that the script is installed on the fresh engine.
        Input::SetScript(&script);
    }
    void TearDown() override { platform::Engine::Reset(); }

    static void Frame() { platform::Engine::RunFrame(kDt); }

    ScriptedInput script;
    platform::Log::Capture log;
};

// The axis shared by the tests here, with two key pairs and a pad. The smoothing rows depend on
// these rates and on the 0.2 dead zone: a pad at 0.15 reads 0, while 0.5 reads 0.5 without
// rescaling. Snap and invert are left for the rows to set.
InputAxis MoveAxis() {
    InputAxis axis;
    axis.name = "Move";
    axis.negativeKey = "LeftArrow";
    axis.positiveKey = "RightArrow";
    axis.altNegativeKey = "A";
    axis.altPositiveKey = "D";
    axis.padAxis = "Pad1LeftX";
    axis.sensitivity = 3;
    axis.gravity = 2;
    axis.deadZone = 0.2f;
    return axis;
}

// One key change, due at the given frame counted from 0. Several events may share a frame, as when
// one key is released and the opposite one pressed.
struct Event {
    int frame;
    std::string name;
    bool down;
};

// One row of the smoothing table. The pad value is set at frame 0 and stays put. The length of
// axis decides how many frames run and raw is indexed alongside it, so both lists need the same
// length.
struct SmoothingCase {
    const char* what;
    bool snap;
    bool invert;
    bool paused;
    float pad;
    std::vector<Event> keys;
    std::vector<float> axis;  // GetAxis after each frame
    std::vector<float> raw;   // GetAxisRaw after each frame
};

TEST_F(InputManagerTest, KeyAxesRiseAtSensitivityFallAtGravityOnRealTime) {
    // At 0.1 s a frame a held key climbs 0.3, 0.6, 0.9 and then stops at 1 instead of 1.2.
    // Opposite keys held together cancel, so gravity takes 0.3 down to 0.1 and then to 0, not
    // below. On reversal from 0.6, snap restarts at 0 and gives -0.3, while without it the value
    // slides to 0.3. In the last row the pad's -0.5 beats the key's 0.3, then loses to 0.6; the
    // raw value is 1 throughout because an unsmoothed key already pushes fully.
    const std::vector<SmoothingCase> cases = {
        {"rises and stops at the end", true, false, false, 0, {{0, "RightArrow", true}},
         {0.3f, 0.6f, 0.9f, 1, 1}, {1, 1, 1, 1, 1}},
        {"falls back at gravity", true, false, false, 0, {{0, "RightArrow", true}, {2, "RightArrow", false}},
         {0.3f, 0.6f, 0.4f, 0.2f, 0}, {1, 1, 0, 0, 0}},
        {"the alternative key does the same", true, false, false, 0, {{0, "A", true}},
         {-0.3f, -0.6f, -0.9f, -1}, {-1, -1, -1, -1}},
        {"snap reverses from 0", true, false, false, 0,
         {{0, "RightArrow", true}, {2, "RightArrow", false}, {2, "LeftArrow", true}}, {0.3f, 0.6f, -0.3f, -0.6f},
         {1, 1, -1, -1}},
        {"without snap it slides through 0", false, false, false, 0,
         {{0, "RightArrow", true}, {2, "RightArrow", false}, {2, "LeftArrow", true}}, {0.3f, 0.6f, 0.3f, 0},
         {1, 1, -1, -1}},
        {"both ways held is no push", true, false, false, 0,
         {{0, "RightArrow", true}, {1, "LeftArrow", true}}, {0.3f, 0.1f, 0}, {1, 0, 0}},
        {"invert turns keys round", true, true, false, 0, {{0, "RightArrow", true}}, {-0.3f, -0.6f}, {-1, -1}},
        {"a pause does not freeze a held key", true, false, true, 0, {{0, "RightArrow", true}},
         {0.3f, 0.6f, 0.9f}, {1, 1, 1}},
        {"a pad inside its dead zone is nothing", true, false, false, 0.15f, {}, {0, 0}, {0, 0}},
        {"a pad past its dead zone reads as is", true, false, false, 0.5f, {}, {0.5f, 0.5f}, {0.5f, 0.5f}},
        {"invert turns the pad round", true, true, false, 0.5f, {}, {-0.5f}, {-0.5f}},
        {"keys and pad: the larger push wins", true, false, false, -0.5f, {{0, "RightArrow", true}},
         {-0.5f, 0.6f}, {1, 1}},
    };
    for (const SmoothingCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A smoothed axis carries its value from frame to frame, so each row has to start from a
        // fresh engine.
        platform::Engine::Reset();
        ScriptedInput frames;
        Input::SetScript(&frames);
        InputAxis axis = MoveAxis();
        axis.snap = c.snap;
        axis.invert = c.invert;
        // The first list holds axes, the second buttons. The axis is copied into the list, so snap
        // and invert have to be set before this.
        Input::SetAsset({{axis}, {}});
        // The paused row expects the same climb as an unpaused one, which shows that smoothing
        // follows the frame's real seconds and not scaled time.
        if (c.paused) platform::Time::SetTimeScale(0);
        frames.SetPadAxis(0, "Pad1LeftX", c.pad);
        for (const Event& e : c.keys) {
            if (e.down) frames.Press(e.frame, e.name);
            else frames.Release(e.frame, e.name);
        }
        for (std::size_t f = 0; f < c.axis.size(); ++f) {
            Frame();
            // The smoothed value is a sum of rounded float steps, so it gets a tolerance.
            EXPECT_NEAR(Input::GetAxis("Move"), c.axis[f], 1e-5) << "frame " << f;
            EXPECT_FLOAT_EQ(Input::GetAxisRaw("Move"), c.raw[f]) << "frame " << f;
        }
    }
}

// The two keys overlap: J is down in frames 1 and 2, the pad button in frames 2 and 3. Frame 3 is
// the telling one, as letting go of J must not release the button while the pad still holds it.
TEST_F(InputManagerTest, ButtonsAreHeldWhileEitherKeyIsDown) {
    Input::SetAsset({{}, {InputButton{"Punch", "J", "Pad1A"}}});
    script.Press(1, "J");
    script.Press(2, "Pad1A");
    script.Release(3, "J");
    script.Release(4, "Pad1A");
    std::vector<bool> held;
    for (int f = 0; f < 5; ++f) {
        Frame();
        held.push_back(Input::GetButton("Punch"));
    }
    EXPECT_EQ(held, (std::vector<bool>{false, true, true, true, false}));
}

// Frame 3 counts although Space is already down, because another key goes down. A touch counts
// like a key in frame 5, while the release in frame 4 and the finger resting in frame 6 do not.
TEST_F(InputManagerTest, AnyKeyDownOnlyInTheFrameSomethingGoesDown) {
    script.Press(1, "Space");
    script.Press(3, "Mouse0");  // while Space is still held
    script.Release(4, "Space");
    script.TouchDown(5, 7, {10, 10});
    std::vector<bool> down;
    for (int f = 0; f < 7; ++f) {
        Frame();
        down.push_back(Input::anyKeyDown());
    }
    EXPECT_EQ(down, (std::vector<bool>{false, true, false, true, false, true, false}));
}

// Twelve reads give three warnings: GetAxis and GetAxisRaw share the one for the axis 'Nope', and
// the buttons 'Nope' and 'Move' get one each. Axes and buttons are therefore tracked apart, even
// under the same name.
TEST_F(InputManagerTest, UnknownNamesReadNothingAndWarnOncePerName) {
    Input::SetAsset({{MoveAxis()}, {}});
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Input::GetAxis("Nope"), 0);
        EXPECT_EQ(Input::GetAxisRaw("Nope"), 0);
        EXPECT_FALSE(Input::GetButton("Nope"));
        EXPECT_FALSE(Input::GetButton("Move"));  // an axis is not a button
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no axis named 'Nope'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no button named 'Nope'"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no button named 'Move'"));
}

TEST_F(InputManagerTest, TheAssetIsReadFromTheAssetRootWithItsFaultsNamed) {
    // A named object, since a temporary would be destroyed at the end of this statement, before
    // the loads below.
    const ScopedAssetRoot assetRoot(FixturesDir());
    EXPECT_FALSE(Input::Load("platform/input/missing.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "input asset 'platform/input/missing.json' is missing"));

    // Load still succeeds with a faulty field: a wrong type is logged as an error and an unknown
    // field as a warning.
    ASSERT_TRUE(Input::Load("platform/input/sloppy.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "platform/input/sloppy.json: axes[0].gravity: expected a number, got text"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "platform/input/sloppy.json: unknown field buttons[0].hold"));
    // The bad field keeps its default; the rest of the file is used.
    script.Press(0, "D");
    script.Press(0, "Space");
    Frame();
    // One frame of D at a sensitivity of 3 a second gives 0.3, so the axis works despite its bad
    // gravity.
    EXPECT_NEAR(Input::GetAxis("Move"), 3 * kDt, 1e-5);
    EXPECT_TRUE(Input::GetButton("Jump"));
}

// Frame 1 has no event, so the finger is reported as stationary. A lifted finger stays listed for
// one more frame as Ended, at its last position, and is gone in the next.
TEST_F(InputManagerTest, TouchesBeginStayMoveEndAndGo) {
    script.TouchDown(0, 4, {100, 50});
    script.TouchMove(2, 4, {120, 60});
    script.TouchUp(3, 4);
    using Phase = platform::TouchPhase;
    const std::vector<Phase> expected = {Phase::Began, Phase::Stationary, Phase::Moved, Phase::Ended};
    for (Phase phase : expected) {
        Frame();
        ASSERT_EQ(Input::touches().size(), 1u);
        EXPECT_EQ(Input::touches()[0].phase, phase);
        EXPECT_EQ(Input::touches()[0].id, 4);
    }
    EXPECT_EQ(Input::touches()[0].position, glm::vec2(120, 60));
    Frame();
    EXPECT_TRUE(Input::touches().empty());
}

// Both events fall in frame 0, but a touch has one phase per frame. The end is held over to the
// next frame so that a reader sees both.
TEST_F(InputManagerTest, ATapWithinOneFrameStillBeginsAndThenEnds) {
    script.TouchDown(0, 1, {10, 10});
    script.TouchUp(0, 1);
    Frame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, platform::TouchPhase::Began);
    EXPECT_TRUE(Input::anyKeyDown());
    Frame();
    ASSERT_EQ(Input::touches().size(), 1u);
    EXPECT_EQ(Input::touches()[0].phase, platform::TouchPhase::Ended);
    Frame();
    EXPECT_TRUE(Input::touches().empty());
}

}  // namespace
}  // namespace arvex::test

namespace arvex::test {
namespace {

// What the game's reading after each frame sees of one key, when presses and releases come faster
// than the frames or the steps: every change shows until a step has read it.
TEST_F(InputManagerTest, APressOrReleaseShowsUntilAStepHasReadIt) {
    struct Case {
        const char* what;
        double frameSeconds;  // against steps of 0.1 s
        float timeScale;
        std::vector<Event> keys;
        std::vector<bool> shown;  // GetKey and the button bound to it, after each frame
    };
    // A release and a new press in frame 2 are spread out: the key reads up after frame 2 and down
    // again after frame 3. Two whole taps in one frame merge into one. With the time scale at 0 a
    // tap still shows for one frame and then lets go.
    const std::vector<Case> cases = {
        {"a tap within one frame", 0.1, 1, {{0, "J", true}, {0, "J", false}}, {true, false, false}},
        {"a tap in a frame without a step", 0.04, 1, {{0, "J", true}, {0, "J", false}}, {true, true, false, false}},
        {"a tap between the frames of a step", 0.04, 1, {{0, "J", true}, {1, "J", false}}, {true, true, false, false}},
        {"a tap while paused", 0.1, 0, {{0, "J", true}, {0, "J", false}}, {true, false, false}},
        {"two taps in one frame count as one", 0.1, 1,
         {{0, "J", true}, {0, "J", false}, {0, "J", true}, {0, "J", false}}, {true, false, false}},
        {"a release and a new press in one frame", 0.1, 1,
         {{0, "J", true}, {2, "J", false}, {2, "J", true}}, {true, true, false, true, true}},
        {"a held key", 0.1, 1, {{0, "J", true}, {3, "J", false}}, {true, true, true, false}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        platform::Engine::Reset();
        ScriptedInput keys;
        Input::SetScript(&keys);
        Input::SetAsset({{}, {InputButton{"Punch", "J", ""}}});
        platform::Time::SetFixedDeltaTime(0.1f);
        platform::Time::SetTimeScale(row.timeScale);
        for (const Event& event : row.keys) {
            if (event.down) keys.Press(event.frame, event.name);
            else keys.Release(event.frame, event.name);
        }
        std::vector<bool> key;
        std::vector<bool> button;
        for (std::size_t f = 0; f < row.shown.size(); ++f) {
            platform::Engine::RunFrame(row.frameSeconds);
            key.push_back(Input::GetKey("J"));
            button.push_back(Input::GetButton("Punch"));
        }
        // The button is bound to the same key, so both readings have to match the one expected
        // list.
        EXPECT_EQ(key, row.shown);
        EXPECT_EQ(button, row.shown);
        // The script is local to this row, so Input has to drop its address before it is
        // destroyed.
        Input::SetScript(nullptr);
    }
}

}  // namespace
}  // namespace arvex::test
