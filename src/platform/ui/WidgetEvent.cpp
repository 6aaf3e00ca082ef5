#include "platform/ui/WidgetEvent.h"

#include <cmath>
#include <optional>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"
#include "platform/Template.h"

namespace arvex::platform {
namespace {

using Parameter = OperationTarget::Parameter;

// Numbers and flags convert among themselves; a text only to a text.
std::optional<OperationArgument> Convert(const OperationArgument& value, Parameter wanted) {
    if (wanted == Parameter::None) return OperationArgument{};
    if (wanted == Parameter::Widget || std::holds_alternative<Component*>(value)) return std::nullopt;
    if (std::holds_alternative<std::monostate>(value)) return std::nullopt;
    if (const auto* text = std::get_if<std::string>(&value))
        return wanted == Parameter::Text ? std::optional<OperationArgument>(*text) : std::nullopt;
    if (wanted == Parameter::Text) return std::nullopt;
    const double number = std::visit(
        [](const auto& v) -> double {
            if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(v)>>) return static_cast<double>(v);
            else return 0.0;
        },
        value);
    switch (wanted) {
        case Parameter::Int: return OperationArgument(static_cast<int>(std::lround(number)));
        case Parameter::Float: return OperationArgument(static_cast<float>(number));
        case Parameter::Bool: return OperationArgument(number != 0);
        default: return std::nullopt;
    }
}

std::string_view ParameterName(Parameter parameter) {
    switch (parameter) {
        case Parameter::Int: return "a whole number";
        case Parameter::Float: return "a number";
        case Parameter::Bool: return "a flag";
        case Parameter::Text: return "a text";
        case Parameter::Widget: return "a widget";
        default: return "nothing";
    }
}

void Warn(const Component& widget, std::string_view field, const std::string& problem) {
    const std::string_view file = Templates::Instantiating();
    Log::Warning("template '" + std::string(file.empty() ? "(none)" : file) + "': widget '" + widget.gameObject()->name +
                 "' field '" + std::string(field) + "' " + problem);
}

}  // namespace

BoundCall<void(const OperationArgument&)> BindWidgetEvent(Component& widget, std::string_view field,
                                                          const WidgetEvent& event, Parameter passed) {
    if (event.empty()) return {};
    const OperationTarget::Operation* operation = nullptr;
    const Object* owner = nullptr;
    for (const Transform* at = &widget.gameObject()->transform(); at && !operation; at = at->parent()) {
        for (Component* component : at->gameObject()->components()) {
            auto* target = dynamic_cast<OperationTarget*>(component);
            if (target && (operation = target->FindOperation(event.call))) {
                owner = component;
                break;
            }
        }
    }
    if (!operation) {
        Warn(widget, field, "calls unknown operation '" + event.call + "'");
        return {};
    }
    if (operation->parameter == Parameter::Widget) {
        SceneObject* holder = event.widget ? event.widget.get() : widget.gameObject();
        Component* argument = nullptr;
        for (Component* candidate : holder->components())
            if (operation->takes(*candidate)) {
                argument = candidate;
                break;
            }
        if (!argument) {
            Warn(widget, field, "calls '" + event.call + "', which takes a kind of widget '" + holder->name + "' does not have");
            return {};
        }
        const auto invoke = operation->invoke;
        const Ref<Component> passed(argument);
        return BoundCall<void(const OperationArgument&)>(owner, [invoke, passed](const OperationArgument&) {
            invoke(OperationArgument(passed.get()));
        });
    }
    const bool authoredArgument = event.arg != WidgetEvent::kNoArgument;
    const OperationArgument sample = authoredArgument ? OperationArgument(event.arg)
                                     : passed == Parameter::Bool ? OperationArgument(false)
                                     : passed == Parameter::Float ? OperationArgument(0.0f)
                                     : passed == Parameter::Text ? OperationArgument(std::string())
                                                                 : OperationArgument();
    if (!Convert(sample, operation->parameter)) {
        Warn(widget, field, "calls '" + event.call + "', which takes " + std::string(ParameterName(operation->parameter)) +
                                ", with " + (authoredArgument ? "a whole number" : std::string(ParameterName(passed))));
        return {};
    }
    const Parameter wanted = operation->parameter;
    const auto invoke = operation->invoke;
    const OperationArgument fixed = authoredArgument ? OperationArgument(event.arg) : OperationArgument();
    return BoundCall<void(const OperationArgument&)>(owner, [invoke, wanted, fixed, authoredArgument](const OperationArgument& value) {
        if (auto argument = Convert(authoredArgument ? fixed : value, wanted)) invoke(*argument);
    });
}

}  // namespace arvex::platform
