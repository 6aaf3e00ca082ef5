#pragma once
// A component whose public operations widgets may call by name: screen templates bind a button's
// click, a toggle's or a slider's value change to "GoToMainMenu" or {"call": "SelectOption", "arg": 2}.
// Each class adds its operations in its constructor, so a derived screen offers its bases' too;
// member pointers to virtual operations dispatch to the most derived override. An operation that
// takes a widget (`void SetMusicVolume(Slider*)`, `void JoinGame(InputField*)`) is handed the
// sending widget or the one its binding names (see WidgetEvent.h).
#include <functional>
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
    struct Operation {
        std::string name;
        Parameter parameter = Parameter::None;
        // Called with an argument already converted to the parameter's kind.
        std::function<void(const OperationArgument&)> invoke;
        // For a widget parameter: whether a widget is of the class the operation takes.
        std::function<bool(const Component&)> takes;
    };

    virtual ~OperationTarget() = default;

    // Null when this target has no operation of that name (exact, case-sensitive).
    const Operation* FindOperation(std::string_view name) const {
        for (const Operation& operation : operations_)
            if (operation.name == name) return &operation;
        return nullptr;
    }

protected:
    template <class T>
    void RegisterOperation(std::string name, void (T::*member)()) {
        T* self = static_cast<T*>(this);
        Add({std::move(name), Parameter::None, [self, member](const OperationArgument&) { (self->*member)(); }, {}});
    }
    template <class T, class P>
    void RegisterOperation(std::string name, void (T::*member)(P)) {
        using Value = std::remove_cvref_t<P>;
        T* self = static_cast<T*>(this);
        if constexpr (std::is_pointer_v<Value>) {
            using Widget = std::remove_cv_t<std::remove_pointer_t<Value>>;
            static_assert(std::is_base_of_v<Component, Widget>, "a widget parameter is a component");
            Add({std::move(name), Parameter::Widget,
                 [self, member](const OperationArgument& argument) {
                     (self->*member)(dynamic_cast<Widget*>(std::get<Component*>(argument)));
                 },
                 [](const Component& widget) { return dynamic_cast<const Widget*>(&widget) != nullptr; }});
        } else {
            static_assert(std::is_same_v<Value, int> || std::is_same_v<Value, float> || std::is_same_v<Value, bool> ||
                              std::is_same_v<Value, std::string>,
                          "widgets pass a whole number, a number, a flag, a text or themselves");
            Add({std::move(name), ParameterOf<Value>(),
                 [self, member](const OperationArgument& argument) { (self->*member)(std::get<Value>(argument)); },
                 {}});
        }
    }

private:
    template <class Value>
    static constexpr Parameter ParameterOf() {
        if constexpr (std::is_same_v<Value, int>) return Parameter::Int;
        else if constexpr (std::is_same_v<Value, float>) return Parameter::Float;
        else if constexpr (std::is_same_v<Value, bool>) return Parameter::Bool;
        else return Parameter::Text;
    }
    // A later registration of a name replaces the earlier one: a derived class re-pointing it.
    void Add(Operation operation) {
        for (Operation& existing : operations_)
            if (existing.name == operation.name) {
                existing = std::move(operation);
                return;
            }
        operations_.push_back(std::move(operation));
    }

    std::vector<Operation> operations_;
};

}  // namespace arvex::platform
