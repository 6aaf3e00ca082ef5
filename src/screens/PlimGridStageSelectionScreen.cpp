/*
 * Moves the stage cursor over a grid whose row count follows from the number of stages and
 * stagesPerRow. Each direction builds a temporary GridCursor from the current state, asks it for a
 * target and hands any result to MoveCursor.
 */
#include "screens/PlimGridStageSelectionScreen.h"

#include "match/PlimArvex.h"
#include "platform/FieldVisitor.h"
#include "screens/GridCursor.h"

namespace arvex {
namespace {

// Takes the direction as a pointer to a GridCursor member. An empty result means no move, so
// neither the cursor changes nor the sound plays.
template <class Move>
void MoveBy(PlimGridStageSelectionScreen& screen, Move move) {
    const GridCursor cursor{screen.stageHoverIndex, screen.stagesPerRow, screen.numberOfRows()};
    if (const std::optional<int> target = (cursor.*move)()) screen.MoveCursor(*target);
}

}  // namespace

PlimGridStageSelectionScreen::PlimGridStageSelectionScreen() {
    RegisterOperation("MoveCursorDown", &PlimGridStageSelectionScreen::MoveCursorDown);
    RegisterOperation("MoveCursorLeft", &PlimGridStageSelectionScreen::MoveCursorLeft);
    RegisterOperation("MoveCursorRight", &PlimGridStageSelectionScreen::MoveCursorRight);
    RegisterOperation("MoveCursorUp", &PlimGridStageSelectionScreen::MoveCursorUp);
    RegisterOperation("MoveCursor", &PlimGridStageSelectionScreen::MoveCursor);
}

int PlimGridStageSelectionScreen::numberOfRows() const { return GridCursor::RowsFor(StageCount(), stagesPerRow); }

void PlimGridStageSelectionScreen::MoveCursorDown() { MoveBy(*this, &GridCursor::Down); }
void PlimGridStageSelectionScreen::MoveCursorLeft() { MoveBy(*this, &GridCursor::Left); }
void PlimGridStageSelectionScreen::MoveCursorRight() { MoveBy(*this, &GridCursor::Right); }
void PlimGridStageSelectionScreen::MoveCursorUp() { MoveBy(*this, &GridCursor::Up); }

// Writes the index directly instead of through SetHoverIndex, whose range check would refuse empty
// cells. With 10 stages in rows of 4, index 11 is stored, and a later confirm returns because 11
// is not below 10.
void PlimGridStageSelectionScreen::MoveCursor(int stageIndex) {
    PlimArvex::PlaySound(moveCursorSound);
    stageHoverIndex = stageIndex;
}

void PlimGridStageSelectionScreen::VisitFields(platform::FieldVisitor& v) {
    PlimStageSelectionScreen::VisitFields(v);
    v("moveCursorSound", moveCursorSound);
    v("stagesPerRow", stagesPerRow);
}

}  // namespace arvex
