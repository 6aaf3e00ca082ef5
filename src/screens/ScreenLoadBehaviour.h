#pragma once
// What a presentation screen does when it is shown: the first selection (where it has one), its
// music and load sound after a short delay, and the stop of the sounds still playing. The delayed
// sounds hold only their clip, not the screen: a screen hidden before they are due still has its
// music started, so a quick switch through a menu never leaves the game silent.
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
