#pragma once
// The pad navigation every presentation screen shares. It steers the one selection of the UI's
// event system from both seats; a screen passes itself only so the calls read as its own.
#include <glm/vec3.hpp>

#include "platform/AssetHandle.h"
#include "platform/BoundAction.h"
#include "platform/audio/AudioClip.h"

namespace arvex {

namespace platform {
class SceneObject;
class Selectable;
}  // namespace platform

class PlimArvexScreen;

using ScreenSound = platform::AssetHandle<platform::AudioClip>;

class ScreenNavigation {
public:
    // The top-most usable selectable of the whole UI (greatest y, then smallest x, then the earliest
    // enabled); null when there is none.
    static platform::Selectable* FindFirstSelectable(const PlimArvexScreen* screen);
    static platform::SceneObject* FindFirstSelectableObject(const PlimArvexScreen* screen);

    static void HighlightOption(const PlimArvexScreen* screen, const platform::Selectable* selectable);
    static void HighlightOption(const PlimArvexScreen* screen, platform::SceneObject* selected);

    // One control along `direction` (raw axis values, z 0); where there is none, the top-most one.
    static void MoveCursor(const PlimArvexScreen* screen, glm::vec3 direction, const ScreenSound& moveCursorSound);
    // Clicks the selected button or flips the selected toggle; with nothing selected, selects the
    // top-most control.
    static void PressSelected(const PlimArvexScreen* screen, const ScreenSound& selectSound);
    // One step of both seats: seat 1's move, confirm, cancel, then seat 2's; a confirm or cancel ends it.
    static void DefaultNavigationSystem(const PlimArvexScreen* screen, const ScreenSound& selectSound,
                                        const ScreenSound& moveCursorSound, const platform::BoundAction& cancelAction,
                                        const ScreenSound& cancelSound);
};

}  // namespace arvex
