#pragma once
// A widget the player can select and use: buttons, toggles, sliders, input fields. Selection and
// navigation work on the enabled selectables in the order they were enabled (the order that breaks
// ties). A selectable can be used when its own `interactable` and every canvas group above it allow.
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/Ref.h"

namespace arvex::platform {

class Graphic;

// The selected one is drawn at its authored colour with a frame of `highlightColor` around it; the
// others a shade darker, and one that cannot be used greyed and faint, so the three never look alike.
struct SelectableColors {
    Color normalColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor = Color::White();
    Color disabledColor{0.45f, 0.45f, 0.45f, 0.45f};
    Color highlightColor{1, 0.8f, 0.25f, 1};
    void VisitFields(FieldVisitor& v) {
        v("normalColor", normalColor);
        v("selectedColor", selectedColor);
        v("disabledColor", disabledColor);
        v("highlightColor", highlightColor);
    }
};

class Selectable : public Component {
public:
    bool interactable = true;
    SelectableColors colors;
    Ref<Graphic> targetGraphic;  // tinted by state; null: the graphic on the same object

    bool IsInteractable() const;
    // The current event system has this one's object selected.
    bool isSelected() const;
    // The tint its target graphic is drawn with now.
    Color CurrentTint() const;
    // Selected and usable: its target graphic carries the highlight frame.
    bool ShowsHighlight() const { return isSelected() && IsInteractable(); }
    // Where navigation measures from: the centre of its rectangle in canvas pixels.
    glm::vec2 NavigationPoint() const;

    // The nearest usable selectable along `direction` (z ignored), measured from this one's centre
    // to the nearest point of each other's rectangle: of those ahead of this one, the one with the
    // greatest cos² / distance (the angle off the direction weighs more than distance,
    // so a pad press on a grid goes straight before it goes diagonal), the earlier enabled on a tie.
    // Null when none lies ahead or the direction is zero.
    Selectable* FindSelectable(glm::vec3 direction) const;

    // Enabled selectables on active objects, in the order they were enabled.
    static std::vector<Selectable*> allSelectables();

    // Pointer input, from the event system, in screen pixels (origin bottom-left, y up).
    virtual void OnPointerDown(glm::vec2 /*screenPoint*/) {}
    virtual void OnPointerDrag(glm::vec2 /*screenPoint*/) {}
    // A release over the same selectable that was pressed.
    virtual void OnPointerClick() {}

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;
};

}  // namespace arvex::platform
