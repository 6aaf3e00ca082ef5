// In the sample game a mirror match tells player 2 apart by a colour of its own: it must look like
// neither its own character nor any other character of the roster, as both stand in battle.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/SceneObject.h"
#include "platform/render/Renderer.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

// The colour a fighter's model shows, taken from its first material once the battle stands.
platform::Color ShownColour(int player) {
    const PlimControlsScript* fighter = PlimArvex::GetControlsScript(player);
    const auto renderers = fighter->character->GetComponentsInChildren<platform::Renderer>(true);
    return renderers.empty() || renderers[0]->materials.empty() ? platform::Color{} : renderers[0]->materials[0].color;
}

// Both fighters' colours in a battle of `first` against `second` (indexes into the roster).
std::pair<platform::Color, platform::Color> BattleColours(std::size_t first, std::size_t second) {
    GameHarness game(SourceDir() / "assets");
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    config->p1CharStorage = config->characters[first];
    config->p2CharStorage = config->characters[second];
    game.Boot(config);
    EXPECT_TRUE(game.RunUntilBattle());
    game.RunFrames(2);  // the fighters' first steps, where player 2 takes its alternative colour
    return {ShownColour(1), ShownColour(2)};
}

float Distance(const platform::Color& a, const platform::Color& b) {
    return std::hypot(a.r - b.r, a.g - b.g, a.b - b.b);
}

TEST(SampleMirrorColours, PlayerTwoOfAMirrorMatchLooksLikeNoCharacter) {
    const std::size_t roster = LoadFirstSceneConfig("config/global.json")->characters.size();
    ASSERT_GE(roster, 2u);
    std::vector<platform::Color> own;
    for (std::size_t i = 0; i < roster; ++i) own.push_back(BattleColours(i, (i + 1) % roster).first);
    for (std::size_t i = 0; i < roster; ++i) {
        const platform::Color mirrored = BattleColours(i, i).second;
        for (std::size_t j = 0; j < roster; ++j)
            // Far enough apart on the screen to tell at a glance (an RGB distance of 0.3 or more).
            EXPECT_GE(Distance(mirrored, own[j]), 0.3f) << "character " << i << "'s alternative colour against " << j;
    }
}

}  // namespace
}  // namespace arvex::test
