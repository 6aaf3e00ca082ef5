#pragma once
// What a presentation screen does when it is shown: the first selection (where it has one), its
// music and load sound after a short delay, and the stop of the sounds still playing. The delayed
// sounds are bound to the screen: one destroyed before they are due plays nothing.
#include "screens/ScreenNavigation.h"

namespace arvex {

struct ScreenLoadBehaviour {
    bool firstSelection = false;
    ScreenSound music;
    ScreenSound loadSound;
    bool stopPreviousSoundEffects = false;
    float delayBeforePlayingMusic = 0.1f;

    void Run(PlimArvexScreen& screen) const;
};

}  // namespace arvex
