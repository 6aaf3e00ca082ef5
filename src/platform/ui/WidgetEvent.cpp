/*
 * Turns an authored event into a callable. The lookup by name, the choice of signature and the
 * warnings all happen once, at binding; a later call only converts its values and invokes the
 * operation. BindWidgetEvent drives the helpers in that order: FindOperations, Choose, then
 * WidgetArgument if the chosen operation takes a widget.
 */
#include "platform/ui/WidgetEvent.h"

#include <cmath>
#include <string>
#include <vector>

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
    // A target of None accepts any source, since Convert then drops the value.
    return to == Parameter::None || from == to || (IsNumeric(from) && IsNumeric(to));
}

// Goes through double, which holds every int and float exactly. To Int it rounds half away from
// zero (2.5 becomes 3, -2.5 becomes -3); to Bool anything but 0 is true. It does not check the
// pair itself: a value that is no number counts as 0, so Convertible has to be asked first.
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

std::string ParametersName(const std::vector<Parameter>& parameters) {
    if (parameters.empty()) return "nothing";
    std::string name;
    for (const Parameter parameter : parameters) name += (name.empty() ? "" : " and ") + std::string(ParameterName(parameter));
    return name;
}

void Warn(const Component& widget, std::string_view field, const std::string& problem) {
    // Empty when no template is being built, for instance for a widget made in code; the warning
    // then says "(none)".
    const std::string_view file = Templates::Instantiating();
    Log::Warning("template '" + std::string(file.empty() ? "(none)" : file) + "': widget '" + widget.gameObject()->name +
                 "' field '" + std::string(field) + "' " + problem);
}

// The operations of that name on the nearest component offering it: the widget's own object
// first, then up its parents.
std::vector<const OperationTarget::Operation*> FindOperations(const Component& widget, std::string_view name,
                                                              const Object*& owner) {
    for (const Transform* at = &widget.gameObject()->transform(); at; at = at->parent())
        for (Component* component : at->gameObject()->components())
            if (auto* target = dynamic_cast<OperationTarget*>(component))
                if (auto operations = target->FindOperations(name); !operations.empty()) {
                    // The first component with a match ends the search, and signatures are not
                    // gathered across components: a parent's better-fitting one is not considered.
                    // On a miss `owner` is left as the caller set it.
                    owner = component;
                    return operations;
                }
    return {};
}

// The widget of the class the operation takes, on the object the event names or the sender's own.
Component* WidgetArgument(Component& widget, const WidgetEvent& event, const OperationTarget::Operation& operation) {
    SceneObject* holder = event.widget ? event.widget.get() : widget.gameObject();
    // With several components of a fitting class, the first in the object's order is taken.
    for (Component* candidate : holder->components())
        if (operation.takes(*candidate)) return candidate;
    return nullptr;
}

// True only for a widget as the sole parameter; a signature mixing a widget with other values does
// not count.
bool TakesWidget(const OperationTarget::Operation& operation) {
    return operation.parameters.size() == 1 && operation.parameters[0] == Parameter::Widget;
}

// The signature the arguments suit: as many as are authored, all convertible (authored ones that
// suit no signature of several are refused); without any, one argument of what the widget passes,
// then a widget argument; last, one that takes nothing and ignores what it is given.
const OperationTarget::Operation* Choose(const std::vector<const OperationTarget::Operation*>& operations,
                                         const std::vector<int>& authored, Parameter passed) {
    // The first fit in the component's own order wins, with no preference for the exact type: a
    // slider passing 0.7 to a name offered first with Int and then with Float gets the Int one,
    // which receives 1.
    const auto find = [&](auto&& suits) -> const OperationTarget::Operation* {
        for (const auto* operation : operations)
            if (suits(*operation)) return operation;
        return nullptr;
    };
    if (!authored.empty()) {
        if (const auto* exact = find([&](const OperationTarget::Operation& operation) {
                if (operation.parameters.size() != authored.size()) return false;
                // Authored arguments are whole numbers, so each parameter is tested against Int:
                // [0, 2] suits Int and Float, but not Int and Text.
                for (const Parameter parameter : operation.parameters)
                    if (!Convertible(Parameter::Int, parameter)) return false;
                return true;
            }))
            return exact;
        // A lone signature may still match below as a widget or no-argument operation, and the
        // authored numbers are then ignored.
        if (operations.size() > 1) return nullptr;
    } else if (passed != Parameter::None)
        if (const auto* one = find([&](const OperationTarget::Operation& operation) {
                // Widget parameters are left to the next step, because their argument comes from
                // the event's object and not from the passed value.
                return operation.parameters.size() == 1 && !TakesWidget(operation) && Convertible(passed, operation.parameters[0]);
            }))
            return one;
    if (const auto* widget = find(TakesWidget)) return widget;
    return find([](const OperationTarget::Operation& operation) { return operation.parameters.empty(); });
}

std::string Signatures(const std::vector<const OperationTarget::Operation*>& operations) {
    std::string text;
    for (const auto* operation : operations) text += (text.empty() ? "" : ", or ") + ParametersName(operation->parameters);
    return text;
}

}  // namespace

BoundOperation BindWidgetEvent(Component& widget, std::string_view field, const WidgetEvent& event, Parameter passed) {
    // No call authored is not an error: the result is empty and no warning is logged.
    if (event.empty()) return {};
    const Object* owner = nullptr;
    const auto operations = FindOperations(widget, event.call, owner);
    if (operations.empty()) {
        Warn(widget, field, "calls unknown operation '" + event.call + "'");
        return {};
    }
    std::vector<int> authored = event.args;
    // "arg" goes before "args" when both are authored: 2 with [0, 3] becomes 2, 0, 3.
    if (event.arg != WidgetEvent::kNoArgument) authored.insert(authored.begin(), event.arg);
    const OperationTarget::Operation* operation = Choose(operations, authored, passed);
    if (!operation) {
        const std::string given = authored.empty() ? std::string(ParameterName(passed))
                                                   : ParametersName(std::vector<Parameter>(authored.size(), Parameter::Int));
        Warn(widget, field, "calls '" + event.call + "', which takes " + Signatures(operations) + ", with " + given);
        return {};
    }
    // Copied so that the callables below do not hold on to the operation pointer.
    const auto invoke = operation->invoke;
    if (TakesWidget(*operation)) {
        Component* candidate = WidgetArgument(widget, event, *operation);
        if (!candidate) {
            SceneObject* holder = event.widget ? event.widget.get() : widget.gameObject();
            Warn(widget, field, "calls '" + event.call + "', which takes a kind of widget '" + holder->name + "' does not have");
            return {};
        }
        const Ref<Component> argument(candidate);
        // The widget was chosen at binding, so the value passed with the call is ignored; the Ref
        // is read anew on each call.
        return BoundOperation(owner, [invoke, argument](const OperationArgument&) {
            const OperationArgument given[] = {OperationArgument(argument.get())};
            invoke(given);
        });
    }
    const std::vector<Parameter> wanted = operation->parameters;
    return BoundOperation(owner, [invoke, wanted, authored](const OperationArgument& value) {
        std::vector<OperationArgument> arguments;
        // authored[k] stays in range: with authored numbers Choose returns either a signature of
        // exactly that many parameters or, past the widget case handled above, one with none, for
        // which the loop does not run. Without them there is at most one parameter, filled from
        // the passed value. For example [0, 2] for Int and Bool gives 0 and true.
        for (std::size_t k = 0; k < wanted.size(); ++k)
            arguments.push_back(Convert(authored.empty() ? value : OperationArgument(authored[k]), wanted[k]));
        invoke(arguments);
    });
}

}  // namespace arvex::platform
