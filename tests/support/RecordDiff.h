#pragma once
// Where two records differ, field by field, from the same list that reads and writes them:
// "hits[0].hurtBoxes[1].radius: 0.5 != 0.6". Tests compare whole records with it and see exactly
// which field went wrong.
#include <string>
#include <vector>

#include "platform/JsonWriter.h"

namespace arvex::test {

using platform::Json;
using platform::ToJson;

// Paths at which `actual` differs from `expected`, each with both values.
std::vector<std::string> JsonDifferences(const Json& expected, const Json& actual);

template <class T>
std::vector<std::string> RecordDifferences(const T& expected, const T& actual) {
    return JsonDifferences(ToJson(expected), ToJson(actual));
}

}  // namespace arvex::test
