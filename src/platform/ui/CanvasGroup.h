#pragma once
// Fades and locks a whole UI subtree at once: the manager keeps the root's alpha at 0 while a
// battle is being built, and screens lock their widgets through `interactable`.
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace arvex::platform {

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Whether every enabled group on the object and above it lets its widgets be used.
    static bool GroupsAllowInteraction(const SceneObject& object);

    void VisitFields(FieldVisitor& v) override {
        v("alpha", alpha);
        v("interactable", interactable);
        v("blocksRaycasts", blocksRaycasts);
    }
};

}  // namespace arvex::platform
