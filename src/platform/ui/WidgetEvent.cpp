#include "platform/ui/WidgetEvent.h"

#include <cmath>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"

namespace arvex::platform {
namespace {

using Parameter = OperationTarget::Parameter;
using BoundOperation = BoundCall<void(const OperationArgument&)>;

bool IsNumeric(Parameter kind) { return kind == Parameter::Int || kind == Parameter::Float || kind == Parameter::Bool; }

// Numbers and flags convert among themselves; a text only to a text; nothing only to nothing.
bool Convertible(Parameter from, Parameter to) {
    return to == Parameter::None || from == to || (IsNumeric(from) && IsNumeric(to));
}

OperationArgument Convert(const OperationArgument& value, Parameter to) {
    if (to == Parameter::None) return {};
    if (to == Parameter::Text) return value;
    double number = 0;
    if (const auto* i = std::get_if<int>(&value)) number = *i;
    else if (const auto* f = std::get_if<float>(&value)) number = *f;
    else if (const auto* b = std::get_if<bool>(&value)) number = *b ? 1 : 0;
    if (to == Parameter::Int) return static_cast<int>(std::lround(number));
    if (to == Parameter::Float) return static_cast<float>(number);
    return number != 0;
}

std::string_view ParameterName(Parameter parameter) {
    switch (parameter) {
        case Parameter::Int: return "a whole number";
        case Parameter::Float: return "a number";
        case Parameter::Bool: return "a flag";
        case Parameter::Text: return "a text";
        case Parameter::Widget: return "a widget";
        case Parameter::None: break;
    }
    return "nothing";
}

void Warn(const Component& widget, std::string_view field, const std::string& problem) {
    const std::string_view file = Templates::Instantiating();
    Log::Warning("template '" + std::string(file.empty() ? "(none)" : file) + "': widget '" + widget.gameObject()->name +
                 "' field '" + std::string(field) + "' " + problem);
}

// The nearest operation of that name: the widget's own object first, then up its parents.
const OperationTarget::Operation* FindOperation(const Component& widget, std::string_view name, const Object*& owner) {
    for (const Transform* at = &widget.gameObject()->transform(); at; at = at->parent())
        for (Component* component : at->gameObject()->components())
            if (auto* target = dynamic_cast<OperationTarget*>(component))
                if (const auto* operation = target->FindOperation(name)) {
                    owner = component;
                    return operation;
                }
    return nullptr;
}

BoundOperation BindWidgetArgument(Component& widget, std::string_view field, const WidgetEvent& event,
                                  const OperationTarget::Operation& operation, const Object* owner) {
    SceneObject* holder = event.widget ? event.widget.get() : widget.gameObject();
    for (Component* candidate : holder->components()) {
        if (!operation.takes(*candidate)) continue;
        const auto invoke = operation.invoke;
        const Ref<Component> argument(candidate);
        return BoundOperation(owner, [invoke, argument](const OperationArgument&) { invoke(OperationArgument(argument.get())); });
    }
    Warn(widget, field, "calls '" + event.call + "', which takes a kind of widget '" + holder->name + "' does not have");
    return {};
}

}  // namespace

BoundOperation BindWidgetEvent(Component& widget, std::string_view field, const WidgetEvent& event, Parameter passed) {
    if (event.empty()) return {};
    const Object* owner = nullptr;
    const OperationTarget::Operation* operation = FindOperation(widget, event.call, owner);
    if (!operation) {
        Warn(widget, field, "calls unknown operation '" + event.call + "'");
        return {};
    }
    if (operation->parameter == Parameter::Widget) return BindWidgetArgument(widget, field, event, *operation, owner);

    const bool authored = event.arg != WidgetEvent::kNoArgument;
    const Parameter given = authored ? Parameter::Int : passed;
    const Parameter wanted = operation->parameter;
    if (!Convertible(given, wanted)) {
        Warn(widget, field, "calls '" + event.call + "', which takes " + std::string(ParameterName(wanted)) + ", with " +
                                std::string(ParameterName(given)));
        return {};
    }
    const auto invoke = operation->invoke;
    const int fixed = event.arg;
    return BoundOperation(owner, [invoke, wanted, authored, fixed](const OperationArgument& value) {
        invoke(Convert(authored ? OperationArgument(fixed) : value, wanted));
    });
}

}  // namespace arvex::platform
