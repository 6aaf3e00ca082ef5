// A whole match of the small fighters with a plain HUD, straight into the battle: player 1 opens
// with a thrown orb, then jabs by script, player 2 stands, and the event lines show the hits, both
// knock-outs and the game end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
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

const InputReferences* Button(CommandInput button) {
    for (const InputReferences& reference : PlimArvex::config->player1_Inputs)
        if (reference.inputType == InputType::Button && reference.engineRelatedButton == button) return &reference;
    return nullptr;
}

void Tap(GameHarness& game, ScriptedInput& seat, const InputReferences& button, int framesAfter) {
    seat.Hold(button, InputSample(true));
    game.RunFrames(1);
    seat.Release(button);
    game.RunFrames(framesAfter);
}

TEST(FixtureMatch, AnOrbAndJabsKnockOutTwoRoundsAndEndTheGame) {
    GameHarness game;
    auto config = LoadFirstSceneConfig("combat/match/global.json");
    ASSERT_TRUE(config);
    game.Boot(config);
    ASSERT_TRUE(PlimArvex::gameEngine);
    ScriptedInput& attacker = game.Script(1);
    game.Script(2);
    const InputReferences* jab = Button(CommandInput::Button1);
    const InputReferences* toss = Button(CommandInput::Button2);
    ASSERT_TRUE(jab && toss);
    for (int frame = 0; frame < 600 && PlimArvex::config->lockInputs; ++frame) game.RunFrames(1);
    platform::Ref<PlimControlsScript> thrower = PlimArvex::p1ControlsScript;
    platform::Ref<PlimControlsScript> target = PlimArvex::p2ControlsScript;
    ASSERT_TRUE(thrower && target);

    Tap(game, attacker, *toss, 0);
    bool thrown = false;
    for (int frame = 0; frame < 120 && (!thrown || !thrower->projectiles.empty()); ++frame) {
        game.RunFrames(1);
        thrown |= !thrower->projectiles.empty();
    }
    ASSERT_TRUE(thrown);
    EXPECT_EQ(target->myInfo->currentLifePoints.get(), 30 - 4) << "the orb's damage";
    game.RunFrames(30);

    for (int frame = 0; frame < 60 * 60 && !Ended(game.events()); frame += 20) Tap(game, attacker, *jab, 19);

    std::vector<std::string> outline;
    int hits = 0;
    int roundsWonByThrower = 0;
    for (const std::string& line : game.events()) {
        const std::string name = EventName(line);
        if (name == "OnHit") ++hits;
        if (name == "OnRoundEnds" && line.find("\"winner\":\"Slinger\"") != std::string::npos) ++roundsWonByThrower;
        if (name == "OnGameBegin" || name == "OnRoundBegins" || name == "OnRoundEnds" || name == "OnGameEnds")
            outline.push_back(name);
    }
    const std::vector<std::string> expected = {"OnGameBegin", "OnRoundBegins", "OnRoundEnds",
                                               "OnRoundBegins", "OnRoundEnds", "OnGameEnds"};
    EXPECT_EQ(outline, expected);
    // 30 life points at most 3 a jab, in each of two rounds.
    EXPECT_GE(hits, 20);
    EXPECT_EQ(roundsWonByThrower, 2);
    // The HUD leaves the finished battle for the menus, which this configuration does not have.
    game.RunFrames(3 * 60);
    EXPECT_FALSE(thrower || target);
    EXPECT_TRUE(game.log().Contains(platform::LogLevel::Error, "Main Menu Screen not found!"));
}

}  // namespace
}  // namespace arvex::test
