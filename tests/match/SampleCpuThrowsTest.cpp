// The sample CPU at the sample difficulty against a player who only stands, or only holds his guard:
// it must not win by throwing him each time he gets up. At most half its damage comes from throws (its
// strikes carry at least as much of the match), and at most three throws follow each other without
// another blow in between (after a throw it strikes until a blow lands or it is hit).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "fighter/PlimControlsScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Random.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

struct Fight {
    float damage = 0;
    float throwDamage = 0;
    int longestThrowRun = 0;
};

const InputReferences& Horizontal() {
    for (const InputReferences& reference : PlimArvex::config->player1_Inputs)
        if (reference.inputType == InputType::HorizontalAxis) return reference;
    ADD_FAILURE() << "no horizontal input";
    return PlimArvex::config->player1_Inputs.front();
}

// Player 1 is the human, player 2 the CPU with the sample's own set and difficulty.
Fight FightTheCpu(const char* character, bool guards, int seed) {
    GameHarness game(SourceDir() / "assets");
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    config->p1CPUControl = false;
    for (const auto& entry : config->characters)
        if (entry->characterName == character) config->p2CharStorage = entry;
    game.Boot(config);
    platform::Random::Seed(static_cast<std::uint64_t>(seed));
    ScriptedInput& player = game.Script(1);
    EXPECT_TRUE(game.RunUntilBattle());

    Fight fight;
    int throwRun = 0;
    float life = 0;
    bool ended = false;
    for (int frame = 0; frame < 240 * 60 && !ended; ++frame) {
        const PlimControlsScript* human = PlimArvex::GetControlsScript(1);
        const PlimControlsScript* cpu = PlimArvex::GetControlsScript(2);
        // Back is away from the CPU, which is where the fighter's facing points.
        if (guards && human) player.Hold(Horizontal(), InputSample(static_cast<float>(human->mirror)));
        if (human && human->myInfo) life = human->myInfo->currentLifePoints;
        game.ClearEvents();
        game.RunFrames(1);
        for (const std::string& line : game.events()) {
            const std::string event = GameHarness::EventField(line, "event");
            ended = ended || event == "OnGameEnds";
            if (event != "OnHit" || GameHarness::EventField(line, "character") != character) continue;
            throwRun = GameHarness::EventField(line, "move") == "throwHit" ? throwRun + 1 : 0;
            fight.longestThrowRun = std::max(fight.longestThrowRun, throwRun);
        }
        if (!human || !human->myInfo || human->myInfo->currentLifePoints >= life) continue;
        const float damage = life - human->myInfo->currentLifePoints;
        fight.damage += damage;
        if (cpu && cpu->currentMove && cpu->currentMove->name == "throwHit") fight.throwDamage += damage;
    }
    EXPECT_TRUE(ended) << character << (guards ? " against a guard" : " against a standing player");
    return fight;
}

// The CPU's character, and whether the player holds his guard or only stands.
struct Opponent {
    const char* cpu;
    bool guards;
};

class SampleCpuThrows : public testing::TestWithParam<Opponent> {};

TEST_P(SampleCpuThrows, NoThrowCarriesTheMatch) {
    const Opponent& c = GetParam();
    SCOPED_TRACE(std::string(c.cpu) + (c.guards ? " against a guard" : " against a standing player"));
    float damage = 0, throwDamage = 0;
    for (int seed : {3, 4, 5}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const Fight fight = FightTheCpu(c.cpu, c.guards, seed);
        ASSERT_GT(fight.damage, 0);
        EXPECT_LE(fight.longestThrowRun, 3);
        damage += fight.damage;
        throwDamage += fight.throwDamage;
    }
    EXPECT_LE(throwDamage / damage, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(StandingOrGuarding, SampleCpuThrows,
                         testing::Values(Opponent{"Brann", false}, Opponent{"Brann", true}, Opponent{"Vela", false},
                                         Opponent{"Vela", true}));

}  // namespace
}  // namespace arvex::test
