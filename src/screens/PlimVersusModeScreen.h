#pragma once
// Who plays which seat in a versus match; each choice sets the seats and opens character selection.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimVersusModeScreen : public PlimArvexScreen {
public:
    PlimVersusModeScreen();

    virtual void SelectCpuVersusCpu();
    virtual void GoToMainMenu();
    virtual void SelectPlayerVersusPlayer();
    virtual void SelectPlayerVersusCpu();
};

}  // namespace arvex
