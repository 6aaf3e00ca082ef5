#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace arvex::platform {
namespace {
struct Registry {
    std::vector<Ref<Selectable>> created;  // creation order
    std::vector<Ref<Selectable>> enabled;  // the order they were seen enabled
};
Registry& Selectables() {
    static Registry registry;
    return registry;
}
// The point of a selectable's rectangle nearest to `from`: navigation measures to the edge, so a
// wide slider just under a small toggle lies straight below it, not off to the side.
glm::vec2 NearestPoint(const Selectable& selectable, glm::vec2 from) {
    const auto* rect = selectable.GetComponent<RectTransform>();
    if (!rect) return selectable.NavigationPoint();
    const UiRect area = rect->worldRect();
    return glm::clamp(from, area.min(), area.max());
}
[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] { Selectables() = {}; }), true);
}  // namespace

void Selectable::Awake() { Selectables().created.emplace_back(this); }

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::GroupsAllowInteraction(*gameObject()); }

bool Selectable::isSelected() const {
    const EventSystem* events = EventSystem::current();
    return events && events->currentSelectedGameObject() == gameObject();
}

Color Selectable::CurrentTint() const {
    if (!IsInteractable()) return colors.disabledColor;
    return isSelected() ? colors.selectedColor : colors.normalColor;
}

glm::vec2 Selectable::NavigationPoint() const {
    if (auto* rect = GetComponent<RectTransform>()) return rect->worldRect().center();
    return glm::vec2(gameObject()->transform().position());
}

Selectable* Selectable::FindSelectable(glm::vec3 direction) const {
    const glm::vec2 along(direction);
    if (glm::dot(along, along) <= 0) return nullptr;
    const glm::vec2 unit = glm::normalize(along);
    const glm::vec2 from = NavigationPoint();
    Selectable* best = nullptr;
    float bestScore = 0;
    for (Selectable* candidate : allSelectables()) {
        if (candidate == this || !candidate->IsInteractable()) continue;
        const glm::vec2 offset = NearestPoint(*candidate, from) - from;
        const float ahead = glm::dot(unit, offset);
        if (ahead <= 0) continue;
        const float distance = glm::length(offset);
        const float score = ahead * ahead / (distance * distance * distance);
        if (score > bestScore) {
            best = candidate;
            bestScore = score;
        }
    }
    return best;
}

std::vector<Selectable*> Selectable::allSelectables() {
    Registry& registry = Selectables();
    std::erase_if(registry.created, [](const Ref<Selectable>& s) { return s == nullptr; });
    std::erase_if(registry.enabled, [](const Ref<Selectable>& s) { return s == nullptr || !s->isActiveAndEnabled(); });
    for (const Ref<Selectable>& s : registry.created)
        if (s->isActiveAndEnabled() && std::find(registry.enabled.begin(), registry.enabled.end(), s) == registry.enabled.end())
            registry.enabled.push_back(s);
    std::vector<Selectable*> found;
    found.reserve(registry.enabled.size());
    // A control on its way out (destroyed this frame, gone at its end) is no longer part of the
    // UI: a screen replacing another in one frame must not select the old one's buttons.
    for (const Ref<Selectable>& s : registry.enabled)
        if (!s->gameObject()->pendingDestroy()) found.push_back(s.get());
    return found;
}

void Selectable::VisitFields(FieldVisitor& v) {
    v("interactable", interactable);
    v("colors", colors);
    v("targetGraphic", targetGraphic);
}

}  // namespace arvex::platform
