/*
 * Builds small widget trees in code and checks the flat list of draw items that the canvas makes
 * from them, along with the texture and sprite loading behind pictures. The base fixture supplies
 * the canvas, its object and the event system that holds the selection. BuildDrawList walks the
 * tree as it stands, so a change to a widget shows in the next list without a frame in between.
 * Items are checked by index, which makes the order in which siblings are created part of the
 * expectations, and the count is asserted first so that no index runs past the end.
 */
#include <gtest/gtest.h>

#include "../ScopedAssetRoot.h"
#include "UiFixture.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiAssets.h"
#include "support/Fixtures.h"

namespace arvex::test {
namespace {

using platform::Color;
using platform::Image;
using platform::UiDrawItem;

class DrawListTest : public UiTest {
protected:
    ScopedAssetRoot assetRoot_{FixturesDir() / "platform" / "ui"};
};

TEST_F(DrawListTest, WidgetsAreListedBackToFrontWithTheLookOfEverythingAboveThem) {
    auto* rootGroup = platform::Scene::CreateObject("CanvasGroup")->AddComponent<platform::CanvasGroup>();
    // Puts the canvas itself beneath a group, so alpha has to be inherited from above the canvas
    // too. The bar sits under both groups and gets 0.5 * 0.5 = 0.25, while the name, outside the
    // panel, gets 0.5.
    canvasObject->transform().SetParent(&rootGroup->gameObject()->transform(), false);
    rootGroup->alpha = 0.5f;

    platform::SceneObject* panel = platform::Scene::CreateObject("Panel", &canvasObject->transform());
    panel->AddComponent<platform::CanvasGroup>()->alpha = 0.5f;
    // Positions count from the centre of the 1280 x 720 canvas. The offset (0, 100) puts the bar's
    // centre at (640, 460), and half of 300 x 20 taken off gives the corner (490, 450).
    auto* bar = Widget<Image>("LifeBar", {0, 100}, {300, 20}, panel);
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->SetFillAmount(1.7f);
    bar->color = {1, 0, 0, 1};
    auto* name = Widget<platform::Text>("Name", {0, 0}, {200, 40});
    name->text = "Arvex";
    name->fontSize = 24;
    auto* hidden = Widget<Image>("Hidden", {0, 0}, {10, 10});
    hidden->gameObject()->SetActive(false);
    auto* off = Widget<Image>("Off", {0, 0}, {10, 10});
    off->enabled = false;
    auto* button = Widget<Image>("Button", {0, -100}, {100, 40});
    // The image's own colour is left alone, so the item shows the button's disabled tint, with its
    // alpha halved by the outer group.
    button->gameObject()->AddComponent<platform::Button>()->interactable = false;
    auto* picture = Widget<platform::RawImage>("Picture", {0, 0}, {64, 64});
    picture->texture = platform::UiAssets::LoadTexture("pictures/icon.png");

    const platform::UiDrawList list = canvas->BuildDrawList();
    EXPECT_EQ(list.scaleFactor, 1);
    EXPECT_EQ(list.size, glm::vec2(1280, 720));
    ASSERT_EQ(list.items.size(), 4u) << "inactive objects and disabled graphics are not drawn";

    const UiDrawItem& drawnBar = list.items[0];
    EXPECT_EQ(drawnBar.kind, UiDrawItem::Kind::Image);
    EXPECT_EQ(drawnBar.rect, (platform::UiRect{490, 450, 300, 20}));
    EXPECT_EQ(drawnBar.color, (Color{1, 0, 0, 0.25f})) << "both groups' alpha";
    EXPECT_EQ(drawnBar.fillAmount, 1) << "fills are clamped to [0, 1]";
    EXPECT_EQ(drawnBar.fillMethod, Image::FillMethod::Horizontal);
    EXPECT_EQ(drawnBar.sprite, nullptr);

    EXPECT_EQ(list.items[1].kind, UiDrawItem::Kind::Text);
    EXPECT_EQ(list.items[1].text, "Arvex");
    EXPECT_EQ(list.items[1].fontSize, 24);
    EXPECT_EQ(list.items[1].color.a, 0.5f);

    const Color disabled = platform::SelectableColors{}.disabledColor;
    EXPECT_EQ(list.items[2].color, (Color{disabled.r, disabled.g, disabled.b, disabled.a * 0.5f})) << "the unusable button's tint";

    EXPECT_EQ(list.items[3].kind, UiDrawItem::Kind::RawImage);
    ASSERT_NE(list.items[3].texture, nullptr);
    // The item holds a plain pointer to the texture that the widget's smart pointer owns, so a
    // list must not be used after its widgets let go of their textures.
    EXPECT_EQ(list.items[3].texture, picture->texture.get());
}

// A menu's three looks of one authored button colour: the selected one is the brightest and framed,
// the disabled one the faintest, each plainly apart from the others.
TEST_F(DrawListTest, TheSelectedButtonIsFramedAndNeverLooksLikeADisabledOne) {
    const Color authored{0.2f, 0.24f, 0.36f, 0.9f};
    // Gives the three buttons the same authored colour, so any difference between their items
    // comes from the button's state.
    const auto button = [&](const char* name, float y) {
        auto* image = Widget<Image>(name, {0, y}, {380, 56});
        image->color = authored;
        return image->gameObject()->AddComponent<platform::Button>();
    };
    button("Normal", 100);
    platform::Button* selected = button("Selected", 0);
    button("Disabled", -100)->interactable = false;
    // The frame is an item of its own, listed straight after the button it surrounds. It moves the
    // disabled button from index 2 to index 3.
    events->SetSelectedGameObject(selected->gameObject());

    const platform::UiDrawList list = canvas->BuildDrawList();
    ASSERT_EQ(list.items.size(), 4u);
    const UiDrawItem& normal = list.items[0];
    const UiDrawItem& chosen = list.items[1];
    const UiDrawItem& frame = list.items[2];
    const UiDrawItem& disabled = list.items[3];
    EXPECT_EQ(frame.kind, UiDrawItem::Kind::Frame) << "only the selected one is framed";
    EXPECT_EQ(frame.rect, chosen.rect);
    // Weighs the colour sum by alpha, so a transparent button counts as faint just as a dark one
    // does. The authored colour gives (0.2 + 0.24 + 0.36) * 0.9 = 0.72.
    const auto brightness = [](const Color& c) { return (c.r + c.g + c.b) * c.a; };
    EXPECT_GT(brightness(frame.color), 2 * brightness(chosen.color)) << "the frame stands out of the button";
    EXPECT_GT(brightness(chosen.color), 1.2f * brightness(normal.color));
    EXPECT_GT(brightness(normal.color), 1.5f * brightness(disabled.color));

    // The event system's selection is not touched here; the frame must go because the selected
    // button can no longer be used.
    selected->interactable = false;
    const platform::UiDrawList again = canvas->BuildDrawList();
    EXPECT_EQ(again.items.size(), 3u) << "an unusable selection is not framed";
}

TEST_F(DrawListTest, TexturesAndSpritesLoadOnceFromPicturesUnderTheAssetRoot) {
    platform::Log::Capture log;
    auto texture = platform::UiAssets::LoadTexture("pictures/icon.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), (Color{1, 0, 0, 1})) << "rows from the top";
    // The last pixel of the lower row has a half-transparent alpha byte, 128 of 255, or about
    // 0.502.
    EXPECT_NEAR(texture->GetPixel(3, 1).a, 128 / 255.0f, 1e-6f);
    EXPECT_EQ(platform::UiAssets::LoadTexture("pictures/icon.png"), texture) << "shared";

    auto sprite = platform::UiAssets::LoadSprite("pictures/icon.png");
    ASSERT_NE(sprite, nullptr);
    // The sprite wraps the texture already loaded for this path, not a second copy of it.
    EXPECT_EQ(sprite->texture(), texture);
    auto* image = Widget<Image>("Icon", {0, 0}, {0, 0});
    // The sprite is made without a scale, so the default of 100 pixels a unit applies: 4 / 100 =
    // 0.04 wide and 2 / 100 = 0.02 high.
    image->sprite = platform::Sprite::Create(texture);
    EXPECT_FLOAT_EQ(image->preferredWidth(), 0.04f) << "4 pixels at 100 a unit";
    EXPECT_FLOAT_EQ(image->preferredHeight(), 0.02f);

    // Covers a file that is no picture, a file that is absent and a path that climbs out of the
    // asset root. All of them give null rather than throwing.
    for (const char* bad : {"pictures/not-a-picture.png", "pictures/missing.png", "../escape.png"}) {
        // Clearing makes the count below belong to this path alone. The second load still returns
        // null but adds no error, so a failure is remembered per path.
        log.Clear();
        EXPECT_EQ(platform::UiAssets::LoadTexture(bad), nullptr) << bad;
        EXPECT_EQ(platform::UiAssets::LoadTexture(bad), nullptr) << bad;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << bad << ": reported once";
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, std::string("Cannot load texture '") + bad + "'")) << bad;
    }
    EXPECT_EQ(platform::UiAssets::LoadSprite("pictures/missing.png"), nullptr);
}

}  // namespace
}  // namespace arvex::test
