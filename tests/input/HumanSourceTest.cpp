// The human sources: the input-manager reader, the touch reader and the key-rebinding binding.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/KeyMapPackage.h"
#include "input/PlimInputController.h"
#include "input/PlimInputTouchController.h"
#include "match/PlimArvex.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/input/NamedInputReader.h"
#include "platform/input/ScriptedInput.h"
#include "platform/input/TouchKitController.h"

namespace arvex::test {
namespace {

using platform::Input;
using platform::InputAxis;
using platform::InputButton;

// Sources key their readings by the address of a reference, so tests must pass the elements of
// their own vector, not copies. An empty joystickAxis leaves the reference with no stick to add.
InputReferences Reference(InputType type, std::string name, std::string joystickAxis = {}) {
    InputReferences reference;
    reference.inputType = type;
    reference.inputButtonName = std::move(name);
    reference.joystickAxisName = std::move(joystickAxis);
    return reference;
}

// Either binding may be empty: "Keys" below has a key and no pad axis, "Stick" the reverse.
InputAxis Axis(std::string name, std::string positiveKey, std::string padAxis) {
    InputAxis axis;
    axis.name = std::move(name);
    axis.positiveKey = std::move(positiveKey);
    axis.padAxis = std::move(padAxis);
    axis.sensitivity = 0;  // a held key reads 1 at once
    return axis;
}

// A touch kit stand-in with readings set by the test.
class FakeKit : public platform::Component, public platform::NamedInputReader {
public:
    // The name asked for is ignored, so one set of readings answers every reference. GetAxis and
    // GetAxisRaw are set apart to let a case make them disagree.
    float axis = 0, raw = 0;
    bool button = false;
    float GetAxis(const std::string&) override { return axis; }
    float GetAxisRaw(const std::string&) override { return raw; }
    bool GetButton(const std::string&) override { return button; }
};

class HumanSourceTest : public ::testing::Test {
protected:
    // A new config for each test keeps a manager type, gravity or dead zone set by one test from
    // reaching the next. The holder is created after the reset, in the engine state the test will
    // use.
    void SetUp() override {
        platform::Engine::Reset();
        PlimArvex::config = std::make_shared<PlimGlobalInfo>();
        holder = platform::Scene::CreateObject("Sources");
    }
    void TearDown() override { platform::Engine::Reset(); }

    // Initialize picks its binding from the config as it stands, so a test sets its options first.
    // The vector must stay in place and keep its size while the source is read. Each call adds
    // another component to the same holder, so sources bound differently can be compared side by
    // side.
    template <class Source>
    Source* Make(std::vector<InputReferences>& references) {
        auto* source = holder->AddComponent<Source>();
        source->Initialize(references);
        return source;
    }
    // Looks at the fresh reading in pendingInputs, before any DoFixedUpdate commits it to the
    // history. The reference must be one the source was initialized with, since at() finds it by
    // address.
    static InputSample Read(PlimAbstractInputController& source, const InputReferences& reference) {
        source.DoUpdate();
        return source.pendingInputs.at(&reference);
    }

    platform::SceneObject* holder = nullptr;
    // Lets a test check that a fallback logged nothing.
    platform::Log::Capture log;
};

TEST_F(HumanSourceTest, TheInputManagerReaderAddsTheStickToTheKeysUnclamped) {
    Input::SetAsset({{Axis("Keys", "D", ""), Axis("Stick", "", "Pad1LeftX")}, {InputButton{"Punch", "J", ""}}});
    platform::ScriptedInput devices;
    Input::SetScript(&devices);
    devices.Press(0, "D");
    devices.Press(0, "J");
    devices.SetPadAxis(0, "Pad1LeftX", 1);
    platform::Engine::RunFrame(0.1);

    std::vector<InputReferences> references = {Reference(InputType::HorizontalAxis, "Keys", "Stick"),
                                               Reference(InputType::VerticalAxis, "Keys"),
                                               Reference(InputType::Button, "Punch", "Stick")};
    auto* source = Make<PlimInputController>(references);
    EXPECT_TRUE(source->readJoystickAxis);
    // The key gives 1 and the stick gives 1; the sum of 2 stays in both the smoothed and the raw
    // value.
    EXPECT_EQ(Read(*source, references[0]), InputSample(2.0f, 2.0f, true));
    EXPECT_EQ(Read(*source, references[1]), InputSample(1.0f, 1.0f, true));  // no joystick axis named
    EXPECT_EQ(Read(*source, references[2]), InputSample(0.0f, 0.0f, true));  // a button ignores axes
}

TEST_F(HumanSourceTest, ASecondInitializeKeepsTheFirstBinding) {
    std::vector<InputReferences> references = {Reference(InputType::HorizontalAxis, "Keys")};
    // With no key and no pad axis, "Keys" can only read 0, so a 7 can come only from the package.
    Input::SetAsset({{Axis("Keys", "", "")}, {}});
    auto* source = Make<PlimInputController>(references);

    // Had it bound again, it would now read the key-rebinding package.
    platform::KeyMapPackage package;
    package.GetAxis = [](const std::string&) { return 7.0f; };
    platform::KeyMapPackage::Installed() = package;
    PlimArvex::isKeyMapInstalled = true;
    PlimArvex::config->inputOptions.inputManagerType = InputManagerType::KeyMap;
    source->Initialize(references);
    EXPECT_EQ(Read(*source, references[0]).axis, 0);

    // The control for the check above: under the same settings a new source does read the package,
    // so the 0 shows a kept binding and not a package that was never selected.
    auto* fresh = Make<PlimInputController>(references);
    EXPECT_EQ(Read(*fresh, references[0]).axis, 7);
    EXPECT_FALSE(fresh->readJoystickAxis);
}

TEST_F(HumanSourceTest, KeyMapBindingFillsInOnlyWhatThePackageLacks) {
    std::vector<std::string> calls;
    platform::KeyMapPackage package;
    package.IsKeyDefined = [](const std::string& name) { return name == "Known"; };
    package.IsAxisDefined = [](const std::string& name) { return name == "KnownAxis"; };
    package.SetKey = [&](const std::string& n, const std::string& a, const std::string& b) {
        // Calls are recorded in order as text, so one comparison checks names, defaults and
        // sequence together.
        calls.push_back("key " + n + " " + a + " " + b);
    };
    package.SetAxis = [&](const std::string& n, const std::string& a, const std::string& b) {
        calls.push_back("axis " + n + " " + a + " " + b);
    };
    package.SetGravity = [&](float g) { calls.push_back("gravity " + std::to_string(static_cast<int>(g))); };
    platform::KeyMapPackage::Installed() = package;
    PlimArvex::isKeyMapInstalled = true;
    PlimArvex::config->inputOptions.inputManagerType = InputManagerType::KeyMap;
    PlimArvex::config->inputOptions.keyMapGravity = 5;

    std::vector<InputReferences> references = {Reference(InputType::HorizontalAxis, "H"),
                                               Reference(InputType::VerticalAxis, "V"),
                                               Reference(InputType::Button, "B"),
                                               Reference(InputType::Button, "Known"),
                                               Reference(InputType::HorizontalAxis, "KnownAxis")};
    // Overrides one key name, one default key and one alternative key; everything else falls back
    // to the binding's defaults.
    references[1].keyMapPositiveKeyName = "Jump";
    references[1].keyMapNegativeDefaultKey = "S";
    references[2].keyMapPositiveAlternativeKey = "K";
    Make<PlimInputController>(references);

    // An axis's two keys are set before the axis that names them, negative first. V takes S from
    // its override, keeps the default name V_Down and uses Jump as its positive key. "Known" and
    // "KnownAxis" produce no calls, not even for the axis's keys.
    EXPECT_EQ(calls, (std::vector<std::string>{
                         "gravity 5",
                         "key H_Left LeftArrow None",
                         "key H_Right RightArrow None",
                         "axis H H_Left H_Right",
                         "key V_Down S None",
                         "key Jump UpArrow None",
                         "axis V V_Down Jump",
                         "key B None K",
                     }));
}

TEST_F(HumanSourceTest, TheTouchReaderCutsAxesInsideTheKitsDeadZone) {
    // Set before the source is made and bound, which is when it reaches source->deadZone.
    PlimArvex::config->inputOptions.touchKitDeadZone = 0.5f;
    auto* kit = holder->AddComponent<FakeKit>();
    std::vector<InputReferences> references = {Reference(InputType::HorizontalAxis, "H"),
                                               Reference(InputType::Button, "B")};
    auto* source = Make<PlimInputTouchController>(references);
    source->BindTouchKit(kit);
    ASSERT_TRUE(source->touchKitBound);
    EXPECT_EQ(source->deadZone, 0.5f);

    struct Case {
        float axis, raw;
        bool button;
        InputSample axisSample, buttonSample;
    };
    // The cut is strict and ignores sign: 0.4 and -0.4 lose their raw value and button too, while
    // exactly 0.5 passes. In the last case the axis is well outside the zone but the raw value is
    // 0, so the sample's button is false: it follows raw, not axis.
    const Case cases[] = {
        {0.4f, 1, true, InputSample(0.0f, 0.0f, false), InputSample(true)},
        {-0.4f, -1, false, InputSample(0.0f, 0.0f, false), InputSample(false)},
        {0.5f, 1, false, InputSample(0.5f, 1.0f, true), InputSample(false)},
        {-0.9f, 0, true, InputSample(-0.9f, 0.0f, false), InputSample(true)},
    };
    for (const Case& c : cases) {
        kit->axis = c.axis;
        kit->raw = c.raw;
        kit->button = c.button;
        EXPECT_EQ(Read(*source, references[0]), c.axisSample) << c.axis;
        EXPECT_EQ(Read(*source, references[1]), c.buttonSample) << c.axis;
    }
}

TEST_F(HumanSourceTest, TheTouchReaderFindsTheKitByClassNameOrFallsBackSilently) {
    platform::RegisterInputTypes();
    std::vector<InputReferences> references = {Reference(InputType::Button, "Punch")};
    Input::SetAsset({{}, {InputButton{"Punch", "J", ""}}});

    // Made while the scene has no kit, so it reads through the input manager, joystick axes
    // included.
    auto* withoutKit = Make<PlimInputTouchController>(references);
    EXPECT_FALSE(withoutKit->touchKitBound);
    EXPECT_TRUE(withoutKit->readJoystickAxis);
    EXPECT_EQ(log.Entries().size(), 0u);

    // The kit sits on its own object, so the reader has to find it beyond its own holder.
    auto* kit = platform::Scene::CreateObject("Kit")->AddComponent<platform::TouchKitController>();
    kit->buttons = {platform::TouchButton{"Punch", "P", {0.8f, 0.5f}, 0.1f}};
    auto* withKit = Make<PlimInputTouchController>(references);
    EXPECT_TRUE(withKit->touchKitBound);
    EXPECT_FALSE(withKit->readJoystickAxis);

    platform::ScriptedInput devices;
    Input::SetScript(&devices);
    // The touch lands on the button's centre for a 1280 by 720 screen: 0.8 * 1280 = 1024 and 0.5 *
    // 720 = 360.
    devices.TouchDown(0, 1, {1024, 360});
    platform::Engine::RunFrame(0.1);
    EXPECT_TRUE(Read(*withKit, references[0]).button);
    // The kit that appeared later did not change this reader, which keeps the binding made at
    // Initialize.
    EXPECT_FALSE(Read(*withoutKit, references[0]).button);  // no key J held

    // A destroyed kit leaves its readers giving no input.
    platform::Scene::Destroy(kit->gameObject());
    // The finger is still down, so the false below comes from the missing kit and not from a
    // lifted touch.
    platform::Engine::RunFrame(0.1);
    EXPECT_FALSE(Read(*withKit, references[0]).button);
}

}  // namespace
}  // namespace arvex::test
