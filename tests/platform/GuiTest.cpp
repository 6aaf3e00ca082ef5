/*
 * Checks that what components draw in OnGUI ends up in a record of commands, with group offsets
 * applied and a depth on each. Frame() runs one pass without a window, and the tests then read the
 * record in call order or in drawing order. The record covers the latest frame only and points at
 * textures owned by the components, so it is read while they still exist. The last test covers
 * texture pixels without an engine.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "EngineFixture.h"
#include "platform/Gui.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Texture.h"

namespace arvex::test {
namespace {

using platform::Gui;
using platform::GuiCommand;

// Its object is made first, so it draws first, but at depth -1000. The drawing order must
// therefore move it to the end.
class Overlay : public platform::Component {
public:
    platform::Texture pixel{1, 1};
    int passes = 0;

protected:
    void OnGUI() override {
        ++passes;
        Gui::SetDepth(-1000);
        Gui::Label({-10, -10, 1290, 730}, &pixel);
    }
};

// Sets no depth, which shows that the -1000 of the component before it does not carry over.
// Rectangles are relative to the group: the label at (10, 20) in a group at (100, 50) is recorded
// at (110, 70).
class Panel : public platform::Component {
protected:
    void OnGUI() override {
        Gui::BeginGroup({100, 50, 200, 200});
        Gui::Box({0, 0, 200, 200}, "Player 1");
        Gui::Label({10, 20, 180, 20}, "Idle");
        Gui::EndGroup();
    }
};

// A fade-like overlay whose one pixel changes colour each pass, drawn through its style's
// background, plus a debug panel with nested groups that forgets to close its outer group.
class StyledOverlay : public platform::Component {
public:
    platform::Texture pixel{1, 1};
    platform::GuiStyle style;
    float alpha = 0;

protected:
    // The style only points at the texture, so the two are kept as members of the same component
    // and live equally long.
    void Awake() override { style.normalBackground = &pixel; }
    void OnGUI() override {
        alpha += 0.25f;
        pixel.SetPixel(0, 0, {0, 0, 0, alpha});
        pixel.Apply();
        Gui::SetDepth(-1000);
        Gui::Label({-10, -10, 1290, 730}, nullptr, style);
        Gui::BeginGroup({100, 50, 300, 300});
        Gui::BeginGroup({10, 20, 100, 100});
        Gui::Label({1, 2, 50, 20}, "nested");
        Gui::EndGroup();
    }
};

class GuiTest : public EngineTest {};

TEST_F(GuiTest, HeadlessFramesRecordOnePassEachInDrawingOrder) {
    auto* overlay = platform::Scene::CreateObject("CameraFade")->AddComponent<Overlay>();
    platform::Scene::CreateObject("Debug")->AddComponent<Panel>();
    platform::Time::SetTimeScale(0);  // the GUI pass runs while paused too
    Frame(3);
    EXPECT_EQ(overlay->passes, 3);
    ASSERT_EQ(Gui::Commands().size(), 3u) << "the record holds this frame only";

    const auto order = Gui::DrawOrder();
    EXPECT_EQ(order[0].kind, GuiCommand::Kind::Box);
    EXPECT_EQ(order[0].depth, 0) << "each component draws from depth 0";
    EXPECT_EQ(order[1].text, "Idle");
    EXPECT_EQ(order[1].rect.x, 110);
    EXPECT_EQ(order[1].rect.y, 70);
    EXPECT_EQ(order[2].kind, GuiCommand::Kind::TextureLabel) << "the lowest depth is drawn last, on top";
    EXPECT_EQ(order[2].texture, &overlay->pixel);
}

TEST_F(GuiTest, StyleBackgroundsNestedGroupsAndAFreshStartEachPass) {
    auto* overlay = platform::Scene::CreateObject("CameraFade")->AddComponent<StyledOverlay>();
    std::uint64_t lastRevision = 0;
    for (int frame = 0; frame < 2; ++frame) {
        Frame();
        const auto& commands = Gui::Commands();
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_EQ(commands[0].kind, GuiCommand::Kind::TextureLabel);
        EXPECT_EQ(commands[0].texture, &overlay->pixel) << "no texture given: the style's background";
        EXPECT_GT(overlay->pixel.revision(), lastRevision) << "the colour change is uploaded again";
        lastRevision = overlay->pixel.revision();
        // The sums are 100 + 10 + 1 = 111 and 50 + 20 + 2 = 72. Had the open group of the first
        // pass carried over, the second pass would give x = 211.
        EXPECT_EQ(commands[1].rect.x, 111) << "frame " << frame << ": both groups apply, the unclosed one is gone next pass";
        EXPECT_EQ(commands[1].rect.y, 72);
    }
    // Two passes add 0.25 each; the tolerance allows for the rounding of a stored channel.
    EXPECT_NEAR(overlay->pixel.GetPixel(0, 0).a, 0.5f, 1.0f / 255);

    platform::Log::Capture log;
    // A pass leaves at most one group open, so two ends are at least one too many, which must only
    // warn.
    Gui::EndGroup();
    Gui::EndGroup();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Gui::EndGroup without a group")) << "more ends than groups";
}

TEST(Texture, PixelsQuantiseAndIgnoreOutOfRange) {
    platform::Texture texture(2, 1);
    const auto revision = texture.revision();
    // Alpha 2 is clamped to 1. The write at (5, 5) lies outside the 2 x 1 texture and is ignored,
    // and a read outside gives the same clear colour as a pixel never written.
    texture.SetPixel(1, 0, {1, 0.5f, 0, 2});
    texture.SetPixel(5, 5, platform::Color::White());
    texture.Apply();
    EXPECT_GT(texture.revision(), revision);
    EXPECT_NEAR(texture.GetPixel(1, 0).g, 0.5f, 1.0f / 255);
    EXPECT_EQ(texture.GetPixel(1, 0).a, 1.0f);
    EXPECT_EQ(texture.GetPixel(0, 0), platform::Color::Clear());
    EXPECT_EQ(texture.GetPixel(-1, 0), platform::Color::Clear());
}

}  // namespace
}  // namespace arvex::test
