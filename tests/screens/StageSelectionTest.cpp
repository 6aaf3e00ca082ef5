// Stage selection driven by the seats as a player would: the horizontal axis stepping the cursor
// the other way round, confirm, cancel taking back a stage left from an earlier battle, both seats
// in one step, and the grid cursor for stage buttons with its empty cell.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Scene.h"
#include "platform/audio/AudioDevice.h"
#include "platform/ui/Canvas.h"
#include "screens/PlimDefaultStageSelectionScreen.h"
#include "screens/PlimGridStageSelectionScreen.h"
#include "support/game/GameHarness.h"
#include "support/game/MenuRoad.h"

namespace arvex::test {
namespace {

using Kind = platform::RecordingAudioDevice::Kind;

// Adds the comparison as 0 or 1. The record is not cleared in these tests, so counts run on
// through a test: the cancel test expects 1 after the first cancel and 2 after the second.
int Plays(const std::string& clip) {
    int count = 0;
    for (const auto& call : dynamic_cast<platform::RecordingAudioDevice&>(platform::AudioDevice::Current()).calls)
        count += call.kind == Kind::PlayOnce && call.clip == clip;
    return count;
}

ScreenSound Sound(const std::string& name) {
    ScreenSound sound(name);
    sound.Fill(std::make_shared<platform::AudioClip>(name));
    return sound;
}

class StageSelection : public ::testing::Test {
protected:
    // The fixture's two stages and more after them, named "Stage 2", "Stage 3" ...
    void Boot(int stages) {
        game.Boot("screens/global.json");
        config = PlimArvex::config.get();
        // Starts from the stages already loaded: with two in the fixture, Boot(3) runs once with i
        // = 2 and adds "Stage 2", while Boot(2) adds none. The list must be grown here, before a
        // test takes an address such as &config->stages[1], because growing a vector can move its
        // elements.
        for (int i = static_cast<int>(config->stages.size()); i < stages; ++i) {
            config->stages.push_back(config->stages.front());
            config->stages.back().stageName = "Stage " + std::to_string(i);
        }
        config->gameGUI->loadingBattleScreen = ScreenTemplate("screens/loading-battle.json");
        // Both seats must be human, since the tests press and push for either of them.
        PlimArvex::SetCPU(1, false);
        PlimArvex::SetCPU(2, false);
    }

    template <class Screen>
    Screen* Show() {
        auto* screen = platform::Scene::CreateObject("Stage Selection", PlimArvex::canvas->transform())->AddComponent<Screen>();
        screen->selectSound = Sound("select.wav");
        screen->cancelSound = Sound("cancel.wav");
        // The screen becomes current before OnShow runs and before the first frame, so the frame
        // below already belongs to it.
        PlimArvex::currentScreen = screen;
        screen->OnShow();
        game.RunFrames(1);  // a screen reads no press from the frame it opened in
        return screen;
    }

    static std::string Shown() {
        const PlimArvexScreen* screen = MenuRoad::Current();
        return screen ? screen->gameObject()->name : "";
    }

    GameHarness game;
    MenuRoad road{game};
    PlimGlobalInfo* config = nullptr;
};

TEST_F(StageSelection, PushingRightStepsBackThroughTheStagesAndLeftForwardForEitherSeat) {
    Boot(3);
    const struct {
        int player;
        float push;
        int stage;
    } cases[] = {{1, 1, 2}, {1, -1, 1}, {2, 1, 2}, {2, -1, 1}};
    PlimDefaultStageSelectionScreen* screen = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + (c.push > 0 ? " right" : " left"));
        // The previous screen is hidden before the next one is shown, so that a push reaches one
        // screen alone. The last one stays open for the confirm after the loop, with its cursor on
        // stage 1.
        if (screen) ScreenSwitching::HideScreen(screen);
        screen = Show<PlimDefaultStageSelectionScreen>();
        road.Push(c.player, InputType::HorizontalAxis, c.push);
        EXPECT_EQ(screen->stageHoverIndex, c.stage);
    }
    road.Press(1, CommandInput::Button1);
    EXPECT_EQ(PlimArvex::GetStage(), &config->stages[1]);
    EXPECT_EQ(Shown(), "Loading Battle") << "at once, without a fade";
}

TEST_F(StageSelection, CancelTakesBackAStageLeftFromAnEarlierBattleThenGoesBack) {
    Boot(2);
    PlimArvex::SetStage(&config->stages[1]);
    auto* screen = Show<PlimDefaultStageSelectionScreen>();
    // The screen opens with a stage already chosen, so the first cancel is spent on clearing that
    // choice and the screen stays. With nothing left to clear, the second one closes it.
    road.Press(1, CommandInput::Button2);
    EXPECT_EQ(PlimArvex::GetStage(), nullptr);
    EXPECT_FALSE(screen->closing);
    EXPECT_EQ(Plays("cancel.wav"), 1);
    EXPECT_EQ(PlimArvex::currentScreen.get(), screen);

    road.Press(1, CommandInput::Button2);
    EXPECT_TRUE(screen->closing);
    EXPECT_EQ(Plays("cancel.wav"), 2);
    EXPECT_NE(road.WaitFor<PlimArvexScreen>(300, screen), nullptr);
    EXPECT_EQ(Shown(), "Character Selection");
}

// Seat 1 is read first: its confirm leaves the screen, and seat 2's push and confirm in the same
// step change nothing, though the cursor's sound still plays.
TEST_F(StageSelection, WhenBothSeatsActInOneStepTheFirstConfirmWins) {
    Boot(3);
    auto* screen = Show<PlimDefaultStageSelectionScreen>();
    screen->moveCursorSound = Sound("cursor.wav");
    const auto input = [](const std::vector<InputReferences>& inputs, InputType type) -> const InputReferences& {
        for (const InputReferences& reference : inputs)
            if (reference.inputType == type && (type != InputType::Button || reference.engineRelatedButton == CommandInput::Button1))
                return reference;
        // The lambda returns a reference and has no fallback to hand out, so a missing entry ends
        // the test with an exception.
        throw std::logic_error("the fixture has the input");
    };
    game.Script(1).Hold(input(config->player1_Inputs, InputType::Button), InputSample(true));
    game.Script(2).Hold(input(config->player2_Inputs, InputType::HorizontalAxis), InputSample(-1.0f));
    game.Script(2).Hold(input(config->player2_Inputs, InputType::Button), InputSample(true));
    // Stops at the first step that chooses a stage, with five frames as the limit, so the counts
    // below cover the deciding step and not later ones in which the inputs are still held. Seat
    // 2's push of -1 would lead to stage 1, so finding stage 0 proves that seat 1 was read first.
    for (int frame = 0; frame < 5 && !PlimArvex::GetStage(); ++frame) game.RunFrames(1);
    EXPECT_EQ(PlimArvex::GetStage(), &config->stages[0]) << "not the stage seat 2 stepped to";
    EXPECT_EQ(Plays("select.wav"), 1);
    EXPECT_EQ(Plays("cursor.wav"), 1);
}

// Ten stages four a row: rows of 4, 4 and 2, the last with two empty cells.
TEST_F(StageSelection, TheGridMovesWithinRowsAndBetweenEndRowsAndCannotSelectAnEmptyCell) {
    Boot(10);
    using Grid = PlimGridStageSelectionScreen;
    // The rows are 0 to 3, 4 to 7 and 8 to 11, with 10 and 11 empty. Down adds four, so 1 goes to
    // 5 and 6 to the empty cell 10; from the last row it returns to the first, 9 to 1. Left and
    // right wrap inside a row, 0 to 3 and back.
    const struct {
        int from;
        void (Grid::*move)();
        int to;
    } cases[] = {{1, &Grid::MoveCursorDown, 5}, {9, &Grid::MoveCursorDown, 1}, {6, &Grid::MoveCursorDown, 10},
                 {1, &Grid::MoveCursorUp, 9},   {5, &Grid::MoveCursorUp, 1},   {0, &Grid::MoveCursorLeft, 3},
                 {3, &Grid::MoveCursorRight, 0}, {9, &Grid::MoveCursorRight, 10}};
    auto* grid = Show<Grid>();
    grid->moveCursorSound = Sound("cursor.wav");
    EXPECT_EQ(grid->numberOfRows(), 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        // Writing the index directly plays no sound, so the total of 8 after the loop is one sound
        // for each of the eight moves.
        grid->stageHoverIndex = c.from;
        (grid->*c.move)();
        EXPECT_EQ(grid->stageHoverIndex, c.to);
    }
    EXPECT_EQ(Plays("cursor.wav"), 8);
    grid->MoveCursor(grid->stageHoverIndex);
    EXPECT_EQ(Plays("cursor.wav"), 9) << "even where it already is";

    // The last case left the cursor on 10, while ten stages have the indices 0 to 9. The cursor
    // may rest there, but confirming chooses nothing. The call with 4 names its cell and does not
    // depend on the cursor.
    grid->TrySelectStage();
    EXPECT_EQ(PlimArvex::GetStage(), nullptr) << "an empty cell";
    EXPECT_FALSE(grid->closing);
    grid->TrySelectStage(4);
    EXPECT_EQ(PlimArvex::GetStage(), &config->stages[4]);
}

}  // namespace
}  // namespace arvex::test
