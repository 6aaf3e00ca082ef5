// Pad navigation over real widgets under the manager's canvas: which control comes first, moves,
// presses, and the order in which two seats' inputs take effect in one step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Toggle.h"
#include "screens/PlimDefaultArvexScreen.h"
#include "screens/ScreenNavigation.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using Kind = platform::RecordingAudioDevice::Kind;

// The clip is built in memory and filled in by hand, so no sound file has to exist. Its name is
// what the recording device reports back, which lets the tests compare plain strings such as
// "nav/move.wav".
ScreenSound Sound(const std::string& name) {
    ScreenSound sound(name);
    sound.Fill(std::make_shared<platform::AudioClip>(name));
    return sound;
}

class ScreenNavigationTest : public ::testing::Test {
protected:
    // Seat 2 is taken from the CPU because the two-seat tests feed it scripted input just like
    // seat 1.
    void SetUp() override {
        game.Boot("screens/global.json");
        PlimArvex::SetCPU(2, false);
        game.Script(1);
        game.Script(2);
    }

    // A larger y is higher on the canvas. All widgets are 40 high, so rows placed 50 apart, as in
    // the pressing test, leave a gap of 10 and do not overlap.
    platform::SceneObject* Widget(const std::string& name, glm::vec2 position) {
        platform::SceneObject* object = platform::Scene::CreateObject(name, PlimArvex::canvas->transform());
        auto* rect = object->AddComponent<platform::RectTransform>();
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta({100, 40});
        return object;
    }
    platform::Button* AddButton(const std::string& name, glm::vec2 position) {
        auto* button = Widget(name, position)->AddComponent<platform::Button>();
        // The name is captured by value because the lambda outlives this call. Each click appends
        // it, so `clicks` shows both which buttons fired and in what order.
        button->onClick = platform::BoundAction([this, name] { clicks.push_back(name); });
        return button;
    }

    // An empty string stands for "nothing selected", so a comparison with a widget's name fails
    // cleanly instead of dereferencing null.
    static std::string Selected() {
        platform::SceneObject* selected = PlimArvex::eventSystem->currentSelectedGameObject();
        return selected ? selected->name : "";
    }
    static void Select(platform::Component* widget) { PlimArvex::eventSystem->SetSelectedGameObject(widget->gameObject()); }

    // The sounds played once since the last call.
    static std::vector<std::string> Played() {
        // A cast to a reference throws std::bad_cast if another kind of device is current, so a
        // wrong setup fails the test at once.
        auto& device = dynamic_cast<platform::RecordingAudioDevice&>(platform::AudioDevice::Current());
        std::vector<std::string> played;
        for (const auto& call : device.calls)
            if (call.kind == Kind::PlayOnce) played.push_back(call.clip);
        // Emptying the record makes each call a window: the next result holds just what was played
        // after this one. Tests therefore call Played() once and drop the result to discard the
        // sounds of their own setup.
        device.calls.clear();
        return played;
    }

    // Finds the entry in the live configuration, since the script is keyed by the same reference
    // the seat is read through. The button is compared for InputType::Button alone; for an axis
    // the first entry of that type wins and the default argument is ignored.
    InputReferences& Reference(int player, InputType type, CommandInput button = CommandInput::Foward) {
        auto& references = player == 1 ? PlimArvex::config->player1_Inputs : PlimArvex::config->player2_Inputs;
        for (InputReferences& reference : references)
            if (reference.inputType == type && (type != InputType::Button || reference.engineRelatedButton == button))
                return reference;
        // ADD_FAILURE marks the test as failed but does not leave the function, so something must
        // still be returned. The fallback needs the player's list to have at least one entry.
        ADD_FAILURE() << "player " << player << " has no such input";
        return references.front();
    }
    // One float serves both kinds of input: -1 pushes the vertical axis down, 1 pushes it up, and
    // 1 on a button holds it. The input stays held until Step() releases it, so several calls
    // before one Step() act together.
    void Hold(int player, InputType type, float value, CommandInput button = CommandInput::Foward) {
        game.Script(player).Hold(Reference(player, type, button), InputSample(value));
    }
    // Until what is held now is seen as pressed by the screen's step, then everything is let go.
    void Step() {
        game.RunFrames(3);
        for (int player : {1, 2})
            for (InputReferences& reference : player == 1 ? PlimArvex::config->player1_Inputs : PlimArvex::config->player2_Inputs)
                game.Script(player).Release(reference);
        // These frames run with everything released, so the next Hold() counts as a new press and
        // not as the old one continuing.
        game.RunFrames(3);
    }

    // Declared first, so it is built before the sounds below and destroyed after them.
    GameHarness game;
    std::vector<std::string> clicks;
    const ScreenSound select = Sound("nav/select.wav");
    const ScreenSound move = Sound("nav/move.wav");
};

TEST_F(ScreenNavigationTest, TheFirstControlIsTheTopMostThenLeftMostThenEarliest) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, glm::vec2>> widgets;
        std::string first;
    };
    // Each row removes the criterion before it: the first differs in height, the second has equal
    // heights and differs in x, and the third has equal positions, so that creation order alone
    // decides.
    const Case cases[] = {
        {"higher wins", {{"Low", {0, -50}}, {"High", {0, 50}}}, "High"},
        {"same row, further left", {{"Right", {80, 0}}, {"Left", {-80, 0}}}, "Left"},
        {"same place, earlier", {{"One", {0, 0}}, {"Two", {0, 0}}}, "One"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        std::vector<platform::SceneObject*> made;
        for (const auto& [name, position] : row.widgets) made.push_back(AddButton(name, position)->gameObject());
        platform::Selectable* first = ScreenNavigation::FindFirstSelectable(nullptr);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->gameObject()->name, row.first);
        for (platform::SceneObject* object : made) platform::Scene::Destroy(object);
        // The frame lets the destroyed buttons go before the next row searches the same canvas. A
        // leftover "High" at y 50 would otherwise beat both buttons of the second row, which lie
        // at y 0.
        game.RunFrames(1);
    }
}

// Both unusable buttons lie above the usable one, at 100 and 50 against -50. Position alone would
// choose "Hidden", then "Locked", so getting "Low" shows that inactive and non-interactable
// controls are both passed over.
TEST_F(ScreenNavigationTest, UnusableControlsAreNeverFirst) {
    AddButton("Low", {0, -50});
    AddButton("Locked", {0, 50})->interactable = false;
    AddButton("Hidden", {0, 100})->gameObject()->SetActive(false);
    EXPECT_EQ(ScreenNavigation::FindFirstSelectableObject(nullptr)->name, "Low");
}

TEST_F(ScreenNavigationTest, AMoveWithNowhereToGoJumpsToTheTopMostAndIsSilentWhenAlreadyThere) {
    AddButton("Top", {0, 50});
    platform::Button* bottom = AddButton("Bottom", {0, -50});
    Played();

    Select(bottom);
    // Nothing lies below "Bottom", so the move finds no neighbour and falls back to the first
    // control. The selection changes, which is what earns the sound.
    ScreenNavigation::MoveCursor(nullptr, {0, -1, 0}, move);
    EXPECT_EQ(Selected(), "Top");
    EXPECT_EQ(Played(), (std::vector<std::string>{"nav/move.wav"}));

    // Nothing lies above "Top" either, and here the fallback is the control already selected. With
    // no change of selection there is no sound.
    ScreenNavigation::MoveCursor(nullptr, {0, 1, 0}, move);
    EXPECT_EQ(Selected(), "Top");
    EXPECT_TRUE(Played().empty());

    // A selected control that became unusable: the move starts again from the top.
    Select(bottom);
    bottom->interactable = false;
    // The direction is right and not up, because "Top" is a real neighbour upwards. Reaching it
    // with a sideways move shows that the restart from the top did it, not an ordinary step.
    ScreenNavigation::MoveCursor(nullptr, {1, 0, 0}, move);
    EXPECT_EQ(Selected(), "Top");
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(ScreenNavigationTest, PressingClicksButtonsFlipsTogglesAndSelectsWhenNothingIs) {
    AddButton("Button", {0, 50});
    platform::Button* dead = AddButton("Dead", {0, 0});
    // An empty action leaves a button that can be selected and pressed but has nothing to run.
    dead->onClick = {};
    auto* toggle = Widget("Toggle", {0, -50})->AddComponent<platform::Toggle>();
    Played();

    // Three outcomes are told apart by sound: selecting the first control plays one, a button with
    // an action plays one, and a button without an action stays silent.
    ScreenNavigation::PressSelected(nullptr, select);
    EXPECT_EQ(Selected(), "Button") << "nothing selected: the first press only selects";
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Played().size(), 1u);

    ScreenNavigation::PressSelected(nullptr, select);
    EXPECT_EQ(clicks, (std::vector<std::string>{"Button"}));
    EXPECT_EQ(Played().size(), 1u);

    Select(dead);
    ScreenNavigation::PressSelected(nullptr, select);
    EXPECT_TRUE(Played().empty());

    Select(toggle);
    const bool wasOn = toggle->isOn();
    // A toggle changes its state without the select sound. The old state is read first so that the
    // check holds whichever way the toggle starts.
    ScreenNavigation::PressSelected(nullptr, select);
    EXPECT_NE(toggle->isOn(), wasOn);
    EXPECT_TRUE(Played().empty());
}

// Replaces the default reaction to cancel with a counter, so a cancel can be counted without the
// screen doing anything that would disturb the rest of the test.
class NavigatingScreen : public PlimDefaultArvexScreen {
public:
    int cancels = 0;
    void OnCancel() override { ++cancels; }
};

TEST_F(ScreenNavigationTest, BothSeatsSteerOneSelectionSeatOneFirst) {
    AddButton("Top", {0, 50});
    AddButton("Bottom", {0, -50});
    auto* screen = platform::Scene::CreateObject("Menu", PlimArvex::canvas->transform())->AddComponent<NavigatingScreen>();
    PlimArvex::currentScreen = screen;
    screen->OnShow();
    EXPECT_EQ(Selected(), "Top") << "shown with the first control selected";
    game.RunFrames(1);  // presses from the frame it opened in belong to what was there before

    // Seat 1 moves and confirms in one step: the move lands first, then the new control is pressed.
    Hold(1, InputType::VerticalAxis, -1);
    // The order shows in the result: "Top" is selected beforehand, so pressing before moving would
    // record a click on "Top" instead of "Bottom".
    Hold(1, InputType::Button, 1, CommandInput::Button1);
    Step();
    EXPECT_EQ(Selected(), "Bottom");
    EXPECT_EQ(clicks, (std::vector<std::string>{"Bottom"}));

    // Seat 1 cancels while seat 2 confirms: only the cancel happens.
    Hold(1, InputType::Button, 1, CommandInput::Button2);
    Hold(2, InputType::Button, 1, CommandInput::Button1);
    Step();
    EXPECT_EQ(screen->cancels, 1);
    // The count is still the one click from the step before, so seat 2's confirm was dropped and
    // not merely delayed into the frames of Step().
    EXPECT_EQ(clicks.size(), 1u);

    // Seat 2 alone steers the same selection.
    Hold(2, InputType::VerticalAxis, 1);
    Step();
    EXPECT_EQ(Selected(), "Top");
}

// A screen stepped before any configuration is assigned reads its seats with the default buttons.
TEST_F(ScreenNavigationTest, WithoutAConfigurationTheSeatsStillSteer) {
    AddButton("Top", {0, 50});
    AddButton("Bottom", {0, -50});
    // With nothing selected, a press selects the first control without clicking it. That gives the
    // move below a known start at "Top".
    ScreenNavigation::PressSelected(nullptr, select);
    ASSERT_EQ(Selected(), "Top");
    // Held until the seat sees it; no screen is current, so nothing acts on it in these steps.
    Hold(1, InputType::VerticalAxis, -1);
    game.RunFrames(3);

    // This copy of the shared pointer keeps the configuration alive while the global one is null,
    // and it is put back before the checks so that later code finds it again.
    const std::shared_ptr<PlimGlobalInfo> assigned = PlimArvex::config;
    PlimArvex::config = nullptr;
    // Called directly and once, because no screen is current to call it. Seat 1's axis is still
    // held down from above, which moves the selection from "Top" to "Bottom".
    ScreenNavigation::DefaultNavigationSystem(nullptr, select, move, {}, select);
    PlimArvex::config = assigned;
    EXPECT_EQ(Selected(), "Bottom");
}

TEST_F(ScreenNavigationTest, TheCancelButtonIsPressedByTheCancelInput) {
    platform::Button* back = AddButton("Back", {0, 0});
    auto* screen = platform::Scene::CreateObject("Menu", PlimArvex::canvas->transform())->AddComponent<PlimDefaultArvexScreen>();
    // This is the plain default screen, whose own OnCancel is in force, unlike the counting one
    // above. The confirm button is not held at any time, so the click on "Back" can come from the
    // cancel input alone.
    screen->cancelButton = back;
    PlimArvex::currentScreen = screen;
    screen->OnShow();
    game.RunFrames(1);
    Hold(1, InputType::Button, 1, CommandInput::Button2);
    Step();
    EXPECT_EQ(clicks, (std::vector<std::string>{"Back"}));
}

}  // namespace
}  // namespace arvex::test
