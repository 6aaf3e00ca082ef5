// The full-screen colour fade in the running game: the manager's steps measure out the time, the
// GUI passes move the colour, draw the overlay and run the completion actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Gui.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Texture.h"
#include "platform/Time.h"
#include "presentation/PlimCameraFade.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::Color;

class Fade : public ::testing::Test {
protected:
    void SetUp() override {
        harness.Boot(std::make_shared<PlimGlobalInfo>());
        // One step makes the overlay, as in any running game; its pass leaves one step's worth.
        harness.RunFrames(1);
        overlay = PlimCameraFade::instance.get();
    }

    // A completion action that notes the pass it ran in.
    platform::BoundAction Note(const std::string& name) {
        return platform::BoundAction([this, name] {
            finished.push_back(name);
            finishedInStep.push_back(platform::Time::inFixedStep());
        });
    }

    static const platform::GuiCommand* OverlayDrawn() {
        for (const platform::GuiCommand& command : platform::Gui::Commands())
            if (command.kind == platform::GuiCommand::Kind::TextureLabel) return &command;
        return nullptr;
    }

    GameHarness harness;
    platform::Ref<PlimCameraFade> overlay;
    std::vector<std::string> finished;
    std::vector<bool> finishedInStep;
};

TEST_F(Fade, FadesOutOverHalfItsDurationAndFinishesOnceInTheGuiPass) {
    PlimCameraFade::StartAlphaFade(Color::Black(), false, 0.5f, 0, Note("black"));
    EXPECT_EQ(overlay->currentColor(), Color(0, 0, 0, 0));

    // A step and a pass per frame: each pass moves the colour by two steps' worth (1/15 here).
    harness.RunFrames(7);
    EXPECT_NEAR(overlay->currentColor().a, 7.0f / 15, 1e-4f);
    const platform::GuiCommand* drawn = OverlayDrawn();
    ASSERT_NE(drawn, nullptr);
    EXPECT_EQ(drawn->depth, -1000);
    const float width = static_cast<float>(platform::Screen::width());
    const float height = static_cast<float>(platform::Screen::height());
    EXPECT_EQ(drawn->rect.x, -10);
    EXPECT_EQ(drawn->rect.y, -10);
    EXPECT_EQ(drawn->rect.width, width + 10);
    EXPECT_EQ(drawn->rect.height, height + 10);
    ASSERT_EQ(drawn->texture, overlay->fadeTexture());
    EXPECT_NEAR(drawn->texture->GetPixel(0, 0).a, 7.0f / 15, 1.0f / 255);
    EXPECT_EQ(platform::Gui::depth(), 0) << "the overlay's depth leaks into later GUI calls";

    harness.RunFrames(7);
    EXPECT_TRUE(finished.empty());
    harness.RunFrames(1);
    EXPECT_EQ(overlay->currentColor(), Color::Black());
    EXPECT_EQ(finished, std::vector<std::string>{"black"});
    EXPECT_EQ(finishedInStep, std::vector<bool>{false}) << "completion must run in the GUI pass, not in a step";

    harness.RunFrames(10);
    EXPECT_EQ(finished.size(), 1u);
    ASSERT_TRUE(overlay);
    EXPECT_EQ(overlay->currentColor(), Color::Black());
    EXPECT_NE(OverlayDrawn(), nullptr) << "a finished fade to black keeps covering the screen";
}

TEST_F(Fade, FadeInFromBlackEndsTransparentAndTakesTheOverlayAway) {
    PlimCameraFade::StartAlphaFade(Color::Black(), true, 0.2f, 2, Note("clear"));
    EXPECT_EQ(overlay->currentColor(), Color::Black());
    harness.RunFrames(6);
    EXPECT_EQ(finished, std::vector<std::string>{"clear"});
    EXPECT_FALSE(overlay) << "a fade that ends at transparent black destroys its object";
    EXPECT_EQ(OverlayDrawn(), nullptr);

    // The next step's read of the instance makes a fresh transparent one.
    harness.RunFrames(1);
    ASSERT_NE(platform::Scene::Find("CameraFade"), nullptr);
    EXPECT_EQ(PlimCameraFade::instance->currentColor(), Color(0, 0, 0, 0));
}

TEST_F(Fade, ANewFadeStartedWithoutActionKeepsTheStoredOne) {
    PlimCameraFade::StartAlphaFade(Color::Black(), false, 10.0f, 0, Note("first"));
    PlimCameraFade::StartAlphaFade(Color(1, 0, 0, 1), false, 0.1f);
    harness.RunFrames(4);
    EXPECT_EQ(overlay->currentColor(), Color(1, 0, 0, 1));
    EXPECT_EQ(finished, std::vector<std::string>{"first"});
}

TEST_F(Fade, WithoutDurationTheColourAndActionComeAtOnce) {
    struct Case {
        bool fadeIn;
        float duration;
        bool overlayStays;
        Color shown;
    };
    const Color red{1, 0, 0, 1};
    for (const Case& c : {Case{false, 0, true, red}, Case{false, -1, true, red}, Case{true, 0, false, Color(0, 0, 0, 0)}}) {
        SCOPED_TRACE(testing::Message() << "fadeIn " << c.fadeIn << " duration " << c.duration);
        finished.clear();
        platform::Ref<PlimCameraFade> before = PlimCameraFade::instance.get();
        PlimCameraFade::StartAlphaFade(red, c.fadeIn, c.duration, 0, Note("now"));
        EXPECT_EQ(finished, std::vector<std::string>{"now"}) << "the action runs inside the call";
        EXPECT_EQ(before->currentColor(), c.shown);
        harness.RunFrames(5);
        EXPECT_EQ(finished.size(), 1u);
        EXPECT_EQ(static_cast<bool>(before), c.overlayStays);
        EXPECT_EQ(PlimCameraFade::instance->currentColor(), c.shown) << "the colour holds until the next fade";
        PlimCameraFade::StartAlphaFade(Color::Black(), true, 0);  // clean slate for the next case
        harness.RunFrames(1);
    }
}

TEST_F(Fade, AnActionThatStartsTheNextFadeKeepsIt) {
    // A screen switch: out to black, and the completion fades back in with a completion of its own.
    PlimCameraFade::StartAlphaFade(Color::Black(), false, 0.2f, 0, platform::BoundAction([this] {
        finished.push_back("black");
        PlimCameraFade::StartAlphaFade(Color::Black(), true, 0.2f, 0, Note("back"));
    }));
    harness.RunFrames(20);
    EXPECT_EQ(finished, (std::vector<std::string>{"black", "back"}));
    harness.RunFrames(20);
    EXPECT_EQ(finished.size(), 2u) << "the second completion ran again";

    // The other way round: a fade-in whose completion fades out to black must not lose its overlay.
    finished.clear();
    PlimCameraFade::StartAlphaFade(Color::Black(), true, 0.2f, 0, platform::BoundAction([this] {
        finished.push_back("clear");
        PlimCameraFade::StartAlphaFade(Color::Black(), false, 0.2f, 0, Note("black again"));
    }));
    harness.RunFrames(20);
    EXPECT_EQ(finished, (std::vector<std::string>{"clear", "black again"}));
    EXPECT_EQ(PlimCameraFade::instance->currentColor(), Color::Black());
}

TEST_F(Fade, WhilePausedEachPassAdvancesOneStepsWorth) {
    platform::Time::SetTimeScale(0);
    PlimCameraFade::StartAlphaFade(Color::Black(), false, 0.5f);
    harness.RunFrames(10);
    EXPECT_NEAR(overlay->currentColor().a, 10 * 2.0f / 60, 1e-4f);
}

TEST_F(Fade, AZeroFadeInThenANewFadeLandsOnALiveOverlay) {
    // The destroyed overlay still answers until the frame ends; the new fade must not go with it.
    PlimCameraFade::StartAlphaFade(Color::Black(), true, 0);
    PlimCameraFade::StartAlphaFade(Color::Black(), false, 0.2f, 0, Note("black"));
    harness.RunFrames(10);
    EXPECT_EQ(finished, std::vector<std::string>{"black"});
    ASSERT_TRUE(PlimCameraFade::instance.get());
    EXPECT_EQ(PlimCameraFade::instance->currentColor(), Color::Black());
}

}  // namespace
}  // namespace arvex::test
