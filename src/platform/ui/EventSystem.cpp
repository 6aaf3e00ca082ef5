/*
 * Sends touches and the left mouse button through one press, drag and release path, the mouse
 * being a pointer with its own id. Press records its target in `pressed_` under the pointer id,
 * Drag and Release look it up there, and a release or a cancelled touch removes it. The selection
 * is separate state that outlasts the press.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Scene.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Selectable.h"

namespace arvex::platform {

EventSystem* EventSystem::current() { return Scene::FindFirst<EventSystem>(); }

Selectable* EventSystem::SelectableAt(glm::vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        const auto* raycaster = (*it)->GetComponent<GraphicRaycaster>();
        if (!raycaster || !raycaster->enabled) continue;
        // The first canvas with a hit ends the search even if that graphic has no selectable above
        // it, so a plain panel in front blocks buttons on the canvases behind.
        if (Graphic* hit = (*it)->Raycast((*it)->ScreenToCanvas(screenPoint))) return hit->gameObject()->GetComponentInParent<Selectable>();
    }
    return nullptr;
}

void EventSystem::Press(int pointerId, glm::vec2 screenPoint) {
    Selectable* target = SelectableAt(screenPoint);
    if (!target || !target->IsInteractable()) {
        // Forgets any earlier target of this pointer, so its next release cannot click it.
        pressed_.erase(pointerId);
        return;
    }
    pressed_[pointerId] = Ref<Selectable>(target);
    SetSelectedGameObject(target->gameObject());
    target->OnPointerDown(screenPoint);
}

void EventSystem::Drag(int pointerId, glm::vec2 screenPoint) {
    auto found = pressed_.find(pointerId);
    if (found != pressed_.end() && found->second && found->second->IsInteractable()) found->second->OnPointerDrag(screenPoint);
}

void EventSystem::Release(int pointerId, glm::vec2 screenPoint) {
    auto found = pressed_.find(pointerId);
    if (found == pressed_.end()) return;
    // Copied out and erased before the handler runs, so a click finds this pointer already
    // released.
    const Ref<Selectable> pressed = found->second;
    pressed_.erase(found);
    // Since the press the target may have gone, been locked or switched off, or the pointer may
    // have slid off it; each of these cancels the click.
    if (pressed && pressed->IsInteractable() && pressed->isActiveAndEnabled() && SelectableAt(screenPoint) == pressed.get())
        pressed->OnPointerClick();
}

void EventSystem::Hover(glm::vec2 screenPoint) {
    Selectable* target = SelectableAt(screenPoint);
    if (target && target->IsInteractable()) SetSelectedGameObject(target->gameObject());
}

void EventSystem::Update() {
    if (current() != this) return;
    for (const Touch& touch : Input::touches()) {
        switch (touch.phase) {
            case TouchPhase::Began: Press(touch.id, touch.position); break;
            case TouchPhase::Moved: Drag(touch.id, touch.position); break;
            case TouchPhase::Ended: Release(touch.id, touch.position); break;
            case TouchPhase::Canceled: pressed_.erase(touch.id); break;
            case TouchPhase::Stationary: break;
        }
    }
    const bool held = Input::GetKey("Mouse0");
    const glm::vec2 mouse = Input::mousePosition();
    // Comparing with the last frame finds the edges: held now but not before is a press, the
    // reverse a release.
    if (held && !mouseHeld_) Press(kMousePointer, mouse);
    else if (held) Drag(kMousePointer, mouse);
    else if (mouseHeld_) Release(kMousePointer, mouse);
    else if (lastMouse_ && *lastMouse_ != mouse) Hover(mouse);
    mouseHeld_ = held;
    lastMouse_ = mouse;
}

}  // namespace arvex::platform
