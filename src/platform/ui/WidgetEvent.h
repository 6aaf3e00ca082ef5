#pragma once
// A widget event as a screen template authors it: the operation to call, by name, on the nearest
// component that offers it (the widget's own object first, then up its parents: the screen at the
// template's root), with optional whole-number arguments, one ("arg") or several ("args"):
//   "onClick": {"call": "SelectOption", "arg": 2}
//   "onClick": {"call": "TrySelectCharacter", "args": [0, 2]}
// A name with several signatures is bound to the one that takes as many arguments as are
// authored; without any, to the one that takes what the widget passes (a toggle its new state, a
// slider its new value), else to the one that takes nothing. An operation that takes a widget gets
// one of that class from the object "widget" names ("#id" in the same template), or from the
// sending widget's own object:
//   "onClick": {"call": "JoinGame", "widget": "#addressField"}
#include <climits>
#include <string>
#include <vector>

#include "platform/BoundAction.h"
#include "platform/FieldVisitor.h"
#include "platform/ui/OperationTarget.h"

namespace arvex::platform {

struct WidgetEvent {
    // Content never authors this value; it stands for "no argument".
    static constexpr int kNoArgument = INT_MIN;

    std::string call;
    int arg = kNoArgument;
    std::vector<int> args;
    Ref<SceneObject> widget;

    bool empty() const { return call.empty(); }
    void VisitFields(FieldVisitor& v) {
        v("call", call);
        v("arg", arg);
        v("args", args);
        v("widget", widget);
    }
};

// The bound call for `event` seen from `widget` (whose `field` names it in warnings), given the
// value the widget passes. Empty, with a warning naming the template being built, when no
// component offers the operation or the argument does not suit it.
BoundCall<void(const OperationArgument&)> BindWidgetEvent(Component& widget, std::string_view field,
                                                          const WidgetEvent& event, OperationTarget::Parameter passed);

}  // namespace arvex::platform
