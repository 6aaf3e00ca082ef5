/*
 * Sets named flags on a WidgetAnimator and checks which state they select and how the widget's
 * look moves toward it. The first state in the list whose flags hold supplies the alpha, scale and
 * offset; with no match the plain look is the goal. Results are read from the canvas draw list,
 * the transform and the laid-out rect after stepping frames.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/WidgetAnimator.h"

namespace arvex::test {
namespace {

using platform::WidgetAnimator;

// A cursor: hidden fades it out; selected grows it and lifts it 10 px.
class WidgetAnimatorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        cursor = Widget<platform::Image>("Cursor", {0, 0}, {50, 50});
        animator = cursor->gameObject()->AddComponent<WidgetAnimator>();
        // Tying the duration to the fixed step lets the tests count in frames: Frame(2) is half a
        // transition and Frame(4) a whole one.
        animator->transitionDuration = 4 * platform::Time::fixedDeltaTime();  // four frames
        platform::WidgetAnimatorState hidden{"Hidden", {{"IsHidden", true}}, {}};
        hidden.look.alpha = 0;
        platform::WidgetAnimatorState selected{"Selected", {{"IsSelected", true}}, {}};
        selected.look.scale = {1.2f, 1.2f};
        selected.look.offset = {0, 10};
        // The order is the priority, so Hidden has to stay ahead of Selected.
        animator->states = {hidden, selected};
    }
    // The cursor is the one graphic on this canvas, so it is item 0, and it must stay in the list
    // even at alpha 0.
    float DrawnAlpha() { return canvas->BuildDrawList().items.at(0).color.a; }

    platform::Image* cursor = nullptr;
    WidgetAnimator* animator = nullptr;
};

TEST_F(WidgetAnimatorTest, FlagsPickTheFirstMatchingStateAndTheLookTweensOverRealTime) {
    animator->SetBool("IsHidden", true);
    Frame();
    EXPECT_EQ(animator->currentState(), "Hidden");
    EXPECT_EQ(DrawnAlpha(), 0) << "the first look is taken at once";

    animator->SetBool("IsHidden", false);
    animator->SetBool("IsSelected", true);
    platform::Time::SetTimeScale(0);  // menus animate while paused
    Frame(2);
    EXPECT_EQ(animator->currentState(), "Selected");
    // Two of four frames are done: alpha is half way from 0 to 1, and scale half way from 1 to
    // 1.2.
    EXPECT_NEAR(DrawnAlpha(), 0.5f, 1e-4f);
    EXPECT_NEAR(cursor->transform()->localScale().x, 1.1f, 1e-4f);
    Frame(2);
    EXPECT_NEAR(DrawnAlpha(), 1, 1e-4f);
    // The screen's middle is at y 360, and the offset adds 10; the width below is 50 * 1.2 = 60.
    EXPECT_NEAR(cursor->rectTransform()->worldRect().center().y, 370, 1e-3f) << "offset from the laid-out place";
    EXPECT_NEAR(cursor->rectTransform()->worldRect().width, 60, 1e-3f);

    animator->SetBool("IsHidden", true);
    Frame(4);
    EXPECT_EQ(animator->currentState(), "Hidden") << "the earlier state wins when both hold";
    EXPECT_NEAR(cursor->transform()->localScale().x, 1, 1e-4f);
    EXPECT_NEAR(cursor->rectTransform()->worldRect().center().y, 360, 1e-3f);
}

TEST_F(WidgetAnimatorTest, ADisabledAnimatorKeepsItsFlagsAndHoldsItsLook) {
    animator->SetBool("IsHidden", true);
    Frame();
    animator->SetBool("IsHidden", false);
    Frame(2);  // half way back to the plain look
    animator->enabled = false;
    // Five frames exceed the whole transition, so an animator still running would have reached
    // alpha 1.
    Frame(5);
    EXPECT_FALSE(animator->GetBool("IsHidden"));
    EXPECT_FALSE(animator->GetBool("NeverSet"));
    EXPECT_NEAR(DrawnAlpha(), 0.5f, 1e-4f) << "stopped where it was";
    animator->enabled = true;
    // Two frames were left when it stopped, and they are enough: the transition resumes instead of
    // starting over.
    Frame(2);
    EXPECT_NEAR(DrawnAlpha(), 1, 1e-4f) << "and goes on from there";
}

}  // namespace
}  // namespace arvex::test
