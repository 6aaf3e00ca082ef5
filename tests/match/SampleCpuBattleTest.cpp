// Two random CPUs fight the sample game's battle to its end: both land hits and cast specials, as a
// player watching a CPU-vs-CPU match would expect, and the battle HUD follows the rounds. Rounds are
// shortened so the match is quick.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "fighter/PlimControlsScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Random.h"
#include "platform/net/Ads.h"
#include "platform/ui/Image.h"
#include "screens/PlimDefaultBattleGUI.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

std::string Field(const std::string& line, const std::string& key) { return GameHarness::EventField(line, key); }

TEST(SampleCpuBattle, TwoRandomCpusFightToTheEndWithHitsAndSpecialsFromBothSides) {
    GameHarness game(SourceDir() / "assets");
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    ASSERT_TRUE(config);
    config->roundOptions->timer = 30;
    config->aiOptions.engine = AIEngine::RandomAI;  // the sample game plays the fuzzy CPU; this is the random one
    game.Boot(config);
    platform::Random::Seed(7);

    const std::set<std::string> supers = {"emberFury", "sparkStorm"};
    const std::set<std::string> specials = {"emberShot", "dashPunch", "chargeRush", "flipKick",
                                            "lunge",     "sparkToss", "emberFury",  "sparkStorm"};
    const int adsBefore = platform::Ads::interstitialRequests();
    std::set<std::string> struck, specialCasters, supersCast;
    int roundsCast = 0;
    bool ended = false;
    // One step at a time, so the HUD is read in the step the game ends.
    for (int frame = 0; frame < 200 * 60 && !ended; ++frame) {
        game.RunFrames(1);
        for (const std::string& line : game.events()) {
            const std::string event = Field(line, "event");
            if (event == "OnHit") struck.insert(Field(line, "character"));
            if (event == "OnMove" && specials.contains(Field(line, "move"))) specialCasters.insert(Field(line, "character"));
            if (event == "OnMove" && supers.contains(Field(line, "move"))) supersCast.insert(Field(line, "move"));
            roundsCast += event == "OnRoundBegins";
            ended |= event == "OnGameEnds";
        }
        game.ClearEvents();
    }
    ASSERT_TRUE(ended) << "no OnGameEnds";
    EXPECT_EQ(struck, (std::set<std::string>{"Brann", "Vela"})) << "both fighters take hits";
    EXPECT_FALSE(specialCasters.empty()) << "a special move is cast";
    EXPECT_EQ(supersCast, supers) << "both supers are cast";

    // The HUD asked for one advertisement with each round's announcement, and marks each round won.
    EXPECT_EQ(platform::Ads::interstitialRequests() - adsBefore, roundsCast);
    auto* hud = dynamic_cast<PlimDefaultBattleGUI*>(PlimArvex::battleGUI.get());
    ASSERT_NE(hud, nullptr);
    for (int player : {1, 2}) {
        const PlimControlsScript* fighter = PlimArvex::GetControlsScript(player);
        ASSERT_NE(fighter, nullptr);
        int marked = 0;
        for (const auto& image : (player == 1 ? hud->player1GUI : hud->player2GUI).wonRoundsImages)
            marked += image && image->sprite == hud->wonRounds.WonRounds;
        EXPECT_EQ(marked, fighter->roundsWon) << "player " << player;
    }
}

}  // namespace
}  // namespace arvex::test
