/*
 * Binds the call named in the button's fields to its click action when it awakes.
 */
#include "platform/ui/Button.h"

namespace arvex::platform {

void Button::Click() const {
    if (onClick) onClick();
}

void Button::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v("onClick", onClickEvent_);
}

void Button::Awake() {
    Selectable::Awake();
    // When the binding yields nothing, an `onClick` set by code stays.
    if (auto call = BindWidgetEvent(*this, "onClick", onClickEvent_, OperationTarget::Parameter::None))
        onClick = BoundAction([call] { call(OperationArgument{}); });
}

}  // namespace arvex::platform
