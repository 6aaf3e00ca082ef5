/*
 * Plays scripted fingers on an on-screen stick, button and zone and checks what the controller
 * answers by name. The fixture builds the controller through the type registry and lays the
 * controls out in fractions of the screen; the tests place touches with At, run frames and read
 * axes and buttons from the kit. They also cover which finger owns a control, taps shorter than a
 * simulation step, hiding the controls and drawing them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"
#include "platform/input/Input.h"
#include "platform/input/NamedInputReader.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/TouchKitController.h"

namespace arvex::test {
namespace {

using namespace platform;

// A stick over the left half, a round "Punch" button and a rectangular "Kick" zone on the right.
class TouchKitTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        // Registration has to come before AddComponent below, which looks the class up by its
        // name.
        RegisterInputTypes();
        Input::SetScript(&script);
        SceneObject* object = Scene::CreateObject("Touch Kit");
        object->AddComponent("TouchKitController");
        kit = Scene::FindFirst<TouchKitController>();
        // A fatal failure in SetUp keeps the test body from running, so no test uses a null kit.
        ASSERT_NE(kit, nullptr);
        kit->stick = TouchStick{"Horizontal", "Vertical", {0, 0, 0.5f, 1}, 0.1f};
        kit->buttons = {TouchButton{"Punch", "P", {0.8f, 0.3f}, 0.05f}};
        // The rectangle is x, y, width and height, so the zone spans x 0.6 to 0.8 and y 0.7 to
        // 0.9, clear of the button at y 0.3.
        kit->zones = {TouchZone{"Kick", "K", {0.6f, 0.7f, 0.2f, 0.2f}}};
    }
    void TearDown() override { Engine::Reset(); }

    // Turns screen fractions into pixels, so the tests hold at whatever size the screen has.
    static glm::vec2 At(float x, float y) {
        return {x * static_cast<float>(Screen::width()), y * static_cast<float>(Screen::height())};
    }
    // The 0.1 repeats the stick radius given in SetUp; change both together.
    static float StickRadius() { return 0.1f * static_cast<float>(Screen::height()); }
    void Frame() { Engine::RunFrame(1.0 / 60); }

    ScriptedInput script;
    TouchKitController* kit = nullptr;
};

TEST_F(TouchKitTest, FoundByClassNameAndAnsweringByName) {
    const auto* entry = TypeRegistry::Find("TouchKitController");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, std::type_index(typeid(TouchKitController)));
    // Goes through the base class on purpose: code that holds just a Component must be able to
    // find the reader interface.
    auto* reader = dynamic_cast<NamedInputReader*>(static_cast<Component*>(kit));
    ASSERT_NE(reader, nullptr);

    script.TouchDown(0, 1, At(0.8f, 0.3f));
    Frame();
    EXPECT_TRUE(reader->GetButton("Punch"));
    EXPECT_FALSE(reader->GetButton("Kick"));
    EXPECT_FALSE(reader->GetButton("Missing"));
    EXPECT_EQ(reader->GetAxis("Missing"), 0);
}

TEST_F(TouchKitTest, TheStickFollowsTheFingerFromWhereItLanded) {
    const glm::vec2 origin = At(0.2f, 0.4f);
    script.TouchDown(0, 3, origin);
    script.TouchMove(1, 3, origin + glm::vec2(StickRadius() / 2, 0));
    script.TouchMove(2, 3, origin + glm::vec2(-3 * StickRadius(), 0));  // past the rim: full deflection
    script.TouchMove(3, 3, origin + glm::vec2(0, StickRadius() / 4));
    script.TouchUp(4, 3);
    struct Expected {
        float horizontal, vertical, rawHorizontal;
    };
    // Deflection is the distance from the landing point divided by the radius: half a radius gives
    // 0.5, three radii stop at -1, and a quarter upwards gives 0.25. The raw value keeps just the
    // direction, so 0.5 reads as 1. Landing and lifting both give 0.
    const Expected frames[] = {{0, 0, 0}, {0.5f, 0, 1}, {-1, 0, -1}, {0, 0.25f, 0}, {0, 0, 0}};
    for (const Expected& e : frames) {
        Frame();
        EXPECT_NEAR(kit->GetAxis("Horizontal"), e.horizontal, 1e-5);
        EXPECT_NEAR(kit->GetAxis("Vertical"), e.vertical, 1e-5);
        EXPECT_EQ(kit->GetAxisRaw("Horizontal"), e.rawHorizontal);
    }
}

TEST_F(TouchKitTest, ButtonsAndZonesHoldWhileTouchedAndTheStickFingerPressesNothing) {
    script.TouchDown(0, 1, At(0.25f, 0.3f));  // takes the stick
    script.TouchMove(1, 1, At(0.8f, 0.3f));   // slides onto the button: still the stick
    script.TouchDown(1, 2, At(0.7f, 0.8f));   // the zone
    script.TouchDown(2, 5, At(0.81f, 0.31f));
    script.TouchUp(3, 2);
    struct Expected {
        bool punch, kick;
    };
    const Expected frames[] = {{false, false}, {false, true}, {true, true}, {true, false}};
    for (const Expected& e : frames) {
        Frame();
        EXPECT_EQ(kit->GetButton("Punch"), e.punch);
        EXPECT_EQ(kit->GetButton("Kick"), e.kick);
    }
    // The first finger is still down, far past the rim and level with where it landed, so the
    // stick reads exactly 1.
    EXPECT_EQ(kit->GetAxis("Horizontal"), 1);
}

// A tap on a button in a frame that has no simulation step (a fast display, a slow step) still
// holds the button until a step has read it, then lets go.
TEST_F(TouchKitTest, ATapBetweenTwoStepsHoldsItsButtonUntilAStepReadsIt) {
    // Fixes the step length, since the expected list depends on four frames of 1/240 s making one
    // step.
    Time::SetFixedDeltaTime(1.0f / 60);
    script.TouchDown(0, 1, At(0.8f, 0.3f));
    script.TouchUp(0, 1);
    std::vector<bool> punch;
    for (int frame = 0; frame < 5; ++frame) {
        Engine::RunFrame(1.0 / 240);  // a step every fourth frame
        punch.push_back(kit->GetButton("Punch"));
    }
    EXPECT_EQ(punch, (std::vector<bool>{true, true, true, true, false}));
}

TEST_F(TouchKitTest, HiddenControlsHoldNothingAndAFingerLeftDownStartsAnew) {
    // No release is scripted, so this finger stays down while the controls are hidden and shown
    // again.
    script.TouchDown(0, 1, At(0.2f, 0.5f));
    script.TouchMove(1, 1, At(0.3f, 0.5f));
    Frame();
    Frame();
    EXPECT_GT(kit->GetAxis("Horizontal"), 0);
    kit->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(kit->GetAxis("Horizontal"), 0);
    kit->gameObject()->SetActive(true);
    Frame();
    // The finger never began on the shown stick, so it does not hold it.
    EXPECT_EQ(kit->GetAxis("Horizontal"), 0);
}

TEST_F(TouchKitTest, DrawsItsControlsInTheGuiPassOnTouchScreensOnly) {
    const auto boxes = [] {
        int count = 0;
        // The comparison is a bool and adds 1 for each box.
        for (const GuiCommand& command : Gui::Commands()) count += command.kind == GuiCommand::Kind::Box;
        return count;
    };
    Frame();
    EXPECT_EQ(boxes(), 0);
    // Set before the frame runs, because the controls are drawn during it.
    Input::devices().multiTouchSupported = true;
    Frame();
    EXPECT_EQ(boxes(), 3);  // stick, button, zone
}

}  // namespace
}  // namespace arvex::test
