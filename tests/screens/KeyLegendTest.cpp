// The line of keys along the bottom of every menu screen of the sample game: one strip, the whole
// width of the screen, naming both players' keys.
#include <gtest/gtest.h>

#include <string>

#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

// Builds nine menu layouts in turn from their JSON under the canvas of one booted game, lays each
// out and measures the legend it contains. A layout is instantiated directly, without being made
// the current screen, so the checks concern the asset and its placement and no navigation. Each is
// destroyed before the next is built, and the log is read once at the end.
TEST(KeyLegend, EveryMenuScreenShowsBothPlayersKeysAlongItsBottom) {
    GameHarness game(SourceDir() / "assets");
    game.Boot("config/global.json");
    for (const char* menu : {"main-menu", "versus-mode", "character-selection", "stage-selection", "options", "credits",
                             "after-battle", "continue", "pause"}) {
        SCOPED_TRACE(menu);
        platform::SceneObject* screen =
            platform::Scene::Instantiate(std::string("screens/") + menu + ".json", PlimArvex::canvas->transform());
        ASSERT_NE(screen, nullptr);
        // No frame runs between Instantiate and the measurements, so layout is requested here; the
        // rectangles read below depend on it.
        platform::RectTransform::LayoutBelow(*PlimArvex::canvas->transform());
        const platform::UiRect area = screen->GetComponent<platform::RectTransform>()->worldRect();
        // Counts the texts recognised as a legend. Without the check that it equals 1, a menu with
        // no legend would pass, since the loop would skip every text.
        int lines = 0;
        for (const platform::Text* text : screen->GetComponentsInChildren<platform::Text>()) {
            if (text->text.find("Player 2:") == std::string::npos) continue;
            ++lines;
            EXPECT_NE(text->text.find("Player 1: W A S D"), std::string::npos) << text->text;
            EXPECT_NE(text->text.find("Return / Space"), std::string::npos) << text->text;
            EXPECT_NE(text->text.find("Esc / Backspace"), std::string::npos) << text->text;
            // The text's parent is what gets measured, since the strip is the object that spans
            // the screen and the text only sits in it.
            const auto* strip = text->transform()->parent()->gameObject()->GetComponent<platform::RectTransform>();
            const platform::UiRect placed = strip->worldRect();
            EXPECT_FLOAT_EQ(placed.y, area.y) << "along the bottom edge";
            EXPECT_FLOAT_EQ(placed.width, area.width) << "the whole width";
            EXPECT_LE(placed.height, 40.0f);
        }
        EXPECT_EQ(lines, 1);
        platform::Scene::Destroy(screen);
        game.RunFrames(1);
    }
    EXPECT_EQ(game.log().Count(platform::LogLevel::Warning) + game.log().Count(platform::LogLevel::Error), 0);
}

}  // namespace
}  // namespace arvex::test
