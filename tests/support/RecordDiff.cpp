/*
 * Walks two JSON trees side by side and collects one line per difference, extending the path as it
 * descends. Objects are matched by key and arrays by index; whatever remains is compared as a
 * value.
 */
#include "support/RecordDiff.h"

namespace arvex::test {

namespace {

// An empty path is the root, so a top-level key gets no leading dot: "" and "hits" give "hits",
// while "hits[0]" and "radius" give "hits[0].radius".
std::string Join(const std::string& path, const std::string& key) {
    return path.empty() ? key : path + "." + key;
}

void Compare(const Json& expected, const Json& actual, const std::string& path, std::vector<std::string>& out) {
    if (expected.is_object() && actual.is_object()) {
        for (const auto& item : expected.items()) {
            const auto found = actual.find(item.key());
            if (found == actual.end()) out.push_back(Join(path, item.key()) + ": missing");
            else Compare(item.value(), *found, Join(path, item.key()), out);
        }
        // The loop above visits only the keys of `expected`, so keys that only `actual` has need
        // this second pass.
        for (const auto& item : actual.items())
            if (!expected.contains(item.key())) out.push_back(Join(path, item.key()) + ": unexpected");
        return;
    }
    // Arrays of unequal length fall through to the value comparison and are reported as one
    // difference, with both dumped whole.
    if (expected.is_array() && actual.is_array() && expected.size() == actual.size()) {
        for (std::size_t i = 0; i < expected.size(); ++i)
            Compare(expected[i], actual[i], path + "[" + std::to_string(i) + "]", out);
        return;
    }
    // Numbers compare by value: a file's 1 and a written 1.0 are the same field value.
    const bool sameNumber = expected.is_number() && actual.is_number() &&
                            expected.get<double>() == actual.get<double>();
    if (!sameNumber && expected != actual) out.push_back(path + ": " + expected.dump() + " != " + actual.dump());
}

}  // namespace

std::vector<std::string> JsonDifferences(const Json& expected, const Json& actual) {
    std::vector<std::string> differences;
    Compare(expected, actual, "", differences);
    return differences;
}

}  // namespace arvex::test
