/*
 * Runs an immediate-mode overlay for two frames and checks the commands it records: the texture
 * chosen, the summed group offsets and a clean group stack at the start of a pass. The overlay
 * owns both the texture and the style pointing to it, so the recorded texture pointer stays good
 * while the component lives.
 */
#include <gtest/gtest.h>

#include "../EngineFixture.h"
#include "platform/Gui.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/Texture.h"

namespace arvex::test {
namespace {

using platform::Gui;
using platform::GuiCommand;

// A fade-like overlay whose one pixel changes colour each pass, drawn through its style's
// background, plus a debug panel with nested groups that forgets to close its outer group.
class Overlay : public platform::Component {
public:
    platform::Texture pixel{1, 1};
    platform::GuiStyle style;
    float alpha = 0;

protected:
    void Awake() override { style.normalBackground = &pixel; }
    void OnGUI() override {
        alpha += 0.25f;
        pixel.SetPixel(0, 0, {0, 0, 0, alpha});
        pixel.Apply();
        Gui::SetDepth(-1000);
        Gui::Label({-10, -10, 1290, 730}, nullptr, style);
        Gui::BeginGroup({100, 50, 300, 300});
        Gui::BeginGroup({10, 20, 100, 100});
        // Group origins add up: x is 100 + 10 + 1 = 111 and y is 50 + 20 + 2 = 72. Had the outer
        // group leaked into the second pass, x would be 211 there.
        Gui::Label({1, 2, 50, 20}, "nested");
        Gui::EndGroup();
    }
};

TEST(GuiRecord, StyleBackgroundsNestedGroupsAndAFreshStartEachPass) {
    platform::Engine::Reset();
    auto* overlay = platform::Scene::CreateObject("CameraFade")->AddComponent<Overlay>();
    std::uint64_t lastRevision = 0;
    for (int frame = 0; frame < 2; ++frame) {
        platform::Engine::RunFrame(platform::Time::fixedDeltaTime());
        const auto& commands = Gui::Commands();
        ASSERT_EQ(commands.size(), 2u);
        EXPECT_EQ(commands[0].kind, GuiCommand::Kind::TextureLabel);
        EXPECT_EQ(commands[0].texture, &overlay->pixel) << "no texture given: the style's background";
        EXPECT_GT(overlay->pixel.revision(), lastRevision) << "the colour change is uploaded again";
        lastRevision = overlay->pixel.revision();
        EXPECT_EQ(commands[1].rect.x, 111) << "frame " << frame << ": both groups apply, the unclosed one is gone next pass";
        EXPECT_EQ(commands[1].rect.y, 72);
    }
    // Two passes of 0.25 make 0.5. The tolerance of one step in 255 allows for a channel kept as a
    // byte.
    EXPECT_NEAR(overlay->pixel.GetPixel(0, 0).a, 0.5f, 1.0f / 255);

    platform::Log::Capture log;
    // The last pass left one group open, so a single end might still find a match; of two, at
    // least one has nothing to close.
    Gui::EndGroup();
    Gui::EndGroup();
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "Gui::EndGroup without a group")) << "more ends than groups";
    platform::Engine::Reset();
}

}  // namespace
}  // namespace arvex::test
