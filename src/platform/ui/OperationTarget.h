#pragma once
// A component whose public operations widgets may call by name: screen templates bind a button's
// click, a toggle's or a slider's value change to "GoToMainMenu" or {"call": "SelectOption", "arg": 2}.
// Each class adds its operations in its constructor, so a derived screen offers its bases' too;
// member pointers to virtual operations dispatch to the most derived override.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace arvex::platform {

// What a widget hands an operation: nothing (a click), the authored argument or the widget's value.
using OperationArgument = std::variant<std::monostate, int, float, bool, std::string>;

class OperationTarget {
public:
    enum class Parameter { None, Int, Float, Bool, Text };
    struct Operation {
        std::string name;
        Parameter parameter = Parameter::None;
        // Called with an argument already converted to the parameter's kind.
        std::function<void(const OperationArgument&)> invoke;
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
        Add({std::move(name), Parameter::None, [self, member](const OperationArgument&) { (self->*member)(); }});
    }
    template <class T, class P>
    void RegisterOperation(std::string name, void (T::*member)(P)) {
        using Value = std::remove_cvref_t<P>;
        static_assert(std::is_same_v<Value, int> || std::is_same_v<Value, float> || std::is_same_v<Value, bool> ||
                          std::is_same_v<Value, std::string>,
                      "widgets pass a whole number, a number, a flag or a text");
        T* self = static_cast<T*>(this);
        Add({std::move(name), ParameterOf<Value>(),
             [self, member](const OperationArgument& argument) { (self->*member)(std::get<Value>(argument)); }});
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
