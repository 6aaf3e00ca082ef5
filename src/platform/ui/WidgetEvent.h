#pragma once
// A widget event as a screen template authors it: the operation to call, by name, on the nearest
// component that offers it (the widget's own object first, then up its parents: the screen at the
// template's root), with an optional whole-number argument:
//   "onClick": {"call": "SelectOption", "arg": 2}
// Without "arg", a toggle passes its new state and a slider its new value. An operation that takes
// a widget gets one of that class from the object "widget" names ("#id" in the same template), or
// from the sending widget's own object:
//   "onClick": {"call": "JoinGame", "widget": "#addressField"}
#include <climits>
#include <string>

#include "platform/BoundAction.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/OperationTarget.h"

namespace arvex::platform {

struct WidgetEvent {
    // Content never authors this value; it stands for "no argument".
    static constexpr int kNoArgument = INT_MIN;

    std::string call;
    int arg = kNoArgument;
    Ref<SceneObject> widget;

    bool empty() const { return call.empty(); }
    void VisitFields(FieldVisitor& v) {
        v("call", call);
        v("arg", arg);
        v("widget", widget);
    }
};

// The bound call for `event` seen from `widget` (whose `field` names it in warnings), given the
// value the widget passes. Empty, with a warning naming the template being built, when no
// component offers the operation or the argument does not suit it.
BoundCall<void(const OperationArgument&)> BindWidgetEvent(Component& widget, std::string_view field,
                                                          const WidgetEvent& event, OperationTarget::Parameter passed);

}  // namespace arvex::platform
