#pragma once
// A component whose public operations widgets may call by name: screen templates bind a button's
// click, a toggle's or a slider's value change to "GoToMainMenu" or {"call": "SelectOption", "args": [2, 1]}.
// Each class adds its operations in its constructor, so a derived screen offers its bases' too;
// member pointers to virtual operations dispatch to the most derived override. An operation that
// takes a widget (`void SetMusicVolume(Slider*)`, `void JoinGame(InputField*)`) is handed the
// sending widget or the one its binding names (see WidgetEvent.h).
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Component.h"

namespace arvex::platform {

// What a widget hands an operation: nothing (a click), the authored argument, the widget's value,
// or a widget.
using OperationArgument = std::variant<std::monostate, int, float, bool, std::string, Component*>;

class OperationTarget {
public:
    enum class Parameter { None, Int, Float, Bool, Text, Widget };
    // One operation of one signature; a name may carry several (`TrySelectCharacter()`,
    // `TrySelectCharacter(int)`, `TrySelectCharacter(int, int)`), and a binding picks the one
    // its arguments suit.
    struct Operation {
        std::string name;
        std::vector<Parameter> parameters;  // none for an operation without arguments
        // Called with one argument per parameter, each already converted to the parameter's kind.
        std::function<void(std::span<const OperationArgument>)> invoke;
        // For a widget parameter: whether a widget is of the class the operation takes.
        std::function<bool(const Component&)> takes;
    };

    virtual ~OperationTarget() = default;

    // Every operation of that name (exact, case-sensitive), in registration order; empty for none.
    std::vector<const Operation*> FindOperations(std::string_view name) const {
        std::vector<const Operation*> found;
        for (const Operation& operation : operations_)
            if (operation.name == name) found.push_back(&operation);
        return found;
    }
    // The first operation of that name, for a name with one signature; null for none.
    const Operation* FindOperation(std::string_view name) const {
        const auto found = FindOperations(name);
        return found.empty() ? nullptr : found.front();
    }

protected:
    template <class T>
    void RegisterOperation(std::string name, void (T::*member)()) {
        T* self = static_cast<T*>(this);
        Add({std::move(name), {}, [self, member](std::span<const OperationArgument>) { (self->*member)(); }, {}});
    }
    template <class T, class P>
    void RegisterOperation(std::string name, void (T::*member)(P)) {
        using Value = std::remove_cvref_t<P>;
        T* self = static_cast<T*>(this);
        if constexpr (std::is_pointer_v<Value>) {
            using Widget = std::remove_cv_t<std::remove_pointer_t<Value>>;
            static_assert(std::is_base_of_v<Component, Widget>, "a widget parameter is a component");
            Add({std::move(name), {Parameter::Widget},
                 [self, member](std::span<const OperationArgument> arguments) {
                     (self->*member)(dynamic_cast<Widget*>(std::get<Component*>(arguments[0])));
                 },
                 [](const Component& widget) { return dynamic_cast<const Widget*>(&widget) != nullptr; }});
        } else {
            Add({std::move(name), {ParameterOf<Value>()},
                 [self, member](std::span<const OperationArgument> arguments) { (self->*member)(std::get<Value>(arguments[0])); },
                 {}});
        }
    }
    template <class T, class P1, class P2>
    void RegisterOperation(std::string name, void (T::*member)(P1, P2)) {
        using First = std::remove_cvref_t<P1>;
        using Second = std::remove_cvref_t<P2>;
        T* self = static_cast<T*>(this);
        Add({std::move(name), {ParameterOf<First>(), ParameterOf<Second>()},
             [self, member](std::span<const OperationArgument> arguments) {
                 (self->*member)(std::get<First>(arguments[0]), std::get<Second>(arguments[1]));
             },
             {}});
    }

private:
    template <class Value>
    static constexpr Parameter ParameterOf() {
        static_assert(std::is_same_v<Value, int> || std::is_same_v<Value, float> || std::is_same_v<Value, bool> ||
                          std::is_same_v<Value, std::string>,
                      "widgets pass a whole number, a number, a flag, a text or themselves");
        if constexpr (std::is_same_v<Value, int>) return Parameter::Int;
        else if constexpr (std::is_same_v<Value, float>) return Parameter::Float;
        else if constexpr (std::is_same_v<Value, bool>) return Parameter::Bool;
        else return Parameter::Text;
    }
    // A later registration of a signature replaces the earlier one: a derived class re-pointing it.
    void Add(Operation operation) {
        for (Operation& existing : operations_)
            if (existing.name == operation.name && existing.parameters == operation.parameters) {
                existing = std::move(operation);
                return;
            }
        operations_.push_back(std::move(operation));
    }

    std::vector<Operation> operations_;
};

}  // namespace arvex::platform
