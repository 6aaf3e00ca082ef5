// An input source's two-sample history: reading once a frame, committing once a step.
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

InputReferences Reference(InputType type, CommandInput command, const char* name) {
    InputReferences reference;
    reference.inputType = type;
    reference.engineRelatedButton = command;
    reference.inputButtonName = name;
    return reference;
}

class InputSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        references = {Reference(InputType::HorizontalAxis, CommandInput::Foward, "H"),
                      Reference(InputType::Button, CommandInput::Button1, "B1"),
                      Reference(InputType::VerticalAxis, CommandInput::Start, "V"),
                      Reference(InputType::HorizontalAxis, CommandInput::Back, "H2")};
        source = platform::Scene::CreateObject("Source")->AddComponent<ScriptedInput>();
        source->Initialize(references);
    }
    // One rendered frame's reading, then one step's commit.
    void Step() {
        source->DoUpdate();
        source->DoFixedUpdate();
    }
    InputReferences& button() { return references[1]; }

    GameHarness harness;
    std::vector<InputReferences> references;
    ScriptedInput* source = nullptr;
};

TEST_F(InputSourceTest, InitializeClassifiesTheReferencesAndStartsFromEmptySamples) {
    EXPECT_EQ(source->horizontalAxis, &references[3]);  // the later of two horizontal axes
    EXPECT_EQ(source->verticalAxis, &references[2]);
    EXPECT_EQ(source->buttons(), std::vector<InputReferences*>{&button()});
    EXPECT_EQ(source->inputHistory.size(), 2u);
    for (const InputReferences& reference : references) {
        EXPECT_EQ(source->GetCurrentInput(&reference), InputSample::empty);
        EXPECT_EQ(source->GetPreviousInput(&reference), InputSample::empty);
    }
    EXPECT_EQ(source->GetInputReference(CommandInput::Start), &references[2]);  // axes answer this one
    EXPECT_EQ(source->GetInputReference(CommandInput::Button9), nullptr);

    for (int size : {0, 1, 2, 4}) {
        source->Initialize(references, size);
        EXPECT_EQ(source->inputHistory.size(), static_cast<std::size_t>(std::max(size, 2))) << size;
    }
}

TEST_F(InputSourceTest, AHeldButtonGoesDownInOneStepAndUpInOneStep) {
    source->Hold(button(), InputSample(true));
    std::vector<bool> down, up, held;
    for (int step = 0; step < 6; ++step) {
        if (step == 3) source->Release(button());
        Step();
        down.push_back(source->GetButtonDown(CommandInput::Button1));
        up.push_back(source->GetButtonUp(CommandInput::Button1));
        held.push_back(source->GetButton(&button()));
    }
    EXPECT_EQ(down, (std::vector<bool>{true, false, false, false, false, false}));
    EXPECT_EQ(up, (std::vector<bool>{false, false, false, true, false, false}));
    EXPECT_EQ(held, (std::vector<bool>{true, true, true, false, false, false}));
}

TEST_F(InputSourceTest, ReadingsAndCommitsRunAtTheirOwnRates) {
    // A commit with no reading since the source was made commits empty samples.
    source->Hold(button(), InputSample(true));
    source->DoFixedUpdate();
    EXPECT_FALSE(source->GetButton(&button()));

    // Two commits after one reading: the second commits the same press again, held, not down.
    source->DoUpdate();
    source->DoFixedUpdate();
    EXPECT_TRUE(source->GetButtonDown(&button()));
    source->DoFixedUpdate();
    EXPECT_TRUE(source->GetButton(&button()));
    EXPECT_FALSE(source->GetButtonDown(&button()));

    // Two readings before one commit: only the later reaches the step.
    source->Release(button());
    source->DoUpdate();
    source->Hold(button(), InputSample(true));
    source->DoUpdate();
    source->DoFixedUpdate();
    EXPECT_TRUE(source->GetButton(&button()));

    // A new start empties the history but keeps the last reading: the next commit carries it.
    source->Initialize(references);
    EXPECT_FALSE(source->GetButton(&button()));
    source->DoFixedUpdate();
    EXPECT_TRUE(source->GetButtonDown(&button()));
}

TEST_F(InputSourceTest, AxesAndUnknownReferences) {
    source->Hold(references[0], InputSample(0.25f, 1.0f));
    Step();
    EXPECT_EQ(source->GetAxis(&references[0]), 0.25f);
    EXPECT_EQ(source->GetAxisRaw(&references[0]), 1.0f);
    EXPECT_TRUE(source->GetButton(&references[0]));

    InputReferences stranger = Reference(InputType::Button, CommandInput::Button1, "X");
    EXPECT_EQ(source->GetAxis(&stranger), 0);
    EXPECT_FALSE(source->GetButton(&stranger));
    EXPECT_FALSE(source->GetCurrentInput(&stranger));
    EXPECT_FALSE(source->GetPreviousInput(nullptr));

    // Only button references answer a command: the vertical axis tagged Start never does.
    source->Hold(references[2], InputSample(1.0f));
    Step();
    EXPECT_TRUE(source->GetButton(&references[2]));
    EXPECT_FALSE(source->GetButton(CommandInput::Start));
}

TEST(InputSampleTest, ConstructorsMakeTheirThreeValues) {
    struct Case {
        InputSample sample;
        float axis, axisRaw;
        bool button;
    };
    for (const Case& c : {Case{InputSample(), 0, 0, false}, Case{InputSample(0.5f, -1.0f, false), 0.5f, -1, false},
                          Case{InputSample(0.3f, 0.0f), 0.3f, 0, false}, Case{InputSample(0.0f, -1.0f), 0, -1, true},
                          Case{InputSample(true), 0, 0, true}, Case{InputSample(-0.5f), -0.5f, -0.5f, true}}) {
        EXPECT_EQ(c.sample.axis, c.axis);
        EXPECT_EQ(c.sample.axisRaw, c.axisRaw);
        EXPECT_EQ(c.sample.button, c.button);
    }
    EXPECT_EQ(InputSample::empty, InputSample());
}

}  // namespace
}  // namespace arvex::test
