#include "platform/ui/EventSystem.h"

#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace arvex::platform {
namespace {
std::vector<PointerEvent>& Queue() {
    static std::vector<PointerEvent> queue;
    return queue;
}
[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] { Queue().clear(); }), true);
}  // namespace

EventSystem* EventSystem::current() { return Scene::FindFirst<EventSystem>(); }

void EventSystem::QueuePointerEvent(const PointerEvent& event) { Queue().push_back(event); }

Selectable* EventSystem::SelectableAt(glm::vec2 screenPoint) {
    const std::vector<Canvas*> canvases = Canvas::InDrawOrder();
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        if (Graphic* hit = (*it)->Raycast((*it)->ScreenToCanvas(screenPoint))) return hit->gameObject()->GetComponentInParent<Selectable>();
    return nullptr;
}

void EventSystem::Press(int pointerId, glm::vec2 screenPoint) {
    Selectable* target = SelectableAt(screenPoint);
    if (!target || !target->IsInteractable()) {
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
    const Ref<Selectable> pressed = found->second;
    pressed_.erase(found);
    if (pressed && pressed->IsInteractable() && pressed->isActiveAndEnabled() && SelectableAt(screenPoint) == pressed.get())
        pressed->OnPointerClick();
}

void EventSystem::Update() {
    if (current() != this) return;
    std::vector<PointerEvent> events;
    events.swap(Queue());
    const float height = static_cast<float>(Screen::height());
    for (const PointerEvent& event : events) {
        const glm::vec2 point{event.devicePosition.x, height - event.devicePosition.y};
        switch (event.phase) {
            case PointerEvent::Phase::Press: Press(event.pointerId, point); break;
            case PointerEvent::Phase::Drag: Drag(event.pointerId, point); break;
            case PointerEvent::Phase::Release: Release(event.pointerId, point); break;
        }
    }
}

}  // namespace arvex::platform
