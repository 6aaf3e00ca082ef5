#pragma once
// After a lost story battle: fight it again, or give up to the game-over screen.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimStoryModeContinueScreen : public PlimArvexScreen {
public:
    PlimStoryModeContinueScreen();

    virtual void GoToGameOverScreen();
    // The lost battle did not advance the story, so the same battle is fought again.
    virtual void RepeatBattle();
};

}  // namespace arvex
