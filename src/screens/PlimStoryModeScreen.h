#pragma once
// A screen of the story chain (opening, conversations, game over, congratulations, ending). The
// manager hands it the follow-up action before showing it; the screen goes on when it is done.
#include "platform/BoundAction.h"
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimStoryModeScreen : public PlimArvexScreen {
public:
    platform::BoundAction nextScreenAction;

    // Runs the follow-up; a screen without one stays where it is.
    virtual void GoToNextScreen() {
        if (nextScreenAction) nextScreenAction();
    }
};

}  // namespace arvex
