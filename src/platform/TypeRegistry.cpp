/*
 * Keeps a table of class names with their types and factories, filled through Add and searched
 * from the oldest entry on. Create runs the factory of the entry it finds and returns null for an
 * unknown name.
 */
#include "platform/TypeRegistry.h"

#include <algorithm>

#include "platform/Component.h"
#include "platform/Log.h"

namespace arvex::platform {
namespace {
// A deque: entries handed out by Find stay where they are as others register.
std::deque<TypeRegistry::Entry>& Entries() {
    // Built on first use, so registering from another file's static initialiser works in whatever
    // order those run.
    static std::deque<TypeRegistry::Entry> entries;
    return entries;
}
}  // namespace

void TypeRegistry::Add(Entry entry) {
    if (const Entry* taken = Find(entry.name)) {
        if (taken->type != entry.type) Log::Error("class name '" + entry.name + "' is already registered for another class");
        return;
    }
    Entries().push_back(std::move(entry));
}

bool TypeRegistry::Has(std::string_view name) { return Find(name) != nullptr; }

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) {
    auto& entries = Entries();
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
    return found == entries.end() ? nullptr : &*found;
}

std::unique_ptr<Component> TypeRegistry::Create(std::string_view name) {
    const Entry* entry = Find(name);
    return entry ? entry->create() : nullptr;
}

std::string_view TypeRegistry::NameOf(const std::type_info& type) {
    const std::type_index wanted(type);
    // Names are unique but types need not be: a class registered under two names answers with the
    // earlier one.
    for (const Entry& entry : Entries())
        if (entry.type == wanted) return entry.name;
    return {};
}

const std::deque<TypeRegistry::Entry>& TypeRegistry::All() { return Entries(); }

// Ends the life of pointers from Find and views from NameOf.
void internal::ResetTypeRegistry() { Entries().clear(); }

}  // namespace arvex::platform
