/*
 * Clicks and SetIsOn store the state, update the graphic, and notify last, so a handler that reads
 * the toggle already sees the new state.
 */
#include "platform/ui/Toggle.h"

namespace arvex::platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    if (onValueChanged) onValueChanged(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::ShowState() {
    if (graphic) graphic->enabled = isOn_;
}

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v("isOn", isOn_);
    v("graphic", graphic);
    v("onValueChanged", onValueChangedEvent_);
}

void Toggle::Awake() {
    Selectable::Awake();
    // VisitFields hands out isOn_ directly, past the setters, so the graphic is matched to it
    // here.
    ShowState();
    if (auto call = BindWidgetEvent(*this, "onValueChanged", onValueChangedEvent_, OperationTarget::Parameter::Bool))
        onValueChanged = BoundCall<void(bool)>([call](bool on) { call(OperationArgument(on)); });
}

}  // namespace arvex::platform
