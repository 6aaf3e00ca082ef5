/*
 * Turns the menu presses of both seats into changes of one shared UI selection.
 * DefaultNavigationSystem reads the presses and passes them to MoveCursor and PressSelected, or
 * runs the cancel action. The selection is read and written through the event system held by
 * PlimArvex; without one, reads give null and writes do nothing. FindFirstSelectable ignores the
 * screen it is given, so its search covers every listed selectable, whichever screen owns it.
 */
#include "screens/ScreenNavigation.h"

#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "screens/MenuPress.h"
#include "platform/SceneObject.h"
#include "platform/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Toggle.h"

namespace arvex {
namespace {

platform::EventSystem* Events() { return PlimArvex::eventSystem.get(); }

platform::SceneObject* Selected() {
    const platform::EventSystem* events = Events();
    return events ? events->currentSelectedGameObject() : nullptr;
}

void Select(platform::SceneObject* object) {
    if (platform::EventSystem* events = Events()) events->SetSelectedGameObject(object);
}

// Widgets are placed by their rectangles, so their world position is the laid-out pivot.
glm::vec3 WorldPosition(const platform::Selectable& selectable) {
    if (const auto* rect = selectable.GetComponent<platform::RectTransform>()) return rect->worldPosition();
    return selectable.transform()->position();
}

// Hidden or non-interactable controls are skipped, so the cursor's fallback never lands on one.
bool Usable(const platform::Selectable* selectable) {
    return selectable != nullptr && selectable->gameObject()->activeInHierarchy() && selectable->IsInteractable();
}

}  // namespace

platform::Selectable* ScreenNavigation::FindFirstSelectable(const PlimArvexScreen*) {
    platform::Selectable* best = nullptr;
    glm::vec3 bestPosition{0};
    for (platform::Selectable* selectable : platform::Selectable::allSelectables()) {
        if (!Usable(selectable)) continue;
        const glm::vec3 position = WorldPosition(*selectable);
        // Heights are compared exactly, so a control even slightly higher beats one further left.
        // With (10, 50), (5, 80), (2, 80) in list order, the second wins on y, then the third wins
        // on x. On a full tie the earlier one stays.
        const bool higher = position.y > bestPosition.y;
        const bool sameRowFurtherLeft = position.y == bestPosition.y && position.x < bestPosition.x;
        // The null test takes the first usable control wherever it lies, even at a negative y; the
        // zero start position is never a real candidate.
        if (best == nullptr || higher || sameRowFurtherLeft) {
            best = selectable;
            bestPosition = position;
        }
    }
    return best;
}

platform::SceneObject* ScreenNavigation::FindFirstSelectableObject(const PlimArvexScreen* screen) {
    platform::Selectable* first = FindFirstSelectable(screen);
    return first ? first->gameObject() : nullptr;
}

void ScreenNavigation::HighlightOption(const PlimArvexScreen*, const platform::Selectable* selectable) {
    // A null selectable clears the selection.
    Select(selectable ? selectable->gameObject() : nullptr);
}

void ScreenNavigation::HighlightOption(const PlimArvexScreen*, platform::SceneObject* selected) { Select(selected); }

void ScreenNavigation::MoveCursor(const PlimArvexScreen* screen, glm::vec3 direction, const ScreenSound& moveCursorSound) {
    platform::SceneObject* current = Selected();
    platform::SceneObject* target = nullptr;
    // A selection that has been hidden or disabled gives no neighbour, so the move falls through
    // to the top-most control.
    if (current != nullptr && current->activeInHierarchy()) {
        const auto* selectable = current->GetComponent<platform::Selectable>();
        if (selectable != nullptr && selectable->IsInteractable()) {
            if (const platform::Selectable* next = selectable->FindSelectable(direction)) target = next->gameObject();
        }
    }
    // This also makes the cursor jump back: in a column of three with no neighbour below the last,
    // moving down there selects the first.
    if (target == nullptr) target = FindFirstSelectableObject(screen);
    // Moving up from the top-most control with nothing above it ends here, without a sound. So
    // does a move when nothing is selected and nothing is usable.
    if (target == current) return;
    PlimArvex::PlaySound(moveCursorSound);
    Select(target);
}

void ScreenNavigation::PressSelected(const PlimArvexScreen* screen, const ScreenSound& selectSound) {
    platform::SceneObject* selected = Selected();
    if (selected == nullptr) {
        PlimArvex::PlaySound(selectSound);
        // The first press only selects; it takes another one to click.
        Select(FindFirstSelectableObject(screen));
        return;
    }
    if (const auto* button = selected->GetComponent<platform::Button>()) {
        // A button without a handler stays silent, so the select sound always goes with a click.
        if (!button->onClick) return;
        PlimArvex::PlaySound(selectSound);
        button->Click();
    } else if (auto* toggle = selected->GetComponent<platform::Toggle>()) {
        toggle->SetIsOn(!toggle->isOn());
    }
}

void ScreenNavigation::DefaultNavigationSystem(const PlimArvexScreen* screen, const ScreenSound& selectSound,
                                               const ScreenSound& moveCursorSound,
                                               const platform::BoundAction& cancelAction, const ScreenSound& cancelSound) {
    // Both seats are read before anything moves, so a press of seat 1 cannot change what seat 2 reads.
    const MenuPress seats[] = {ReadMenuPress(screen, PlimArvex::GetPlayer1Controller()),
                               ReadMenuPress(screen, PlimArvex::GetPlayer2Controller())};
    for (const MenuPress& seat : seats) {
        // The move comes before the confirm, so a seat that sends both in one step presses the
        // control it has just moved to.
        if (seat.moved()) MoveCursor(screen, seat.direction, moveCursorSound);
        if (seat.confirm) {
            PressSelected(screen, selectSound);
            // Leaving here drops whatever seat 2 pressed in the same step if seat 1 confirmed, so
            // one step never presses two controls.
            return;
        }
        if (seat.cancel) {
            PlimArvex::PlaySound(cancelSound);
            if (cancelAction) cancelAction();
            return;
        }
    }
}

}  // namespace arvex
