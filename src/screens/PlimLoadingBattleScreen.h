#pragma once
// Shown before every battle; it starts the battle when its presentation is done.
#include "screens/PlimArvexScreen.h"

namespace arvex {

class PlimLoadingBattleScreen : public PlimArvexScreen {
public:
    PlimLoadingBattleScreen();

    virtual void StartBattle();
};

}  // namespace arvex
