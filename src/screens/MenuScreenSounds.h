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

    ScreenLoadBehaviour Load(bool firstSelection) const {
        return {firstSelection, music, onLoadSound, stopPreviousSoundEffectsOnLoad, delayBeforePlayingMusic};
    }
    void VisitFields(platform::FieldVisitor& v) {
        v.Field("onLoadSound", onLoadSound);
        v.Field("music", music);
        v.Field("selectSound", selectSound);
        v.Field("cancelSound", cancelSound);
        v.Field("moveCursorSound", moveCursorSound);
        v.Field("stopPreviousSoundEffectsOnLoad", stopPreviousSoundEffectsOnLoad);
        v.Field("delayBeforePlayingMusic", delayBeforePlayingMusic);
    }
};

}  // namespace arvex
