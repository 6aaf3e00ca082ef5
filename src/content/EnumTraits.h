#pragma once
// Content enumerations are stored by number and authored by member name, so each one carries a
// name table built from the very list that declares it: the two can never drift apart.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace arvex {

template <class E>
struct EnumInfo;  // specialised by ARVEX_ENUM for every content enumeration

template <class E>
concept ContentEnum = std::is_enum_v<E> && requires { EnumInfo<E>::typeName; };

namespace detail {
// "Foward, Back, Up" -> {"Foward", "Back", "Up"}
std::vector<std::string> SplitEnumMembers(std::string_view list);
}  // namespace detail

template <ContentEnum E>
const std::vector<std::string>& EnumNames() {
    static const std::vector<std::string> names = detail::SplitEnumMembers(EnumInfo<E>::memberList);
    return names;
}

template <ContentEnum E>
constexpr std::string_view EnumTypeName() {
    return EnumInfo<E>::typeName;
}

// The member's name exactly as declared; an unnamed value (never produced by the loader) reads as "".
template <ContentEnum E>
std::string_view EnumName(E value) {
    const auto& names = EnumNames<E>();
    const auto index = static_cast<std::int64_t>(value);
    if (index < 0 || index >= static_cast<std::int64_t>(names.size())) return {};
    return names[static_cast<std::size_t>(index)];
}

template <ContentEnum E>
std::optional<E> EnumFromName(std::string_view name) {
    const auto& names = EnumNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

// A stored number becomes a member only when it names one: an unchecked cast of a bad file's
// number would hand the simulation a state no switch handles.
template <ContentEnum E>
std::optional<E> EnumFromNumber(std::int64_t number) {
    if (number < 0 || number >= static_cast<std::int64_t>(EnumNames<E>().size())) return std::nullopt;
    return static_cast<E>(number);
}

template <ContentEnum E>
constexpr std::int32_t EnumNumber(E value) {
    return static_cast<std::int32_t>(value);
}

template <ContentEnum E>
std::size_t EnumCount() {
    return EnumNames<E>().size();
}

}  // namespace arvex

// Declares `enum class Name : int32_t` numbered from 0 in the order given, and its name table.
// Use at namespace arvex scope.
#define ARVEX_ENUM(Name, ...)                         \
    enum class Name : std::int32_t { __VA_ARGS__ };   \
    ARVEX_ENUM_NAMES(Name, Name, __VA_ARGS__)

// The name table of an enumeration declared elsewhere (an engine type content stores); the
// members must be listed in their declared order.
#define ARVEX_ENUM_NAMES(Type, Name, ...)                            \
    template <>                                                      \
    struct EnumInfo<Type> {                                          \
        static constexpr std::string_view typeName = #Name;          \
        static constexpr std::string_view memberList = #__VA_ARGS__; \
    }
