#pragma once
// Keeps the selected widget and turns pointer and touch presses into selections and clicks: a
// press on a usable selectable selects it, a release over the same one clicks it, and the mouse
// moved onto one selects it, as desktop menus do. There is no
// keyboard or pad navigation here: the game navigates through its seats, a second navigator would
// act twice.
#include <map>
#include <optional>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex::platform {

class Selectable;

class EventSystem : public Component {
public:
    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(SceneObject* selected) { selected_ = Ref<SceneObject>(selected); }

    // The one that handles pointers: the first enabled on an active object.
    static EventSystem* current();
    // Pointer id of the mouse's left button; touches keep their own ids (0 and up).
    static constexpr int kMousePointer = -1;

    // Pointer handling, at screen pixels with the origin bottom-left, y up. A press that finds
    // nothing usable keeps the selection: the game's navigation moves on from it.
    void Press(int pointerId, glm::vec2 screenPoint);
    void Drag(int pointerId, glm::vec2 screenPoint);
    void Release(int pointerId, glm::vec2 screenPoint);
    // The mouse moved to that point with no button held: a usable selectable there becomes the
    // selection; over nothing the selection stays, so the pad carries on from it.
    void Hover(glm::vec2 screenPoint);

    // The selectable that a pointer at that screen point would reach (the top-most graphic's, or
    // one of its parents', on the top-most canvas with a graphic raycaster that has a graphic
    // there), usable or not; null when none.
    static Selectable* SelectableAt(glm::vec2 screenPoint);

protected:
    // Reads this frame's touches and the left mouse button from the input manager, after the
    // game's own Update (the match manager's), the current event system only. A backend that turns
    // touches into mouse events too must drop those, or a tap would click twice.
    void Update() override;

private:
    Ref<SceneObject> selected_;
    std::map<int, Ref<Selectable>> pressed_;
    bool mouseHeld_ = false;
    // Where the mouse was last frame; none before the first. A mouse that stays still selects
    // nothing, so it never takes the selection back from the pad.
    std::optional<glm::vec2> lastMouse_;
};

}  // namespace arvex::platform
