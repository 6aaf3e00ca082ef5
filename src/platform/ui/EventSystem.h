#pragma once
// Keeps the selected widget and turns pointer and touch presses into selections and clicks. There is
// no keyboard or pad navigation here: the game navigates through its seats, a second navigator would
// act twice.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex::platform {

class EventSystem : public Component {
public:
    SceneObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(SceneObject* selected) { selected_ = Ref<SceneObject>(selected); }

private:
    Ref<SceneObject> selected_;
};

}  // namespace arvex::platform
