/*
 * Checks how rectangles are worked out from anchors, pivot, position and size, and how screen
 * pixels turn into canvas pixels. Coordinates start at the lower-left corner with y pointing up. A
 * widget's own setters place it and its children at once, while a new parent or a new canvas size
 * takes effect in the next frame, so those tests call Frame() before they look. The scaler's
 * arithmetic is tested apart from any canvas.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/ui/CanvasScaler.h"

namespace arvex::test {
namespace {

using platform::CanvasScaler;
using platform::RectTransform;
using platform::UiRect;

void ExpectRect(const UiRect& actual, const UiRect& expected, const std::string& label) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << label;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << label;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << label;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << label;
}

struct LayoutCase {
    const char* label;
    // Anchors and pivot are fractions, of the parent's rectangle and of the widget's own. Position
    // and sizeDelta are in canvas pixels, and sizeDelta is added to the span between the anchors,
    // so it is the whole size when the anchors coincide and an inset when it is negative.
    glm::vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    UiRect expected;  // canvas pixels of a 640 x 360 canvas
};

// A 1280 x 720 screen scaled to a 640 x 360 reference: every rectangle is in canvas pixels.
TEST_F(UiTest, RectanglesFollowAnchorsPivotAndSizeInAScaledCanvas) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->scaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {640, 360};
    // Both axes give the same ratio, 1280 / 640 = 720 / 360 = 2, so the result does not depend on
    // how width and height are weighed.
    ASSERT_FLOAT_EQ(canvas->scaleFactor(), 2);
    ASSERT_EQ(canvas->size(), glm::vec2(640, 360));

    // In the last row the anchor is at (640, 0.8 * 360 = 288) and the pivot 40 to its left, at
    // (600, 288). A pivot of (1, 0.5) puts the whole width to the left and half the height below,
    // which gives the corner (560, 278).
    const LayoutCase cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {270, 155, 100, 50}},
        {"lower-left corner, pivot at its corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        {"upper-right corner, pivot at its corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {530, 290, 100, 50}},
        {"stretched over the canvas, inset by 10", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {10, 10, 620, 340}},
        {"stretched across the top strip", {0, 0.8f}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0}, {0, 288, 640, 72}},
        {"right edge, pivot on the right (the HUD's player 2 icons)", {1, 0.8f}, {1, 0.8f}, {1, 0.5f}, {-40, 0}, {40, 20},
         {560, 278, 40, 20}},
    };
    for (const LayoutCase& c : cases) {
        auto* rect = Widget<RectTransform>(c.label, {0, 0}, {0, 0});
        rect->SetAnchorMin(c.anchorMin);
        rect->SetAnchorMax(c.anchorMax);
        rect->SetPivot(c.pivot);
        rect->SetAnchoredPosition(c.anchoredPosition);
        rect->SetSizeDelta(c.sizeDelta);
        ExpectRect(rect->worldRect(), c.expected, c.label);
        // For the upper-right case this is (530 + 100, 290 + 50) = (630, 340), which is the canvas
        // corner (640, 360) moved by (-10, -20).
        const glm::vec2 pivotPoint = c.expected.min() + c.expected.size() * c.pivot;
        EXPECT_NEAR(rect->transform()->position().x, pivotPoint.x, 1e-3f) << c.label << ": the transform sits at the pivot";
        EXPECT_NEAR(rect->transform()->position().y, pivotPoint.y, 1e-3f) << c.label;
    }
}

TEST_F(UiTest, ChildrenFollowTheirParentsRectangleScaleAndChanges) {
    auto* panel = Widget<RectTransform>("Panel", {0, 0}, {400, 200});  // (440, 260) to (840, 460)
    // The negative size makes sense once the anchors below stretch the bar: 400 - 20 = 380 by 200
    // - 20 = 180, ten pixels in from each side.
    auto* bar = Widget<RectTransform>("Bar", {0, 0}, {-20, -20}, panel->gameObject());
    bar->SetAnchorMin({0, 0});
    bar->SetAnchorMax({1, 1});
    ExpectRect(bar->worldRect(), {450, 270, 380, 180}, "stretched in the panel");

    // The panel grows about its centred pivot at x = 640, so its left edge moves from 440 to 340
    // and the bar's from 450 to 350.
    panel->SetSizeDelta({600, 200});
    ExpectRect(bar->worldRect(), {350, 270, 580, 180}, "a parent's new size reaches the child at once");

    // Scaling halves distances from the panel's pivot (640, 360) as well as sizes: the bar becomes
    // 290 x 90 and starts at 640 - 145 = 495 and 360 - 45 = 315.
    panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(bar->worldRect(), {495, 315, 290, 90}, "scale about the pivot");
}

TEST_F(UiTest, OffsetsMoveOneCornerAndKeepTheOther) {
    auto* rect = Widget<RectTransform>("Box", {0, 0}, {0, 0});
    // An off-centre pivot makes the offsets harder to keep: moving one corner changes the size,
    // and the anchored position has to shift with it by the pivot's share or the other corner
    // would move.
    rect->SetPivot({0.25f, 0.5f});
    rect->SetOffsetMin({-100, -50});
    rect->SetOffsetMax({300, 50});
    EXPECT_EQ(rect->offsetMin(), glm::vec2(-100, -50));
    EXPECT_EQ(rect->offsetMax(), glm::vec2(300, 50));
    EXPECT_EQ(rect->sizeDelta(), glm::vec2(400, 100));
    ExpectRect(rect->worldRect(), {540, 310, 400, 100}, "corners from the centre anchor");

    // The size drops from 400 x 100 to 300 x 50, so the anchored position must go from (0, 0) to
    // (75, 25) for the upper corner to stay at (300, 50).
    rect->SetOffsetMin({0, 0});
    EXPECT_EQ(rect->offsetMax(), glm::vec2(300, 50)) << "the upper corner stays";
    ExpectRect(rect->worldRect(), {640, 360, 300, 50}, "lower corner moved");
}

TEST_F(UiTest, TheCanvasFollowsTheScreenItIsShownOn) {
    // The engine is given a pointer to this local, so SetBackend(nullptr) must run before the test
    // ends. The check in between is non-fatal and cannot skip it.
    platform::headless::HeadlessBackend small;
    small.Open({640, 480, "test"}, nullptr);
    platform::Engine::SetBackend(&small);
    auto* corner = Widget<RectTransform>("Corner", {0, 0}, {10, 10});
    corner->SetAnchorMin({1, 1});
    corner->SetAnchorMax({1, 1});
    Frame();
    ExpectRect(corner->worldRect(), {635, 475, 10, 10}, "laid out again for the new screen in the frame");
    platform::Engine::SetBackend(nullptr);
}

// Setters lay a widget out at once; a widget moved to another parent, or a canvas of another size,
// is laid out by the canvas in the next frame.
TEST_F(UiTest, TheCanvasLaysWidgetsOutAgainWhenTheTreeOrItsSizeChanges) {
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    auto* left = Widget<RectTransform>("Left", {-300, 0}, {200, 200});  // centred at (340, 360)
    auto* right = Widget<RectTransform>("Right", {300, 0}, {400, 100});  // centred at (940, 360)
    auto* dot = Widget<RectTransform>("Dot", {0, 0}, {10, 10}, left->gameObject());
    // Both anchors lie on the parent's lower-left corner and the dot has no offset, so its
    // position reads out that corner: (340 - 100, 360 - 100) = (240, 260) under Left.
    dot->SetAnchorMin({0, 0});
    dot->SetAnchorMax({0, 0});
    const auto dotAt = [&] { return glm::vec2(dot->transform()->position()); };
    Frame();
    EXPECT_EQ(dotAt(), glm::vec2(240, 260)) << "at the lower-left corner of its parent";

    // Keeps the local layout values instead of the world position, so the dot goes to Right's
    // corner at (940 - 200, 360 - 50) = (740, 310).
    dot->transform()->SetParent(right->transform(), false);
    Frame();
    EXPECT_EQ(dotAt(), glm::vec2(740, 310)) << "at the corner of its new parent";

    // Sizes stay in canvas pixels while the canvas shrinks, so Right is still 400 x 100 and its
    // corner is (620 - 200, 180 - 50) = (420, 130).
    scaler->scaleFactor = 2;  // a 640 x 360 canvas: Right is centred at (620, 180)
    Frame();
    EXPECT_EQ(dotAt(), glm::vec2(420, 130)) << "placed in the smaller canvas";
}

struct ScalerCase {
    const char* label;
    CanvasScaler::ScaleMode mode;
    CanvasScaler::ScreenMatchMode match;
    float matchWidthOrHeight;
    glm::vec2 screen;
    float dpi;
    float expected;
};

// A 960 x 1080 screen has ratios 0.5 and 1 to the reference, so matching half way gives sqrt(0.5 *
// 1), about 0.707. At 960 x 2160 the ratios are 0.5 and 2, which expand and shrink choose between.
// A point is 1/72 inch, so 144 dpi gives 2, and a dpi of 0 stands for unknown and uses the
// fallback.
TEST(CanvasScaler, EachModeGivesTheScreenPixelsPerCanvasPixel) {
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    // Reference 1920 x 1080; constant pixel size 1.5; physical size in points, fallback 96 dpi.
    const ScalerCase cases[] = {
        {"constant pixel size", Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, {1280, 720}, 0, 1.5f},
        {"width matched", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {960, 1080}, 0, 0.5f},
        {"height matched", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, {960, 1080}, 0, 1},
        {"half way: the geometric mean", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, {960, 1080}, 0, std::sqrt(0.5f)},
        {"match beyond 1 counts as 1", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 3, {960, 1080}, 0, 1},
        {"expand takes the smaller ratio", Mode::ScaleWithScreenSize, Match::Expand, 0, {960, 2160}, 0, 0.5f},
        {"shrink takes the larger ratio", Mode::ScaleWithScreenSize, Match::Shrink, 0, {960, 2160}, 0, 2},
        {"physical size at the screen's dpi", Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, {1280, 720}, 144, 2},
        {"physical size at the fallback dpi", Mode::ConstantPhysicalSize, Match::MatchWidthOrHeight, 0, {1280, 720}, 0, 96.0f / 72},
        {"a zero-sized screen falls back to 1", Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0, {0, 0}, 0, 1},
    };
    for (const ScalerCase& c : cases) {
        CanvasScaler scaler;
        scaler.scaleMode = c.mode;
        // Set for all the rows, though the constant pixel size row alone expects 1.5; the other
        // modes must ignore it.
        scaler.scaleFactor = 1.5f;
        scaler.screenMatchMode = c.match;
        scaler.matchWidthOrHeight = c.matchWidthOrHeight;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.screen, c.dpi), c.expected, 1e-5f) << c.label;
    }
    CanvasScaler centimetres;
    centimetres.scaleMode = Mode::ConstantPhysicalSize;
    centimetres.physicalUnit = CanvasScaler::Unit::Centimeters;
    EXPECT_NEAR(centimetres.ScaleFactorFor({1280, 720}, 254), 100, 1e-3f) << "254 dpi is 100 pixels a centimetre";
}

}  // namespace
}  // namespace arvex::test
