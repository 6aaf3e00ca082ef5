#pragma once
// A stage grid cursor for UI buttons: moves store the target as they find it, an empty cell of the
// last row included (a confirm there selects nothing). It shows nothing of its own.
#include "screens/PlimStageSelectionScreen.h"

namespace arvex {

class PlimGridStageSelectionScreen : public PlimStageSelectionScreen {
public:
    ScreenSound moveCursorSound;
    int stagesPerRow = 4;

    PlimGridStageSelectionScreen();

    int numberOfRows() const;

    virtual void MoveCursorDown();
    virtual void MoveCursorLeft();
    virtual void MoveCursorRight();
    virtual void MoveCursorUp();
    virtual void MoveCursor(int stageIndex);

    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
