#pragma once
// A button: its click runs `onClick`. A screen template binds it by name,
// "onClick": {"call": "GoToMainMenu"}; code may set `onClick` itself.
#include "platform/BoundAction.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace arvex::platform {

class Button : public Selectable {
public:
    // Empty when nothing is bound ("the click event does not exist").
    BoundAction onClick;

    // What a click does: runs `onClick` when it is set.
    void Click() const;
    void OnPointerClick() override { Click(); }

    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    WidgetEvent onClickEvent_;
};

}  // namespace arvex::platform
