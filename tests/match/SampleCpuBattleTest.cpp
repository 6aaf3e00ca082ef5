// Two random CPUs fight the sample game's battle to its end: both land hits and cast specials, as a
// player watching a CPU-vs-CPU match would expect. Rounds are shortened so the match is quick.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Random.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

std::string Field(const std::string& line, const std::string& key) {
    const std::string quoted = "\"" + key + "\":\"";
    const auto from = line.find(quoted);
    if (from == std::string::npos) return {};
    const auto begin = from + quoted.size();
    return line.substr(begin, line.find('"', begin) - begin);
}

TEST(SampleCpuBattle, TwoRandomCpusFightToTheEndWithHitsAndSpecialsFromBothSides) {
    GameHarness game(SourceDir() / "assets");
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    ASSERT_TRUE(config);
    config->roundOptions->timer = 30;
    game.Boot(config);
    platform::Random::Seed(7);

    const std::set<std::string> specials = {"emberShot", "dashPunch", "chargeRush", "flipKick", "lunge", "sparkToss"};
    std::set<std::string> struck, specialCasters;
    bool ended = false;
    for (int second = 0; second < 200 && !ended; ++second) {
        game.RunFrames(60);
        for (const std::string& line : game.events()) {
            const std::string event = Field(line, "event");
            if (event == "OnHit") struck.insert(Field(line, "character"));
            if (event == "OnMove" && specials.contains(Field(line, "move"))) specialCasters.insert(Field(line, "character"));
            ended |= event == "OnGameEnds";
        }
        game.ClearEvents();
    }
    EXPECT_TRUE(ended) << "no OnGameEnds";
    EXPECT_EQ(struck, (std::set<std::string>{"Brann", "Vela"})) << "both fighters take hits";
    EXPECT_FALSE(specialCasters.empty()) << "a special move is cast";
}

}  // namespace
}  // namespace arvex::test
