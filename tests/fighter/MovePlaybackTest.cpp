// Move playback: the frame counter, per-frame events, the gauge a move costs, cancel and hit windows,
// slow motion, a camera clip, forced moves on the opponent and facing changes, each on a fresh copy
// of the move.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "fighter/FighterBout.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/animation/LegacyAnimation.h"
#include "platform/Time.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

class MovePlayback : public FighterBout {
protected:
    void SetUp() override { StartAndPlayIntros(); }

    // Plays the fixture move on player 1 from its start, one step at a time, calling `each` after
    // every step in which it ran.
    template <class Each>
    int Play(const std::string& assetName, Each&& each, int startupFrame = 0) {
        p1->CastMove(Move(assetName), true);
        p1->currentMove->overrideStartupFrame = startupFrame;
        const MoveInstance* execution = p1->currentMove.get();
        int steps = 0;
        while (p1->currentMove.get() == execution && steps < 100) {
            game.RunFrames(1);
            ++steps;
            if (p1->currentMove.get() == execution) each(*p1->currentMove);
        }
        return steps;
    }
    int Play(const std::string& assetName) {
        return Play(assetName, [](const MoveInstance&) {});
    }
};

// The alerts of a move and the frame on which each was raised.
struct AlertLog {
    AlertLog() {
        PlimArvex::OnNewAlert.Subscribe(handler);
    }
    ~AlertLog() { PlimArvex::OnNewAlert.Unsubscribe(handler); }
    std::vector<std::pair<std::string, int>> raised;
    const PlimControlsScript* fighter = nullptr;
    NewAlertHandler handler{[this](const std::string& text, const PlimCharacterInfo*) {
        raised.emplace_back(text, fighter && fighter->currentMove ? fighter->currentMove->currentFrame.get() : -1);
    }};
};

TEST_F(MovePlayback, FramesAdvanceOnePerStepAndTheMoveEndsOnItsLastFrame) {
    std::vector<int> frames;
    const int steps = Play("fighter/playback/events.json", [&](const MoveInstance& move) { frames.push_back(move.currentFrame); });
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(steps, 10);
    EXPECT_FALSE(p1->currentMove);
    // No clip is registered under the move's name: said once, and the move plays on.
    const auto entries = game.log().Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(),
                            [](const platform::LogEntry& entry) { return entry.text == "Animation for move 'events' not found!"; }),
              1);
}

// A step longer than a frame at the configured rate still advances a move by one frame only.
TEST_F(MovePlayback, ALongStepAdvancesOneFrameAtMost) {
    platform::Time::SetFixedDeltaTime(1.0f / 30);
    std::vector<int> frames;
    Play("fighter/playback/events.json", [&](const MoveInstance& move) { frames.push_back(move.currentFrame); });
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(MovePlayback, EventsFireOnceOnTheFirstStepAtOrPastTheirFrameInEveryExecution) {
    AlertLog alerts;
    alerts.fighter = p1;
    Play("fighter/playback/events.json");
    const std::vector<std::pair<std::string, int>> expected = {{"Two", 2}, {"Two again", 2}, {"Five", 5}};
    EXPECT_EQ(alerts.raised, expected);

    // The next execution is a fresh copy: its events fire again, and the authored move is untouched.
    alerts.raised.clear();
    Play("fighter/playback/events.json");
    EXPECT_EQ(alerts.raised, expected);
    for (const InGameAlert& alert : Move("fighter/playback/events.json")->inGameAlert) EXPECT_FALSE(alert.casted);

    // Started at frame 5, the first step is frame 6: every event up to there fires in it.
    alerts.raised.clear();
    Play("fighter/playback/events.json", [](const MoveInstance&) {}, 5);
    EXPECT_EQ(alerts.raised, (std::vector<std::pair<std::string, int>>{{"Five", 6}, {"Two", 6}, {"Two again", 6}}));
}

// A move whose animation stands still (a hit pause at speed 0) keeps its tick at 0 for several
// steps; it still pays its gauge once.
TEST_F(MovePlayback, AMoveChargesItsGaugeOnceAnExecution) {
    p1->myInfo->currentGaugePoints = 50;
    p1->MoveSet()->SetAnimationSpeed(0.0f);
    ASSERT_TRUE(p1->MoveSet()->animationPaused);
    p1->CastMove(Move("fighter/playback/gauge.json"), true);
    game.RunFrames(3);
    EXPECT_EQ(p1->currentMove->currentFrame, 0);
    EXPECT_FLOAT_EQ(p1->myInfo->currentGaugePoints, 30);  // 50 + 10 on the miss - 30 used

    p1->MoveSet()->animationPaused = false;
    game.RunFrames(20);
    EXPECT_FALSE(p1->currentMove);
    EXPECT_FLOAT_EQ(p1->myInfo->currentGaugePoints, 30);
}

// The training room gives used gauge back after its refill time; a real fight never does.
class GaugeRefill : public FighterBout, public testing::WithParamInterface<std::pair<GameMode, float>> {};

TEST_P(GaugeRefill, OnlyTheTrainingRoomRefillsUsedGauge) {
    const auto& [mode, gaugeLater] = GetParam();
    StartAndPlayIntros();
    PlimArvex::gameMode = mode;
    p1->myInfo->currentGaugePoints = 50;
    p1->CastMove(Move("fighter/playback/gauge.json"), true);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(p1->myInfo->currentGaugePoints, 30);
    game.RunFrames(240);  // past the refill time of 3 seconds
    EXPECT_FLOAT_EQ(p1->myInfo->currentGaugePoints, gaugeLater);
}

INSTANTIATE_TEST_SUITE_P(Modes, GaugeRefill,
                         testing::Values(std::pair{GameMode::VersusMode, 30.0f}, std::pair{GameMode::TrainingRoom, 100.0f}));

TEST_F(MovePlayback, CancelAndHitWindowsFollowTheirFrames) {
    struct Seen {
        int frame;
        bool ownWindow, bufferedWindow, hitConfirmWindow, moveCancelable, hitActive;
    };
    std::vector<Seen> seen;
    Play("fighter/playback/windows.json", [&](const MoveInstance& move) {
        seen.push_back({move.currentFrame, move.frameLinks[0].cancelable, move.frameLinks[1].cancelable,
                        move.frameLinks[2].cancelable, move.cancelable, !p1->HitBoxes()->activeHurtBoxes.empty()});
    });
    ASSERT_EQ(seen.size(), 11u);
    for (const Seen& step : seen) {
        SCOPED_TRACE(step.frame);
        EXPECT_EQ(step.ownWindow, step.frame >= 3 && step.frame <= 5);
        // Opened early by the execution buffer of 2 frames.
        EXPECT_EQ(step.bufferedWindow, step.frame >= 6 && step.frame <= 9);
        // Nothing was struck, so the hit-confirmed link never opens.
        EXPECT_FALSE(step.hitConfirmWindow);
        // Raised by the first open window and never lowered.
        EXPECT_EQ(step.moveCancelable, step.frame >= 3);
        EXPECT_EQ(step.hitActive, step.frame >= 3 && step.frame < 5);
    }
}

TEST_F(MovePlayback, SlowMotionSlowsTheGameForItsDurationAndAPauseIsRefused) {
    Play("fighter/playback/frozen-motion.json");
    EXPECT_TRUE(game.log().Contains(LogLevel::Warning, "Slow motion of 0"));
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);

    p1->CastMove(Move("fighter/playback/slow-motion.json"), true);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.5f);
    game.RunFrames(20);  // 6 steps of 0.1 s at half speed
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
}

// A one-second camera clip at double speed: from its casting frame the main camera rides the clip's
// "Camera Parent" beside the fighter, both fighters held, for half a second; then it lets go.
TEST_F(MovePlayback, ACameraClipCarriesTheCameraForItsLengthOverItsSpeed) {
    auto* camera = platform::Scene::CreateObject("Main Camera");
    platform::Scene::SetMainCamera(camera);
    auto keys = std::make_shared<platform::ClipKeys>();
    keys->channels.push_back(platform::NodeChannels{"swing", platform::KeyTrack<glm::vec3>{{0.0f, 1.0f}, {glm::vec3(0), glm::vec3(4, 0, 0)}}, {}, {}});
    keys->length = 1;
    keys->rootNode = "swing";
    const DataRef<PlimMoveInfo> move = Move("fighter/playback/camera-clip.json");
    move->cameraMovements.front().animationClip.Fill(std::make_shared<platform::AnimationClip>("swing", keys));

    int castAt = 0, releasedAt = 0;
    platform::SceneObject* rig = nullptr;
    p1->CastMove(move, true);
    for (int step = 1; step <= 60 && p1->currentMove && !releasedAt; ++step) {
        game.RunFrames(1);
        platform::SceneObject* parent = camera->transform().parent() ? camera->transform().parent()->gameObject() : nullptr;
        if (!castAt && parent) {
            castAt = step;
            rig = parent;
            EXPECT_EQ(p1->currentMove->currentFrame, 2);
            EXPECT_EQ(rig->name, "Camera Parent");
            EXPECT_EQ(rig->transform().parent(), p1->transform());
            const auto* clips = rig->GetComponent<platform::LegacyAnimation>();
            ASSERT_NE(clips, nullptr);
            EXPECT_TRUE(clips->IsPlaying("cam"));
            EXPECT_FLOAT_EQ(clips->GetState("cam")->speed, 2);
            EXPECT_FLOAT_EQ(p1->currentMove->cameraMovements.front().duration, 0.5f);
            EXPECT_TRUE(p1->Physics()->freeze && p2->Physics()->freeze);
            EXPECT_FLOAT_EQ(p2->MoveSet()->GetAnimationSpeed(), 0.5f);
        }
        if (castAt && !parent) releasedAt = step;
    }
    ASSERT_GT(castAt, 0) << "the camera never rode the clip";
    EXPECT_NEAR(releasedAt - castAt, 30, 1) << "half a second of steps";
    EXPECT_TRUE(p1->currentMove) << "the move goes on without the camera";
    EXPECT_TRUE(p1->currentMove->cameraMovements.front().over);
    EXPECT_FALSE(p1->Physics()->freeze || p2->Physics()->freeze);
    EXPECT_FALSE(platform::Scene::Find("Camera Parent"));
}

// A camera clip played at speed 0 never ends, whatever duration is authored: the camera stays
// with the fighter until the move's last frame.
TEST_F(MovePlayback, AStillCameraClipHoldsTheCameraToTheMovesEnd) {
    std::vector<int> heldOn;
    Play("fighter/playback/still-camera-clip.json", [&](const MoveInstance& move) {
        if (platform::Scene::Find("Camera Parent") && PlimArvex::cameraScript->cameraOwner == "Player1")
            heldOn.push_back(move.currentFrame);
    });
    EXPECT_EQ(heldOn, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(PlimArvex::cameraScript->cameraOwner, "");
}

TEST_F(MovePlayback, AnOpponentOverrideStunsAndForcesAMoveOnTheOpponent) {
    float stunAfterOverride = 0;
    Play("fighter/playback/override.json", [&](const MoveInstance& move) {
        if (move.currentFrame == 2) stunAfterOverride = p2->stunTime;
    });
    ASSERT_TRUE(p2->currentMove);
    // No character-specific move names this opponent, so the general one is forced.
    EXPECT_EQ(p2->currentMove->name, "held");
    EXPECT_EQ(p2->currentMove->standUpOptions.get(), StandUpOptions::DefaultClip);
    EXPECT_EQ(p2->currentSubState, FighterSubState::Stunned);
    EXPECT_NEAR(stunAfterOverride, 0.5f, 1.0f / 60 + 1e-5f);  // 30 frames at 60 fps, stepped once since
    // Pulled from the far side to 1 in front of player 1 (at -3, facing right).
    EXPECT_NEAR(p2->transform()->position().x, -2, 0.5f);

    // Ended while still stunned, the forced move leaves its victim down for the stand-up it names.
    p2->KillCurrentMove();
    EXPECT_EQ(p2->currentState, FighterState::Down);
}

class MoveFacing : public FighterBout {
protected:
    void SetUp() override {
        Start("fighter/playback/turned-bout.json");
        game.RunFrames(1);
    }
};

// The turn a move applies at its start is undone at its end, even when the sides changed meanwhile:
// a fighter that turned away and crossed over still ends the move facing its opponent.
TEST_F(MoveFacing, AMoveUndoesExactlyTheTurnItApplied) {
    ASSERT_FLOAT_EQ(p1->facingAngle(), 90);  // on the left, toward the opponent
    p1->CastMove(Move("fighter/playback/facing.json"), true);
    game.RunFrames(1);
    EXPECT_FLOAT_EQ(p1->facingAngle(), -90);  // turned away

    p1->transform()->SetPosition({5, 0, 0});  // now right of the opponent
    game.RunFrames(10);
    EXPECT_FALSE(p1->currentMove);
    EXPECT_EQ(p1->mirror, 1);
    EXPECT_FLOAT_EQ(p1->facingAngle(), -90);  // toward the opponent on its left
}

}  // namespace
}  // namespace arvex::test
