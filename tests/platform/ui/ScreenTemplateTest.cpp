/*
 * Loads screens from JSON templates and checks that widget events arrive at operations the screen
 * component registered by name. SetUp makes TestMenuScreen known to the type registry before a
 * template is instantiated, and that class's constructor fills its operation table. From there a
 * click or value change travels through the widget's binding into a member function, which appends
 * a line to calls; the tests compare that list, order included. Faulty templates are judged by the
 * captured log as well.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ScopedAssetRoot.h"
#include "UiFixture.h"
#include "platform/Log.h"
#include "platform/TypeRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/OperationTarget.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/Fixtures.h"

namespace arvex::test {
namespace {

using platform::LogLevel;
using platform::Scene;
using platform::SceneObject;

// A screen offering operations of every kind a widget can call; each call is written down.
class TestMenuScreen : public platform::Component, public platform::OperationTarget {
public:
    platform::Ref<platform::Text> title;
    std::vector<std::string> calls;

    // Registering in the constructor gives a derived screen the same names without any work of its
    // own. Each function's parameter type decides what a binding may pass to it.
    TestMenuScreen() {
        RegisterOperation("GoBack", &TestMenuScreen::GoBack);
        RegisterOperation("SelectOption", &TestMenuScreen::SelectOption);
        RegisterOperation("SetMusic", &TestMenuScreen::SetMusic);
        RegisterOperation("SetVolume", &TestMenuScreen::SetVolume);
        RegisterOperation("SetName", &TestMenuScreen::SetName);
        RegisterOperation("SetSoundFrom", &TestMenuScreen::SetSoundFrom);
        RegisterOperation("JoinGame", &TestMenuScreen::JoinGame);
    }
    // A pointer to a virtual member dispatches on the object, so the entry registered for GoBack
    // runs a derived class's override.
    virtual void GoBack() { calls.push_back("GoBack"); }
    void SelectOption(int option) { calls.push_back("SelectOption " + std::to_string(option)); }
    void SetMusic(bool on) { calls.push_back(on ? "SetMusic on" : "SetMusic off"); }
    // The cast drops any fraction, so this text alone does not tell a stored 7 from a stored 7.3.
    void SetVolume(float volume) { calls.push_back("SetVolume " + std::to_string(static_cast<int>(volume))); }
    void SetName(const std::string& name) { calls.push_back("SetName " + name); }
    void JoinGame(platform::InputField* address) { calls.push_back("JoinGame " + (address ? address->text() : "none")); }
    void SetSoundFrom(platform::Slider* slider) {
        calls.push_back("SetSoundFrom " + (slider ? slider->gameObject()->name + " " + std::to_string(static_cast<int>(slider->value())) : "none"));
    }

    void VisitFields(platform::FieldVisitor& v) override { v("title", title); }
};

// A derived screen's override is what the bound button reaches.
class DerivedMenuScreen : public TestMenuScreen {
public:
    void GoBack() override { calls.push_back("Derived GoBack"); }
};

class ScreenTemplateTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::TypeRegistry::Register<TestMenuScreen>("TestMenuScreen");
    }
    template <class T>
    static T* On(SceneObject* screen, const char* child) {
        // `child` must name an existing object under the screen, because the result of Find is
        // dereferenced at once.
        return screen->transform().Find(child)->gameObject()->GetComponent<T>();
    }

    // As a member it is in place before SetUp runs and lasts as long as the test object, so
    // "screens/menu.json" is looked up in this folder throughout.
    ScopedAssetRoot assetRoot_{FixturesDir() / "platform" / "ui"};
};

TEST_F(ScreenTemplateTest, WidgetEventsCallTheScreensOperationsByName) {
    // Capturing starts before the load, because binding problems are reported while the template
    // is instantiated.
    platform::Log::Capture log;
    SceneObject* screen = Scene::Instantiate("screens/menu.json", &canvasObject->transform());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning) + log.Count(LogLevel::Error), 0);
    auto* logic = screen->GetComponent<TestMenuScreen>();
    ASSERT_NE(logic->title, nullptr);
    EXPECT_EQ(logic->title->text, "Main menu");
    EXPECT_EQ(logic->title->font->name(), "Arvex Sans");
    EXPECT_EQ(logic->title->alignment, platform::TextAnchor::MiddleCenter);

    On<platform::Button>(screen, "Back")->Click();
    On<platform::Button>(screen, "Option 2")->Click();
    auto* music = On<platform::Toggle>(screen, "Music");
    EXPECT_FALSE(music->isOn());
    music->SetIsOn(true);
    auto* volume = On<platform::Slider>(screen, "Volume");
    EXPECT_EQ(volume->value(), 4) << "the authored value, announced to nobody";
    volume->SetValue(7.3f);
    volume->SetValue(7);  // the same stored value: no call
    On<platform::Slider>(screen, "Difficulty")->SetValue(3);
    // The operation receives the slider and reads it during the call, so "Sound 5" also shows that
    // the value is stored before the event goes out.
    On<platform::Slider>(screen, "Sound")->SetValue(5);
    // Editing the text adds no entry of its own; JoinGame reads the address when Join is clicked.
    On<platform::InputField>(screen, "Address")->SetText("10.0.0.2");
    On<platform::Button>(screen, "Join")->Click();
    // Comparing the whole list proves absences too: no "SetVolume 4" from loading, and one
    // "SetVolume 7" for two SetValue calls.
    EXPECT_EQ(logic->calls, (std::vector<std::string>{"GoBack", "SelectOption 2", "SetMusic on", "SetVolume 7", "SelectOption 3",
                                                      "SetSoundFrom Sound 5", "JoinGame 10.0.0.2"}));

    // Once the screen is gone a kept binding does nothing (a call into the freed screen would trip
    // the address sanitizer).
    platform::BoundAction kept = On<platform::Button>(screen, "Back")->onClick;
    // `kept` is a copy of the button's action, so it outlives the button and can still be called
    // after the frame below.
    Scene::Destroy(screen);
    Frame();
    kept();
}

TEST_F(ScreenTemplateTest, AScreenParentedUnderTheCanvasReadsItsPlaceAtOnce) {
    // The manager instantiates a screen, parents it keeping its local values and shows it in the
    // same step: the first selection reads positions before any frame has laid it out.
    SceneObject* screen = Scene::Instantiate("screens/menu.json");
    screen->transform().SetParent(&canvasObject->transform(), false);
    auto* back = screen->transform().Find("Back")->gameObject()->GetComponent<platform::RectTransform>();
    // No Frame() has run, so the place must be worked out on reading. The rect starts at (540,
    // 135) and measures 200 x 50, which puts its centre at 540 + 100 = 640 and 135 + 25 = 160.
    EXPECT_EQ(back->worldPosition(), glm::vec3(640, 160, 0));
    EXPECT_EQ(back->worldRect(), (platform::UiRect{540, 135, 200, 50}));
}

TEST_F(ScreenTemplateTest, ADerivedScreenInheritsItsBasesOperationsAndOverrides) {
    auto* screen = Scene::CreateObject("Screen", &canvasObject->transform())->AddComponent<DerivedMenuScreen>();
    ASSERT_NE(screen->FindOperation("SelectOption"), nullptr);
    // The empty argument list suits GoBack, which takes nothing; the single entry expected below
    // shows that the base version did not run as well.
    screen->FindOperation("GoBack")->invoke({});
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"Derived GoBack"}));
}

TEST_F(ScreenTemplateTest, BadBindingsAndUnknownWidgetsAreReportedWithTheFile) {
    platform::Log::Capture log;
    SceneObject* screen = Scene::Instantiate("screens/bad-bindings.json", &canvasObject->transform());
    ASSERT_NE(screen, nullptr) << "bad bindings only warn";
    const char* expected[] = {
        "template 'screens/bad-bindings.json': widget 'Explode' field 'onClick' calls unknown operation 'Explode'",
        "template 'screens/bad-bindings.json': widget 'No argument' field 'onClick' calls 'SelectOption', which takes a whole number, with nothing",
        "template 'screens/bad-bindings.json': widget 'Wrong kind' field 'onValueChanged' calls 'SetName', which takes a text, with a flag",
        "template 'screens/bad-bindings.json': widget 'Not a slider' field 'onValueChanged' calls 'SetSoundFrom', which takes a kind of widget 'Not a slider' does not have",
        "screens/bad-bindings.json: unknown field Button.onClik",
    };
    for (const char* line : expected) EXPECT_TRUE(log.Contains(LogLevel::Warning, line)) << line;
    // Together with the five matches above, this count rules out any further warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 5);
    EXPECT_FALSE(On<platform::Button>(screen, "Explode")->onClick) << "nothing bound: the click event does not exist";
    // Refused bindings must leave working widgets behind: using them is harmless and reaches no
    // operation.
    On<platform::Button>(screen, "No argument")->Click();
    On<platform::Toggle>(screen, "Wrong kind")->SetIsOn(false);
    EXPECT_TRUE(screen->GetComponent<TestMenuScreen>()->calls.empty());

    log.Clear();
    // An unknown widget class is graver than a bad binding: the whole screen is refused with null
    // and errors, not warnings.
    EXPECT_EQ(Scene::Instantiate("screens/unknown-widget.json", &canvasObject->transform()), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "template 'screens/unknown-widget.json'"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown class 'FancyButton'"));
}

}  // namespace
}  // namespace arvex::test
