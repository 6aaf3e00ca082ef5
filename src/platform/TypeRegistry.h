#pragma once
// Component classes by name: templates and AddComponent(name) create through it, and optional
// add-ons are "installed" exactly when their class is registered. The engine and the game register
// their classes at start-up; Engine::Reset empties the registry, as a fresh process has it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <deque>

namespace arvex::platform {

class Component;

class TypeRegistry {
public:
    struct Entry {
        std::string name;
        std::type_index type;
        std::function<std::unique_ptr<Component>()> create;
    };

    template <class T>
    static void Register(std::string name) {
        Add(Entry{std::move(name), std::type_index(typeid(T)), [] { return std::unique_ptr<Component>(new T()); }});
    }

    static bool Has(std::string_view name);
    // Exact, case-sensitive, first registered; null when none.
    static const Entry* Find(std::string_view name);
    static std::unique_ptr<Component> Create(std::string_view name);
    // The registered name of a class; empty when it has none.
    static std::string_view NameOf(const std::type_info& type);
    static const std::deque<Entry>& All();  // registration order

private:
    // A second class under a taken name is refused with an error; the same class again is a no-op.
    static void Add(Entry entry);
};

namespace internal {
void ResetTypeRegistry();
}  // namespace internal

}  // namespace arvex::platform
