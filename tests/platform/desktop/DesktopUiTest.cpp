#include <gtest/gtest.h>

#include <memory>

#include "DesktopFixture.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace arvex::platform::desktop {
namespace {

// A canvas on the 1280 x 720 window, drawn by the real frame loop.
class DesktopBackendUiTest : public DesktopEngineTest {
protected:
    void SetUp() override {
        DesktopEngineTest::SetUp();
        if (IsSkipped()) return;
        canvas_ = Scene::CreateObject("Canvas");
        canvas_->AddComponent<Canvas>();
    }
    // A widget centred on the canvas at `position` (canvas pixels from the centre, y up).
    template <class T>
    T* Widget(glm::vec2 position, glm::vec2 size) {
        SceneObject* object = Scene::CreateObject("widget", &canvas_->transform());
        auto* rect = object->AddComponent<RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
        return object->AddComponent<T>();
    }

    // Pixels close to `rgb` inside [x0, x1) x [y0, y1) (screenshot rows from the top).
    static int CountNear(const Image& image, const unsigned char (&rgb)[3], int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const unsigned char* p = image.At(x, y);
                if (std::abs(p[0] - rgb[0]) < 40 && std::abs(p[1] - rgb[1]) < 40 && std::abs(p[2] - rgb[2]) < 40) ++count;
            }
        return count;
    }

    static std::shared_ptr<Texture> SolidTexture(int width, int height, Color color) {
        auto texture = std::make_shared<Texture>(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) texture->SetPixel(x, y, color);
        return texture;
    }

    SceneObject* canvas_ = nullptr;
    Log::Capture log_;  // from before the window opens, when the UI fonts are looked up
};

TEST_F(DesktopBackendUiTest, FilledImagesCoverTheirShareOfTheRectangle) {
    // Left of centre: a plain red bar half full from the left, 200 x 100 px.
    auto* bar = Widget<platform::Image>({-300, 0}, {200, 100});
    bar->color = {1, 0, 0, 1};
    bar->type = platform::Image::Type::Filled;
    bar->fillMethod = platform::Image::FillMethod::Horizontal;
    bar->SetFillAmount(0.5f);
    // Right of centre: a green sprite, half a turn of a radial fill, 200 x 200 px.
    auto* dial = Widget<platform::Image>({300, 0}, {200, 200});
    dial->sprite = Sprite::Create(SolidTexture(4, 4, {0, 1, 0, 1}));
    dial->type = platform::Image::Type::Filled;
    dial->fillMethod = platform::Image::FillMethod::Radial360;
    dial->SetFillAmount(0.5f);

    // Above the centre: a raw blue picture stretched over 100 x 100 px.
    Widget<RawImage>({0, 200}, {100, 100})->texture = SolidTexture(2, 2, {0, 0, 1, 1});

    const Image image = Frames(2);
    ASSERT_EQ(image.width, 1280);
    const unsigned char blue[3] = {0, 0, 255};
    EXPECT_NEAR(CountNear(image, blue, 590, 110, 690, 210), 100 * 100, 200) << "the raw image fills its rectangle";
    EXPECT_NEAR(CountNear(image, blue, 0, 0, 1280, 720), 100 * 100, 200);
    const unsigned char red[3] = {255, 0, 0};
    const unsigned char green[3] = {0, 255, 0};
    // The bar spans x 240..440 and rows 310..410; its left half is red, the right half is not.
    EXPECT_NEAR(CountNear(image, red, 240, 310, 340, 410), 100 * 100, 300);
    EXPECT_EQ(CountNear(image, red, 342, 300, 460, 420), 0);
    EXPECT_EQ(CountNear(image, red, 0, 0, 1280, 300), 0) << "nothing drawn outside the rectangle";
    // The dial spans x 840..1040, rows 260..460; half a turn clockwise from the bottom is its left half.
    EXPECT_NEAR(CountNear(image, green, 840, 260, 1040, 460), 200 * 100, 600);
    EXPECT_EQ(CountNear(image, green, 945, 260, 1040, 460), 0);

    bar->SetFillAmount(0);
    EXPECT_EQ(CountNear(Frames(1), red, 0, 0, 1280, 720), 0) << "an empty bar shows nothing";
}

TEST_F(DesktopBackendUiTest, TextsAreDrawnInsideTheirRectangleAndScreenTextsAtTheirOffset) {
    auto* label = Widget<platform::Text>({0, 0}, {400, 60});
    label->text = "ROUND 1";
    label->fontSize = 40;
    label->color = {1, 1, 0, 1};
    label->alignment = TextAnchor::MiddleCenter;
    // Words wrap inside a narrow box, 160 px wide at x 1000..1160, centred on row 360.
    auto* wrapped = Widget<platform::Text>({440, 0}, {160, 40});
    wrapped->text = "PERFECT DOUBLE KNOCK OUT";
    wrapped->fontSize = 24;
    wrapped->color = {1, 0, 1, 1};
    wrapped->alignment = TextAnchor::MiddleCenter;
    SceneObject* debug = Scene::CreateObject("Debugger1");
    auto* screenText = debug->AddComponent<ScreenText>();
    screenText->text = "<color=#00ffff>Idle</color> <b>frame</b> 3";
    screenText->richText = true;
    screenText->pixelOffset = {10, 570};  // 150 px below the top
    // Player two's panel hangs from the upper right, its lines ending at the offset.
    auto* rightText = Scene::CreateObject("Debugger2")->AddComponent<ScreenText>();
    rightText->text = "Stunned";
    rightText->color = {0, 1, 0, 1};
    rightText->outline = {1, 0, 0, 1};
    rightText->pixelOffset = {1270, 570};
    rightText->anchor = TextAnchor::UpperRight;
    rightText->alignment = TextAlignment::Right;

    const Image image = Frames(2);
    ASSERT_EQ(image.width, 1280);
    EXPECT_FALSE(log_.Contains(LogLevel::Warning, "UI font")) << "the system's face, found through fontconfig";
    const unsigned char yellow[3] = {255, 255, 0};
    const unsigned char cyan[3] = {0, 255, 255};
    EXPECT_GT(CountNear(image, yellow, 440, 330, 840, 390), 200) << "the label, centred on the screen";
    EXPECT_EQ(CountNear(image, yellow, 0, 0, 1280, 320), 0);
    const unsigned char magenta[3] = {255, 0, 255};
    EXPECT_EQ(CountNear(image, magenta, 880, 0, 1000, 720) + CountNear(image, magenta, 1160, 0, 1280, 720), 0)
        << "wrapped lines keep inside the box's width";
    int firstRow = image.height, lastRow = -1;
    for (int y = 0; y < image.height; ++y) {
        if (CountNear(image, magenta, 1000, y, 1160, y + 1) == 0) continue;
        firstRow = std::min(firstRow, y);
        lastRow = std::max(lastRow, y);
    }
    EXPECT_GT(lastRow - firstRow, 2 * 24) << "three lines, overflowing the 40 px box about its middle";
    EXPECT_NEAR((firstRow + lastRow) / 2.0, 360, 12);
    EXPECT_GT(CountNear(image, cyan, 10, 150, 60, 172), 20) << "the coloured word, under its offset";
    EXPECT_EQ(CountNear(image, cyan, 0, 0, 1280, 145), 0);
    const unsigned char green[3] = {0, 255, 0};
    EXPECT_GT(CountNear(image, green, 1180, 150, 1270, 172), 20) << "right-anchored, left of its offset";
    EXPECT_EQ(CountNear(image, green, 1271, 0, 1280, 720) + CountNear(image, green, 0, 0, 1100, 720), 0);
    const unsigned char red[3] = {255, 0, 0};
    EXPECT_GT(CountNear(image, red, 1178, 148, 1272, 174), 20) << "its outline, round the glyphs";
    EXPECT_EQ(CountNear(image, red, 0, 0, 1100, 720), 0);
}

}  // namespace
}  // namespace arvex::platform::desktop
