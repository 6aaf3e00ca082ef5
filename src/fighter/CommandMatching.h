#pragma once
// Finding a command sequence among buffered inputs.
#include <cstddef>
#include <optional>
#include <vector>

namespace arvex {

// The elements of `source` that match `pattern` in order, one per pattern element, or none when the
// pattern does not occur in order. Other inputs may lie between matched ones, and the index stays on
// a match, so one source entry serves consecutive equal pattern entries (Down, Down is found in a
// window that holds a single Down): a lenient reading of a motion, forgiving a doubled press.
template <class T>
std::optional<std::vector<T>> MatchInOrder(const std::vector<T>& pattern, const std::vector<T>& source) {
    std::vector<T> matched;
    std::size_t index = 0;
    for (const T& wanted : pattern) {
        while (index < source.size() && !(source[index] == wanted)) ++index;
        if (index == source.size()) return std::nullopt;
        matched.push_back(source[index]);
    }
    return matched;
}

}  // namespace arvex
