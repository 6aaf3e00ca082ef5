// A whole match between two copies of the small fighter, straight into the battle: player 1 jabs
// by script, player 2 stands, and the event lines show the hits, both knock-outs and the game end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

std::string EventName(const std::string& line) {
    const std::string key = "\"event\":\"";
    const auto begin = line.find(key);
    if (begin == std::string::npos) return {};
    const auto from = begin + key.size();
    return line.substr(from, line.find('"', from) - from);
}

bool Ended(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (EventName(line) == "OnGameEnds") return true;
    return false;
}

TEST(FixtureMatch, JabsKnockOutTwoRoundsAndEndTheGame) {
    GameHarness game;
    auto config = LoadFirstSceneConfig("combat/match/global.json");
    ASSERT_TRUE(config);
    game.Boot(config);
    ASSERT_TRUE(PlimArvex::gameEngine);
    ScriptedInput& attacker = game.Script(1);
    game.Script(2);
    const InputReferences* jab = nullptr;
    for (const InputReferences& reference : PlimArvex::config->player1_Inputs)
        if (reference.inputType == InputType::Button && reference.engineRelatedButton == CommandInput::Button1)
            jab = &reference;
    ASSERT_NE(jab, nullptr);

    for (int frame = 0; frame < 60 * 60 && !Ended(game.events()); frame += 20) {
        attacker.Hold(*jab, InputSample(true));
        game.RunFrames(1);
        attacker.Release(*jab);
        game.RunFrames(19);
    }

    std::vector<std::string> outline;
    int hits = 0;
    for (const std::string& line : game.events()) {
        const std::string name = EventName(line);
        if (name == "OnHit") ++hits;
        if (name == "OnGameBegin" || name == "OnRoundBegins" || name == "OnRoundEnds" || name == "OnGameEnds")
            outline.push_back(name);
    }
    const std::vector<std::string> expected = {"OnGameBegin", "OnRoundBegins", "OnRoundEnds",
                                               "OnRoundBegins", "OnRoundEnds", "OnGameEnds"};
    EXPECT_EQ(outline, expected);
    // 30 life points at most 3 a jab, in each of two rounds.
    EXPECT_GE(hits, 20);
    ASSERT_TRUE(PlimArvex::p1ControlsScript && PlimArvex::p2ControlsScript);
    EXPECT_EQ(PlimArvex::p1ControlsScript->roundsWon, 2);
    EXPECT_EQ(PlimArvex::p2ControlsScript->roundsWon, 0);
}

}  // namespace
}  // namespace arvex::test
