/*
 * Decides whether widgets on an object may be used, walking from it to the root and stopping at
 * the first enabled group that forbids it.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/SceneObject.h"

namespace arvex::platform {

bool CanvasGroup::GroupsAllowInteraction(const SceneObject& object) {
    for (const Transform* at = &object.transform(); at; at = at->parent())
        for (const CanvasGroup* group : at->gameObject()->GetComponents<CanvasGroup>())
            if (group->enabled && !group->interactable) return false;
    return true;
}

}  // namespace arvex::platform
