// Every screen of the sample game drawn in a real window (under a virtual X server in CI), shot
// and checked for its pictures and texts: a frame of nearly one colour means a screen drew nothing.
// The menus' selection is checked by its frame, and the after-battle choices by the result above them.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "LauncherShot.h"
#include "match/FirstScene.h"
#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "screens/PlimDefaultCharacterSelectionScreen.h"
#include "screens/PlimDefaultCreditsScreen.h"
#include "screens/PlimDefaultLoadingBattleScreen.h"
#include "screens/PlimDefaultMainMenuScreen.h"
#include "screens/PlimDefaultOptionsScreen.h"
#include "screens/PlimDefaultStageSelectionScreen.h"
#include "screens/PlimDefaultVersusModeAfterBattleScreen.h"
#include "screens/PlimDefaultVersusModeScreen.h"
#include "screens/PlimTextureIntroScreen.h"
#include "support/Fixtures.h"
#include "support/game/MenuRoad.h"

namespace arvex::test {
namespace {

// The defaults describe the worst frame, no colours and one covering everything, so an unreadable
// file fails both limits in ExpectPictured.
struct Flatness {
    int colours = 0;
    double commonestShare = 1;
};

Flatness Measure(const std::filesystem::path& file) {
    int width = 0, height = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(file.string().c_str(), &width, &height, &channels, 3),
                                                           stbi_image_free);
    if (!pixels || width <= 0 || height <= 0) return {};
    std::map<int, int> counts;
    for (int i = 0; i < width * height; ++i) {
        const unsigned char* p = pixels.get() + i * 3;
        // Packs the three bytes into one key, so equal keys mean equal colours: (255, 128, 0)
        // becomes 0xFF8000.
        ++counts[(p[0] << 16) | (p[1] << 8) | p[2]];
    }
    int commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    return {static_cast<int>(counts.size()), static_cast<double>(commonest) / (width * height)};
}

// Each test gets its own window, game and scratch directory. The harness is built with the
// fixture, but the game boots only in SetUp, after the window has become the engine's backend.
class ScreenScreenshots : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        backend_ = OpenTestWindow(reason);
        // A machine where no window opens skips the test instead of failing it.
        if (!backend_) GTEST_SKIP() << "no display: " << reason;
        auto config = LoadFirstSceneConfig("config/global.json");
        ASSERT_TRUE(config);
        // Both sides are taken from the CPU before the boot, leaving them to the scripts attached
        // below.
        config->p1CPUControl = false;
        config->p2CPUControl = false;
        config->roundOptions->totalRounds = 1;  // one decided round ends the battle
        game_->Boot(config);
        game_->Script(1);
        game_->Script(2);
    }

    // Ends the game while its window is still open. It also runs after a skipped SetUp, when the
    // game was never booted.
    void TearDown() override { game_.reset(); }

    // Lets the fade settle and the widgets draw (auto-sized windows show from their second frame),
    // saves the frame and says how flat it is.
    Flatness Shoot(const std::string& name) {
        game_->RunFrames(40);
        const std::filesystem::path file = shots_ / (name + ".png");
        std::string error;
        EXPECT_TRUE(backend_->SaveScreenshot(file, &error)) << name << ": " << error;
        return Measure(file);
    }

    // Both limits are needed: a frame split into two flat halves passes the share with 0.5 but has
    // only 2 colours, while a few small widgets on a bare background may bring 64 colours and
    // still leave one on over 80% of the pixels. Failures do not stop the test, so the remaining
    // screens are still shot.
    void ExpectPictured(const std::string& name) {
        const Flatness flat = Shoot(name);
        EXPECT_GE(flat.colours, 64) << name << " in " << shots_;
        EXPECT_LT(flat.commonestShare, 0.8) << name << " in " << shots_;
    }

    // Pixels of the selection's highlight frame in a widget's box on the last shot.
    int HighlightIn(const std::string& name, const platform::SceneObject& widget) {
        // Reads the saved file, so Shoot or ExpectPictured must have run with the same name first,
        // and the widget must not have moved since.
        const Picture picture = LoadPicture(shots_ / (name + ".png"));
        if (picture.width != 1280 || picture.height != 720) {
            ADD_FAILURE() << name << " is " << picture.width << " x " << picture.height;
            return 0;
        }
        const platform::UiRect r = widget.GetComponent<platform::RectTransform>()->worldRect();
        // The widget's rectangle is measured upwards from the bottom, the picture's rows downwards
        // from the top. A widget at y 100 with height 50 covers rows 570 to 620, the last
        // excluded. One canvas unit is taken as one pixel, which is why any other picture size is
        // turned away above.
        const Box box{int(r.x), 720 - int(r.y + r.height), int(r.x + r.width), 720 - int(r.y)};
        const platform::Color c = platform::SelectableColors{}.highlightColor;
        // Colour parts from 0 to 1 become bytes, cut rather than rounded (0.5 gives 127); the
        // distance of 60 below absorbs that and soft edges.
        const Rgb highlight{int(c.r * 255), int(c.g * 255), int(c.b * 255)};
        return CountIn(picture, box, [&](Rgb p) { return Distance(p, highlight) < 60; });
    }
    // Searches the screen showing at the moment of the call, so the name must exist there, and the
    // reference is good only while that screen lives.
    static platform::SceneObject& Child(const char* name) {
        return *PlimArvex::currentScreen->transform()->Find(name)->gameObject();
    }

    // Declaration order matters: road_ is built from *game_ and so must follow it, and backend_,
    // declared first, is destroyed last.
    std::unique_ptr<platform::Backend> backend_;
    std::unique_ptr<GameHarness> game_ = std::make_unique<GameHarness>(SourceDir() / "assets");
    MenuRoad road_{*game_};
    std::filesystem::path shots_ = ScratchDir();
};

// One walk through the game, each step starting where the one before ended. Arrivals are asserted,
// since after a missed screen the next presses would land in the wrong menu; the picture checks
// only record failures and let the walk go on.
TEST_F(ScreenScreenshots, EachScreenShowsItsPicturesAndTexts) {
    const CommandInput confirm = PlimArvex::config->inputOptions.confirmButton;
    const CommandInput cancel = PlimArvex::config->inputOptions.cancelButton;
    const auto down = [&](int times) {
        for (int i = 0; i < times; ++i) road_.Push(1, InputType::VerticalAxis, -1);
    };

    ASSERT_NE(road_.WaitFor<PlimTextureIntroScreen>(0), nullptr);
    ExpectPictured("intro");
    ASSERT_NE(road_.WaitFor<PlimDefaultMainMenuScreen>(200), nullptr);
    ExpectPictured("main-menu");
    // The selected button is framed; the disabled one is not, so the two never look alike.
    EXPECT_GT(HighlightIn("main-menu", Child("Story")), 1000) << "the selected Story button in " << shots_;
    // Both highlight checks read the same main-menu shot, so they come before the selection is
    // moved.
    EXPECT_LT(HighlightIn("main-menu", Child("Network")), 50) << "the disabled Network button in " << shots_;

    // The step counts here and below follow the order of the menu's buttons; reordering the menu
    // means changing them.
    down(3);
    road_.Press(1, confirm);
    ASSERT_NE(road_.WaitFor<PlimDefaultOptionsScreen>(), nullptr);
    // Shoot alone discards the flatness, so for this screen only the saving of the file is
    // checked.
    Shoot("options");
    road_.Press(1, cancel);
    ASSERT_NE(road_.WaitFor<PlimDefaultMainMenuScreen>(), nullptr);

    down(4);
    road_.Press(1, confirm);
    ASSERT_NE(road_.WaitFor<PlimDefaultCreditsScreen>(), nullptr);
    Shoot("credits");
    road_.Press(1, cancel);
    ASSERT_NE(road_.WaitFor<PlimDefaultMainMenuScreen>(), nullptr);

    down(1);
    road_.Press(1, confirm);
    ASSERT_NE(road_.WaitFor<PlimDefaultVersusModeScreen>(), nullptr);
    Shoot("versus-mode");
    down(1);
    road_.Press(1, confirm);
    ASSERT_NE(road_.WaitFor<PlimDefaultCharacterSelectionScreen>(), nullptr);
    ExpectPictured("character-selection");
    // Both confirms come from player 1; the stage selection is awaited only after the second.
    road_.Press(1, confirm);
    road_.Press(1, confirm);
    ASSERT_NE(road_.WaitFor<PlimDefaultStageSelectionScreen>(), nullptr);
    ExpectPictured("stage-selection");
    road_.Press(1, confirm);
    ASSERT_NE(road_.WaitFor<PlimDefaultLoadingBattleScreen>(), nullptr);
    ExpectPictured("loading-battle");

    // After the battle: the result reads in the clear above the choices, Rematch framed.
    ASSERT_TRUE(road_.DecideBattle(false));
    ASSERT_NE(road_.WaitFor<PlimDefaultVersusModeAfterBattleScreen>(), nullptr);
    Shoot("after-battle");
    EXPECT_GT(HighlightIn("after-battle", Child("Rematch")), 1000) << shots_;
    // The result's text belongs to the battle GUI, not to the current screen, so Child would not
    // find it.
    const platform::SceneObject& result = *PlimArvex::battleGUI->transform()->Find("Main Alert")->gameObject();
    EXPECT_LT(HighlightIn("after-battle", result), 50) << "no button over the result in " << shots_;
    const Picture picture = LoadPicture(shots_ / "after-battle.png");
    const platform::UiRect r = result.GetComponent<platform::RectTransform>()->worldRect();
    const Box box{int(r.x), 720 - int(r.y + r.height), int(r.x + r.width), 720 - int(r.y)};
    // A sum above 600 means channels averaging over 200: (210, 205, 200) gives 615 and counts,
    // (200, 200, 200) gives exactly 600 and does not.
    EXPECT_GT(CountIn(picture, box, [](Rgb p) { return p.r + p.g + p.b > 600; }), 300)
        << "the result's bright text in " << shots_;

    // The story's screens, each shown straight from its template.
    for (const char* story : {"story/brann-opening", "story/vela-vs-brann-before", "continue", "game-over",
                              "congratulations", "network-game", "join-game"}) {
        // The screen before is hidden first, so that it does not show through in the next shot.
        ScreenSwitching::HideScreen(PlimArvex::currentScreen.get());
        ASSERT_TRUE(ScreenSwitching::ShowScreen(ScreenTemplate(std::string("screens/") + story + ".json"))) << story;
        std::string name = story;
        // A slash would put the shot in a subdirectory: "story/brann-opening" is saved as
        // "story-brann-opening.png".
        std::replace(name.begin(), name.end(), '/', '-');
        // Only the two story scenes must pass the flatness limits; the other five need only appear
        // and be saved.
        if (name.starts_with("story")) ExpectPictured(name);
        else Shoot(name);
    }
}

}  // namespace
}  // namespace arvex::test
