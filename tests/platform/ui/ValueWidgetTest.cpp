/*
 * Drives sliders and toggles through their setters and checks what they store, what they show and
 * when they announce a change. Each test binds onValueChanged to a lambda that appends to a list,
 * so silence can be checked as well as events; the fill test looks at geometry instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "UiFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace arvex::test {
namespace {

using platform::Slider;
using platform::Toggle;

class ValueWidgetTest : public UiTest {
protected:
    // The callback is bound after the limits and rounding are set, and the list is cleared last,
    // so a test counts only the events it causes itself.
    Slider* MakeSlider(float min, float max, bool whole) {
        Slider* slider = Widget<Slider>("Slider", {0, 0}, {200, 20});
        slider->SetRangeWithoutNotify(min, max);
        slider->SetWholeNumbers(whole);
        slider->onValueChanged = platform::BoundCall<void(float)>([this](float v) { sent.push_back(v); });
        sent.clear();
        return slider;
    }
    std::vector<float> sent;
};

TEST_F(ValueWidgetTest, SliderValuesAreClampedRoundedAndAnnouncedOnlyWhenTheyChange) {
    Slider* slider = MakeSlider(0, 4, true);
    struct Step {
        float set;
        float stored;
        bool announced;
    };
    // The rows run in order on one slider, so each starts from the value the row before left: 9 is
    // held to 4, then -1 to 0. For NaN the expected 0 is both the value already held and the lower
    // limit.
    const Step steps[] = {
        {2, 2, true},        // a real change
        {2, 2, false},       // the same value again: no event (a screen writing it back ends there)
        {2.4f, 2, false},    // rounds to what it holds
        {2.6f, 3, true},     {9, 4, true},   {-1, 0, true},
        {std::numeric_limits<float>::quiet_NaN(), 0, false},
    };
    for (const Step& step : steps) {
        const std::size_t before = sent.size();
        slider->SetValue(step.set);
        EXPECT_EQ(slider->value(), step.stored) << "set " << step.set;
        EXPECT_EQ(sent.size() - before, step.announced ? 1u : 0u) << "set " << step.set;
        // The size check keeps back() off an empty list when an expected event failed to arrive.
        if (step.announced && sent.size() > before) {
            EXPECT_EQ(sent.back(), step.stored);
        }
    }
}

TEST_F(ValueWidgetTest, SilentSettersAndLimitsThatMoveTheValue) {
    Slider* slider = MakeSlider(0, 10, false);
    slider->SetValueWithoutNotify(7.5f);
    slider->SetRangeWithoutNotify(0, 5);
    EXPECT_EQ(slider->value(), 5) << "new limits hold the value";
    slider->SetValueWithoutNotify(2.5f);
    slider->SetWholeNumbersWithoutNotify(true);
    // A half rounds up here: 2.5 becomes 3, where rounding to the nearest even number would give
    // 2.
    EXPECT_EQ(slider->value(), 3);
    slider->SetWholeNumbersWithoutNotify(false);
    slider->SetValueWithoutNotify(5);
    EXPECT_TRUE(sent.empty()) << "the silent setters announce nothing";

    // The value is 5 at this point, so a maximum of 3 has to move it; the minimum of 1 set next
    // already lies below 3.
    slider->SetMaxValue(3);
    EXPECT_EQ(sent, (std::vector<float>{3})) << "a limit that moves the value announces it";
    slider->SetMinValue(1);
    EXPECT_EQ(sent.size(), 1u) << "a limit that leaves the value alone does not";

    slider->SetRangeWithoutNotify(8, 2);  // the wrong way round
    slider->SetValueWithoutNotify(0);
    // With limits 8 and 2 swapped, the allowed span is still 2 to 8, so 0 lands on 2.
    EXPECT_EQ(slider->value(), 2) << "still bounded between the two";
    slider->SetRangeWithoutNotify(2, 2);
    EXPECT_EQ(slider->normalizedValue(), 0) << "an empty range has no fraction to divide by";
}

TEST_F(ValueWidgetTest, SliderFillAndHandleFollowTheValue) {
    Slider* slider = MakeSlider(0, 10, false);
    auto* fill = Widget<platform::Image>("Fill", {0, 0}, {0, 0}, slider->gameObject())->rectTransform();
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    slider->fillRect = fill;
    slider->SetValue(2.5f);
    // The slider is 200 wide and centred at x 640, so its left edge is 540; 2.5 of 10 is a
    // quarter, which makes the fill 50 wide from that edge.
    EXPECT_FLOAT_EQ(fill->worldRect().width, 50);
    EXPECT_FLOAT_EQ(fill->worldRect().x, 540);
}

TEST_F(ValueWidgetTest, ToggleAnnouncesRealChangesAndShowsItsCheckMark) {
    Toggle* toggle = Widget<Toggle>("Toggle", {0, 0}, {20, 20});
    auto* check = Widget<platform::Image>("Check", {0, 0}, {20, 20}, toggle->gameObject());
    toggle->graphic = check;
    // Hides the fixture's list of floats, since a toggle sends flags.
    std::vector<bool> sent;
    toggle->onValueChanged = platform::BoundCall<void(bool)>([&sent](bool on) { sent.push_back(on); });

    toggle->SetIsOn(true);
    EXPECT_TRUE(sent.empty()) << "already on";
    toggle->SetIsOn(false);
    EXPECT_FALSE(check->enabled);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled);
    toggle->OnPointerClick();
    // One false comes from SetIsOn(false), the other from the click that turns the toggle off
    // again; the silent change to true between them left no entry.
    EXPECT_EQ(sent, (std::vector<bool>{false, false}));
}

}  // namespace
}  // namespace arvex::test
