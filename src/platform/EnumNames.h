#pragma once
// Enumerations authored by member name carry a name table built from the very list that declares
// them, so the two can never drift apart. A table is found through ArvexEnumTable(E), which
// ARVEX_ENUM_NAMES declares next to the enumeration: any folder's enumeration plugs in that way.
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace arvex::platform {

struct EnumTable {
    std::string_view typeName;
    std::string_view memberList;  // "Foward, Back, Up"
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    { ArvexEnumTable(value) } -> std::same_as<EnumTable>;
};

// "Foward, Back, Up" -> {"Foward", "Back", "Up"}
std::vector<std::string> SplitEnumMembers(std::string_view list);

template <NamedEnum E>
const std::vector<std::string>& EnumNames() {
    static const std::vector<std::string> names = SplitEnumMembers(ArvexEnumTable(E{}).memberList);
    return names;
}

template <NamedEnum E>
constexpr std::string_view EnumTypeName() {
    return ArvexEnumTable(E{}).typeName;
}

// The member's name exactly as declared; an unnamed value (never produced by the reader) reads as "".
template <NamedEnum E>
std::string_view EnumName(E value) {
    const auto& names = EnumNames<E>();
    const auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// A stored number becomes a member only when it names one: an unchecked cast of a bad file's
// number would hand the simulation a state no switch handles.
template <NamedEnum E>
std::optional<E> EnumFromNumber(std::int64_t number) {
    if (number < 0 || number >= static_cast<std::int64_t>(EnumNames<E>().size())) return std::nullopt;
    return static_cast<E>(number);
}

template <NamedEnum E>
constexpr std::int32_t EnumNumber(E value) {
    return static_cast<std::int32_t>(value);
}

template <NamedEnum E>
std::size_t EnumCount() {
    return EnumNames<E>().size();
}

}  // namespace arvex::platform

// Declares `enum class Name : int32_t` numbered from 0 in the order given, and its name table.
#define ARVEX_ENUM(Name, ...)                       \
    enum class Name : std::int32_t { __VA_ARGS__ }; \
    ARVEX_ENUM_NAMES(Name, Name, __VA_ARGS__)

// The name table of an enumeration declared elsewhere (an engine type content stores, a member
// enumeration of a class), at namespace scope in or around the enumeration's namespace; the
// members must be listed in their declared order.
#define ARVEX_ENUM_NAMES(Type, Name, ...)                                                 \
    [[maybe_unused]] constexpr ::arvex::platform::EnumTable ArvexEnumTable(Type) { \
        return {#Name, #__VA_ARGS__};                                                     \
    }
