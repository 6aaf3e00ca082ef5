/*
 * Keeps a menu screen's sounds and load settings in one struct, so a screen can pass its field
 * visit on to VisitFields and turn the same values into a ScreenLoadBehaviour with Load.
 */
#pragma once
// The sound fields the pad-driven menu screens share, under the names their templates author.
#include "platform/FieldVisitor.h"
#include "screens/ScreenLoadBehaviour.h"

namespace arvex {

struct MenuScreenSounds {
    ScreenSound onLoadSound;
    ScreenSound music;
    ScreenSound selectSound;
    ScreenSound cancelSound;
    ScreenSound moveCursorSound;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f;

    // The values are matched by position, so this order must follow ScreenLoadBehaviour; music
    // comes before onLoadSound, the reverse of the fields above.
    ScreenLoadBehaviour Load(bool firstSelection) const {
        return {firstSelection, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic};
    }
    void VisitFields(platform::FieldVisitor& v) {
        v("onLoadSound", onLoadSound);
        v("music", music);
        v("selectSound", selectSound);
        v("cancelSound", cancelSound);
        v("moveCursorSound", moveCursorSound);
        v("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
        v("delayBeforePlayingMusic", delayBeforePlayingMusic);
    }
};

}  // namespace arvex
