// The sample game's battle as a player gets it: both characters on the Lantern Yard, their models
// built with every collider on a bone of the mannequin, standing on the stage's ground, and a
// walked-in jab of player 1 striking player 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

const InputReferences* Reference(const std::vector<InputReferences>& inputs, InputType type, CommandInput button) {
    for (const InputReferences& reference : inputs)
        if (reference.inputType == type && reference.engineRelatedButton == button) return &reference;
    return nullptr;
}

int Count(const std::vector<std::string>& lines, const std::string& event) {
    int count = 0;
    for (const std::string& line : lines) count += line.find("\"event\":\"" + event + "\"") != std::string::npos;
    return count;
}

TEST(SampleGameBattle, FightersStandOnTheYardAndAWalkedInJabLands) {
    GameHarness game(SourceDir() / "assets");
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    ASSERT_TRUE(config);
    config->p1CPUControl = false;  // scripted seats, so the bout is the same on every run
    config->p2CPUControl = false;
    game.Boot(config);
    ScriptedInput& player1 = game.Script(1);
    game.Script(2);
    game.RunFrames(8 * 60);  // intros, the round call and "Fight!"

    for (PlimControlsScript* fighter : {PlimArvex::p1ControlsScript.get(), PlimArvex::p2ControlsScript.get()}) {
        ASSERT_NE(fighter, nullptr);
        ASSERT_NE(fighter->HitBoxes(), nullptr);
        EXPECT_EQ(fighter->HitBoxes()->hitBoxes.size(), 16u);
        for (const HitBox& box : fighter->HitBoxes()->hitBoxes) EXPECT_TRUE(box.position);
        EXPECT_NEAR(fighter->transform()->position().y, 0, 0.02);
    }

    const InputReferences* walk = Reference(PlimArvex::config->player1_Inputs, InputType::HorizontalAxis, CommandInput::Foward);
    const InputReferences* jab = Reference(PlimArvex::config->player1_Inputs, InputType::Button, CommandInput::Button1);
    ASSERT_TRUE(walk && jab);
    game.ClearEvents();
    player1.Hold(*walk, InputSample(1.0f));
    game.RunFrames(2 * 60);
    player1.Release(*walk);
    for (int jabs = 0; jabs < 4; ++jabs) {
        player1.Hold(*jab, InputSample(true));
        game.RunFrames(1);
        player1.Release(*jab);
        game.RunFrames(24);
    }
    EXPECT_GE(Count(game.events(), "OnHit"), 1);
    EXPECT_LT(PlimArvex::config->player2Character->currentLifePoints, PlimArvex::config->player2Character->lifePoints);

    for (const auto& entry : game.log().Entries())
        if (entry.level != platform::LogLevel::Info) ADD_FAILURE() << entry.text;
}

}  // namespace
}  // namespace arvex::test
