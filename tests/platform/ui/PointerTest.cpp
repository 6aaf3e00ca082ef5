#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace arvex::test {
namespace {

using platform::BoundAction;
using platform::Button;
using platform::Image;

// Two buttons side by side, each an image with a button, counting its clicks.
class PointerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        left = MakeButton("Left", {-100, 0}, leftClicks);
        right = MakeButton("Right", {100, 0}, rightClicks);
    }
    Button* MakeButton(const char* name, glm::vec2 position, int& clicks) {
        Widget<Image>(name, position, {100, 50});
        auto* button = platform::Scene::Find(name)->AddComponent<Button>();
        button->onClick = BoundAction([&clicks] { ++clicks; });
        return button;
    }
    static constexpr glm::vec2 kOnLeft{540, 360}, kOnRight{740, 360}, kOnNothing{640, 600};

    Button* left = nullptr;
    Button* right = nullptr;
    int leftClicks = 0, rightClicks = 0;
};

TEST_F(PointerTest, APressSelectsAndAReleaseOverTheSameWidgetClicks) {
    struct Case {
        const char* label;
        glm::vec2 press, release;
        int leftClicks, rightClicks;
        const char* selected;  // null: nothing
    };
    const Case cases[] = {
        {"press and release on one button", kOnLeft, kOnLeft, 1, 0, "Left"},
        {"released over the other button", kOnLeft, kOnRight, 0, 0, "Left"},
        {"released over nothing", kOnRight, kOnNothing, 0, 0, "Right"},
        {"pressed on nothing, released on a button", kOnNothing, kOnRight, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        leftClicks = rightClicks = 0;
        events->SetSelectedGameObject(nullptr);
        events->Press(0, c.press);
        events->Release(0, c.release);
        EXPECT_EQ(leftClicks, c.leftClicks) << c.label;
        EXPECT_EQ(rightClicks, c.rightClicks) << c.label;
        const platform::SceneObject* selected = events->currentSelectedGameObject();
        EXPECT_EQ(selected ? selected->name : "(nothing)", c.selected ? c.selected : "(nothing)") << c.label;
    }
}

TEST_F(PointerTest, TheTopMostGraphicTakesTheHitAndUnusableWidgetsDoNothing) {
    // A later sibling over the left button covers it, even without a selectable of its own.
    Widget<Image>("Cover", {-100, 0}, {20, 20});
    events->Press(0, kOnLeft);
    events->Release(0, kOnLeft);
    EXPECT_EQ(leftClicks, 0) << "the cover took the hit";
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr);
    platform::Scene::Find("Cover")->GetComponent<Image>()->raycastTarget = false;
    events->Press(0, kOnLeft);
    events->Release(0, kOnLeft);
    EXPECT_EQ(leftClicks, 1) << "a graphic that is no raycast target lets the hit through";

    right->interactable = false;
    events->Press(0, kOnRight);
    events->Release(0, kOnRight);
    EXPECT_EQ(rightClicks, 0);
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject()) << "a press on an unusable widget keeps the selection";

    // A canvas without a graphic raycaster takes no hits.
    right->interactable = true;
    canvasObject->GetComponent<platform::GraphicRaycaster>()->enabled = false;
    events->Press(0, kOnRight);
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject());
    canvasObject->GetComponent<platform::GraphicRaycaster>()->enabled = true;

    // A widget made unusable between press and release is not clicked.
    events->Press(0, kOnRight);
    canvasObject->AddComponent<platform::CanvasGroup>()->interactable = false;
    events->Release(0, kOnRight);
    EXPECT_EQ(rightClicks, 0);
}

TEST_F(PointerTest, TouchesAndTheMouseComeFromTheInputManagerEachFrame) {
    // Finger 1 presses the left button and finger 2 the right one; each release clicks its own.
    platform::ScriptedInput script;
    platform::Input::SetScript(&script);
    script.TouchDown(0, 1, kOnLeft);
    script.TouchDown(0, 2, kOnRight);
    script.TouchUp(1, 1);
    script.TouchMove(2, 2, kOnNothing);
    script.TouchMove(3, 2, kOnRight);
    script.TouchUp(4, 2);
    Frame(2);
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 0);
    EXPECT_EQ(events->currentSelectedGameObject(), right->gameObject()) << "the later press selects";
    Frame(3);
    EXPECT_EQ(rightClicks, 1) << "wandering off and back before lifting still clicks";

    platform::DeviceState& devices = platform::Input::devices();
    devices.mousePosition = kOnLeft;
    devices.SetHeld("Mouse0", true);
    Frame(2);  // held over two frames: one press
    devices.SetHeld("Mouse0", false);
    Frame();
    EXPECT_EQ(leftClicks, 2);
    platform::Input::SetScript(nullptr);
}

// The mouse moved onto a usable button selects it; a mouse standing still, or moved onto nothing
// or onto an unusable button, leaves the selection to the pad.
TEST_F(PointerTest, MovingTheMouseOntoAButtonSelectsIt) {
    platform::DeviceState& devices = platform::Input::devices();
    devices.mousePosition = kOnLeft;
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), nullptr) << "where the mouse starts selects nothing";
    events->SetSelectedGameObject(right->gameObject());
    Frame(2);
    EXPECT_EQ(events->currentSelectedGameObject(), right->gameObject()) << "a still mouse leaves the pad's choice";

    devices.mousePosition = kOnLeft + glm::vec2(5, 0);
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject());
    devices.mousePosition = kOnNothing;
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject());
    right->interactable = false;
    devices.mousePosition = kOnRight;
    Frame();
    EXPECT_EQ(events->currentSelectedGameObject(), left->gameObject());
    EXPECT_EQ(leftClicks + rightClicks, 0) << "hovering clicks nothing";
}

// A click whose press and release fall in one rendered frame (a touchpad's tap, a loaded machine)
// clicks once, whether the frame has a step, has none, or the game is paused.
TEST_F(PointerTest, AClickWithinOneFrameClicksOnce) {
    struct Case {
        const char* what;
        double frameSteps;  // frame length in fixed steps
        float timeScale;
    };
    for (const Case& row : {Case{"a step a frame", 1, 1}, Case{"a step every fourth frame", 0.25, 1},
                            Case{"paused", 1, 0}}) {
        SCOPED_TRACE(row.what);
        leftClicks = 0;
        platform::ScriptedInput script;
        platform::Input::SetScript(&script);
        platform::Time::SetTimeScale(row.timeScale);
        platform::Input::devices().mousePosition = kOnLeft;
        const std::int64_t now = platform::Time::frameCount();
        script.Press(now, "Mouse0");
        script.Release(now, "Mouse0");
        for (int frame = 0; frame < 8; ++frame) platform::Engine::RunFrame(row.frameSteps * platform::Time::fixedDeltaTime());
        EXPECT_EQ(leftClicks, 1);
        platform::Input::SetScript(nullptr);
    }
    platform::Time::SetTimeScale(1);
}

TEST_F(PointerTest, PointersWorkOnTogglesAndSliders) {
    auto* toggle = Widget<platform::Toggle>("Toggle", {0, -200}, {40, 40});
    Widget<Image>("Box", {0, 0}, {40, 40}, toggle->gameObject());  // the hit finds the toggle above it
    events->Press(0, {640, 160});
    events->Release(0, {640, 160});
    EXPECT_FALSE(toggle->isOn()) << "a click flips a toggle";

    auto* slider = Widget<platform::Slider>("Slider", {0, 200}, {200, 20});  // x from 540 to 740
    Widget<Image>("Track", {0, 0}, {200, 20}, slider->gameObject());
    slider->SetRangeWithoutNotify(0, 10);
    slider->SetWholeNumbers(true);
    events->Press(0, {590, 560});
    EXPECT_EQ(slider->value(), 3) << "a quarter of the way along, rounded";
    events->Drag(0, {800, 560});
    EXPECT_EQ(slider->value(), 10) << "dragging past the end stops at the maximum";
}

}  // namespace
}  // namespace arvex::test
