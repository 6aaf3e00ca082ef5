// Fighter set-up and the step driver: own character copies, the model and its companions, sides,
// the intros and the round cast, the input event, and fighters whose character or model is missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "fighter/FighterBout.h"
#include "input/PlimArvexController.h"
#include "platform/BoundAction.h"
#include "platform/animation/AnimationClip.h"
#include "presentation/PlimStateMachineControl.h"
#include "platform/render/Renderer.h"
#include "platform/ui/ScreenText.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

class FighterSetUp : public FighterBout {
protected:
    int CountEvents(const std::string& name) const {
        const auto lines = game.events();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find("\"event\":\"" + name + "\"") != std::string::npos;
        }));
    }
};

TEST_F(FighterSetUp, EachFighterPlaysItsOwnCopyOfItsCharacterOnItsSide) {
    Start();
    const PlimCharacterInfo* authored = config->p1CharStorage.get();
    game.RunFrames(1);

    for (PlimControlsScript* fighter : {p1, p2}) {
        SCOPED_TRACE(fighter->gameObject()->name);
        ASSERT_NE(fighter->myInfo, nullptr);
        EXPECT_NE(fighter->myInfo, authored);
        EXPECT_FLOAT_EQ(fighter->myInfo->currentLifePoints, 1000);
        ASSERT_TRUE(fighter->character);
        EXPECT_EQ(fighter->character->transform().parent(), fighter->transform());
        EXPECT_NE(fighter->MoveSet(), nullptr);
        ASSERT_NE(fighter->HitBoxes(), nullptr);
        EXPECT_EQ(fighter->HitBoxes()->controlsScript.get(), fighter);
        EXPECT_FALSE(fighter->inert());
    }
    // Both sides play the same character, each from a copy of its own.
    EXPECT_NE(p1->myInfo, p2->myInfo);
    EXPECT_EQ(config->player1Character.get(), p1->myInfo);
    EXPECT_EQ(config->player2Character.get(), p2->myInfo);
    EXPECT_FLOAT_EQ(authored->currentLifePoints, 0);

    EXPECT_EQ(p1->playerNum, 1);
    EXPECT_EQ(p1->mirror, -1);
    EXPECT_EQ(p2->playerNum, 2);
    EXPECT_EQ(p2->mirror, 1);
    // Placed just above the ground at their round positions; the physics then grounds them.
    EXPECT_FLOAT_EQ(p1->transform()->position().x, -3);
    EXPECT_FLOAT_EQ(p2->transform()->position().x, 3);
    EXPECT_NEAR(p1->transform()->position().y, 0, 0.01f);
    EXPECT_EQ(p1->opControlsScript.get(), p2);
    EXPECT_EQ(p2->opInfo, p1->myInfo);
    EXPECT_EQ(p1->inputController.get(), static_cast<PlimAbstractInputController*>(PlimArvex::GetPlayer1Controller()));
    EXPECT_NEAR(p1->normalizedDistance, 6.0f / 22.0f, 1e-5f);
    EXPECT_FALSE(config->lockMovements);  // movement is allowed before the fight, buttons are not
    EXPECT_TRUE(config->lockInputs);
    EXPECT_EQ(CountEvents("OnGameBegin"), 1);
}

// Player 2 waits for player 1's intro; the round is cast when both are over.
TEST_F(FighterSetUp, IntrosPlayOneAfterTheOtherAndThenTheRoundIsCast) {
    Start();
    game.RunFrames(1);
    ASSERT_TRUE(p1->currentMove);
    EXPECT_EQ(p1->currentMove->name, "Intro");
    EXPECT_FALSE(p2->currentMove);

    int p1Steps = 1;
    while (!p1->introPlayed() && p1Steps < 100) {
        game.RunFrames(1);
        ++p1Steps;
    }
    EXPECT_EQ(p1Steps, 40);  // the intro's 40 frames, one a step
    EXPECT_EQ(CountEvents("OnRoundBegins"), 0);
    ASSERT_TRUE(p2->currentMove);  // player 2 starts on the step player 1's intro ends
    EXPECT_EQ(p2->currentMove->name, "Intro");

    game.RunFrames(38);
    EXPECT_FALSE(p2->introPlayed());
    game.RunFrames(1);
    EXPECT_TRUE(p2->introPlayed());
    EXPECT_EQ(CountEvents("OnRoundBegins"), 1);
}

TEST_F(FighterSetUp, WithoutIntrosBothFightersCastTheRoundOnTheFirstStep) {
    Start("fighter/bout/no-intro.json");
    game.RunFrames(1);
    EXPECT_TRUE(p1->introPlayed());
    EXPECT_TRUE(p2->introPlayed());
    EXPECT_EQ(CountEvents("OnRoundBegins"), 1);
}

// An input is announced on the first and the second step of its press, not on the third.
TEST_F(FighterSetUp, TheInputEventCarriesAPressForTwoSteps) {
    StartFight();
    std::vector<int> announced;
    const auto listen = InputHandler([&](const std::vector<InputReferences>& inputs, int player) {
        if (player == 1) announced.push_back(static_cast<int>(inputs.size()));
    });
    PlimArvex::OnInput.Subscribe(listen);
    HoldButton(1, CommandInput::Button2);
    game.RunFrames(kFramesUntilSeen + 2);
    PlimArvex::OnInput.Unsubscribe(listen);
    EXPECT_EQ(announced, (std::vector<int>{0, 0, 1, 1, 0}));
}

TEST_F(FighterSetUp, TheDebugTextShowsWhatTheConfigurationAsksFor) {
    StartFight();
    config->debugOptions.debugMode = true;
    p1->CastMove(Move("fighter/moves/jab.json"), true);
    game.RunFrames(3);
    EXPECT_EQ(PlimArvex::debugger1->text, "-----Character Info-----\nState: Stand\nMove: jab (2/12) \n");
}

// Fighters too close to each other are pushed apart each step, each by what it finds when it steps.
TEST_F(FighterSetUp, FightersTooCloseArePushedApart) {
    StartFight();
    p1->transform()->SetPosition({0, 0, 0});
    p2->transform()->SetPosition({1, 0, 0});
    game.RunFrames(1);
    // 2 - 1 too close: player 1 moves 0.5 left; player 2 then finds 0.5 too close and moves 0.25.
    EXPECT_NEAR(p1->transform()->position().x, -0.5f, 1e-5f);
    EXPECT_NEAR(p2->transform()->position().x, 1.25f, 1e-5f);
}

// Resting draws a whole number from 2 to 6, each as likely: every extra idle clip plays, the two
// ends as often as the others.
TEST_F(FighterSetUp, RestingClipsDrawEveryExtraIdleClipUpToTheSixthAlike) {
    StartFight();
    PlimMoveSetScript& moveSet = *p1->MoveSet();
    auto keys = std::make_shared<platform::ClipKeys>();
    keys->length = 1.0f;
    const platform::AnimationClip rest("rest", keys);
    for (int n = 2; n <= 6; ++n)
        moveSet.StateMachineControl()->AddClip(&rest, "idle_" + std::to_string(n), 1.0f, platform::WrapMode::Once);
    moveSet.basicMoves->idle.restingClipInterval = 0;  // a draw on every resting step

    constexpr int kSteps = 1000;
    std::map<int, int> drawn;
    for (int step = 0; step < kSteps; ++step) {
        game.RunFrames(1);
        for (int n = 2; n <= 6; ++n) {
            if (!moveSet.IsAnimationPlaying("idle_" + std::to_string(n))) continue;
            ++drawn[n];
            moveSet.PlayAnimation("idle", 0.0f);
        }
    }
    ASSERT_EQ(drawn.size(), 5u);
    int total = 0;
    for (const auto& [clip, count] : drawn) total += count;
    // A fifth each, give or take; a rounded draw would give each end an eighth.
    for (const auto& [clip, count] : drawn) EXPECT_GT(count, total * 4 / 25) << "idle_" << clip;
}

// Only a mirror match tints player 2, after which the colours are what a parry highlight restores.
class AlternativeColour : public FighterBout, public testing::WithParamInterface<std::pair<const char*, bool>> {};

TEST_P(AlternativeColour, MarksPlayer2InAMirrorMatchOnly) {
    const auto& [configName, p2Tinted] = GetParam();
    platform::RegisterRendererTypes();
    Start(configName);
    game.RunFrames(1);
    const Color red{1, 0, 0, 1};
    for (PlimControlsScript* fighter : {p1, p2}) {
        SCOPED_TRACE(fighter->gameObject()->name);
        const auto renderers = fighter->character->GetComponentsInChildren<platform::Renderer>();
        ASSERT_EQ(renderers.size(), 2u);
        const bool tinted = fighter == p2 && p2Tinted;
        for (const platform::Renderer* renderer : renderers)
            for (const platform::Material& material : renderer->materials) EXPECT_EQ(material.color == red, tinted);
    }
}

INSTANTIATE_TEST_SUITE_P(Matches, AlternativeColour,
                         testing::Values(std::pair{"fighter/bout/tinted-same.json", true},
                                         std::pair{"fighter/bout/tinted-different.json", false}));

TEST_F(FighterSetUp, MissingCharactersAreReportedAndLeaveTheFightersInert) {
    Start("fighter/bout/no-character.json");
    game.RunFrames(30);
    EXPECT_TRUE(game.log().Contains(
        LogLevel::Error, "Player 1 character not found! Make sure you have set the characters correctly in the Global Editor"));
    EXPECT_TRUE(game.log().Contains(
        LogLevel::Error, "Player 2 character not found! Make sure you have set the characters correctly in the Global Editor"));
    for (PlimControlsScript* fighter : {p1, p2}) {
        EXPECT_TRUE(fighter->inert());
        EXPECT_EQ(fighter->myInfo, nullptr);
        EXPECT_FALSE(fighter->character);
        EXPECT_FALSE(fighter->introPlayed());
    }
    EXPECT_EQ(config->player1Character.get(), nullptr);
    EXPECT_EQ(CountEvents("OnGameBegin"), 0);
}

TEST_F(FighterSetUp, AMissingModelIsReportedAndLeavesOnlyThatFighterInert) {
    Start("fighter/bout/no-model.json");
    game.RunFrames(30);
    EXPECT_TRUE(game.log().Contains(LogLevel::Error,
                                    "Character prefab for Player1 not found. Make sure you have selected a prefab "
                                    "character in the Character Editor"));
    EXPECT_TRUE(p1->inert());
    EXPECT_FALSE(p1->character);
    EXPECT_FALSE(p2->inert());
    EXPECT_TRUE(p2->character);
    // The opponent has no intro to wait for, so no round is ever cast.
    EXPECT_FALSE(p1->introPlayed());
    EXPECT_EQ(CountEvents("OnRoundBegins"), 0);
}

// The configuration never keeps pointing at a fighter's copy that is gone.
TEST_F(FighterSetUp, DestroyedFightersHandTheAuthoredCharactersBackToTheConfiguration) {
    Start();
    game.RunFrames(1);
    platform::Scene::Destroy(platform::Scene::Find("Game"));
    game.RunFrames(1);
    EXPECT_EQ(config->player1Character.get(), config->p1CharStorage.get());
    EXPECT_EQ(config->player2Character.get(), config->p2CharStorage.get());
}

}  // namespace
}  // namespace arvex::test
