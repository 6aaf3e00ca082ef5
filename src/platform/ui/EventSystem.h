#pragma once
// Keeps the selected widget and turns pointer and touch presses into selections and clicks: a
// press on a usable selectable selects it, a release over the same one clicks it. There is no
// keyboard or pad navigation here: the game navigates through its seats, a second navigator would
// act twice.
#include <map>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex::platform {

class Selectable;

// A pointer or touch as a device reports it: pixels from the top-left of the screen, y down.
struct PointerEvent {
    enum class Phase { Press, Drag, Release };
    Phase phase = Phase::Press;
    int pointerId = 0;  // the mouse, or one finger
    glm::vec2 devicePosition{0, 0};
};

class EventSystem : public Component {
public:
    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(SceneObject* selected) { selected_ = Ref<SceneObject>(selected); }

    // The one that handles pointers: the first enabled on an active object.
    static EventSystem* current();
    // Devices queue here; the current event system handles the queue in its Update, after the
    // game's own (the match manager's) for that frame.
    static void QueuePointerEvent(const PointerEvent& event);

    // Pointer handling, at screen pixels with the origin bottom-left, y up. A press that finds
    // nothing usable keeps the selection: the game's navigation moves on from it.
    void Press(int pointerId, glm::vec2 screenPoint);
    void Drag(int pointerId, glm::vec2 screenPoint);
    void Release(int pointerId, glm::vec2 screenPoint);

    // The selectable that a pointer at that screen point would reach (the top-most graphic's, or
    // one of its parents'), usable or not; null when none.
    static Selectable* SelectableAt(glm::vec2 screenPoint);

protected:
    void Update() override;

private:
    Ref<SceneObject> selected_;
    std::map<int, Ref<Selectable>> pressed_;
};

}  // namespace arvex::platform
