// One operation name with several signatures: a template binds each widget to the signature its
// arguments suit, and a later registration of a signature replaces only that one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ScopedAssetRoot.h"
#include "UiFixture.h"
#include "platform/Log.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/OperationTarget.h"
#include "platform/ui/Slider.h"
#include "support/Fixtures.h"

namespace arvex::test {
namespace {

using platform::LogLevel;
using platform::Scene;
using platform::SceneObject;

// Logs its calls as text in the order they arrive, so a test can tell which overload ran and with
// which arguments.
class PickScreen : public platform::Component, public platform::OperationTarget {
public:
    std::vector<std::string> calls;

    PickScreen() {
        // The name Pick is overloaded, so the cast is needed to choose the member function whose
        // address is taken. The order of these registrations is also the order in which
        // FindOperations lists them.
        RegisterOperation("Pick", static_cast<void (PickScreen::*)()>(&PickScreen::Pick));
        RegisterOperation("Pick", static_cast<void (PickScreen::*)(int)>(&PickScreen::Pick));
        RegisterOperation("Pick", static_cast<void (PickScreen::*)(int, int)>(&PickScreen::Pick));
        RegisterOperation("Unpick", &PickScreen::Unpick);
    }
    void Pick() { calls.push_back("Pick hovered"); }
    void Pick(int slot) { calls.push_back("Pick " + std::to_string(slot)); }
    virtual void Pick(int slot, int player) { calls.push_back("Pick " + std::to_string(slot) + " for " + std::to_string(player)); }
    void Unpick() { calls.push_back("Unpick"); }
};

// Re-registers one signature of the name; the others stay its base's.
class RepointedPickScreen : public PickScreen {
public:
    // The base constructor has already registered its three signatures. PickFirst takes one int,
    // so it displaces Pick(int); the parameter types decide this, not the method's own name.
    RepointedPickScreen() { RegisterOperation("Pick", &RepointedPickScreen::PickFirst); }
    void PickFirst(int) { calls.push_back("Pick first"); }
};

class OperationOverloadsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The template names its logic class by this string, so the type has to be registered
        // before a test instantiates the screen.
        platform::TypeRegistry::Register<PickScreen>("PickScreen");
    }
    // Checks nothing for null, so the child must exist under that exact name and carry a Button.
    static void Click(SceneObject* screen, const char* child) {
        screen->transform().Find(child)->gameObject()->GetComponent<platform::Button>()->Click();
    }

    ScopedAssetRoot assetRoot_{FixturesDir() / "platform" / "ui"};
};

TEST_F(OperationOverloadsTest, EachWidgetReachesTheSignatureItsArgumentsSuit) {
    platform::Log::Capture log;
    SceneObject* screen = Scene::Instantiate("screens/overloads.json", &canvasObject->transform());
    ASSERT_NE(screen, nullptr);
    auto* logic = screen->GetComponent<PickScreen>();
    // Five clicks leave four entries, as "Three" is bound to nothing and its click does nothing.
    // The fifth entry comes from the slider, which passes its new value 4 as the whole-number
    // argument.
    for (const char* button : {"Hovered", "Slot 3", "Slot 3 for player 2", "Three", "Back"}) Click(screen, button);
    screen->transform().Find("Slider")->gameObject()->GetComponent<platform::Slider>()->SetValue(4);
    // Three arguments suit no signature of the three; an argument given to the one operation of a
    // name, which takes none, is dropped.
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"Pick hovered", "Pick 3", "Pick 3 for 2", "Unpick", "Pick 4"}));
    // The warning names the template, widget, field and operation, then the signatures on offer
    // and the arguments given, so changing any of that wording breaks this check.
    EXPECT_TRUE(log.Contains(LogLevel::Warning,
                             "template 'screens/overloads.json': widget 'Three' field 'onClick' calls 'Pick', which takes "
                             "nothing, or a whole number, or a whole number and a whole number, with a whole number and a "
                             "whole number and a whole number"));
}

TEST_F(OperationOverloadsTest, ARegistrationReplacesOnlyItsOwnSignature) {
    auto* screen = Scene::CreateObject("Screen", &canvasObject->transform())->AddComponent<RepointedPickScreen>();
    const auto picks = screen->FindOperations("Pick");
    ASSERT_EQ(picks.size(), 3u);
    const platform::OperationArgument one[] = {1};
    const platform::OperationArgument two[] = {1, 2};
    // Index 1 now runs PickFirst, so the replacement took over the old entry's place instead of
    // being added at the end. PickFirst ignores its argument, hence no slot number in its entry.
    picks[0]->invoke({});
    picks[1]->invoke(one);
    picks[2]->invoke(two);
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Pick hovered", "Pick first", "Pick 1 for 2"}));
}

}  // namespace
}  // namespace arvex::test
