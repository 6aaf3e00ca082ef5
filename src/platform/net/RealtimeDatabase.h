#pragma once
// A realtime database read through its REST form: one GET of `<address>/<path>.json`. Not
// deterministic (it is the network). The answer must be a JSON object (or null: a node that does
// not exist, which has no children); each child becomes text: texts as they are, booleans "True"
// or "False", numbers in their shortest form, nested objects and lists as compact JSON, null
// children absent. Anything else is a failure, and so is an answer nested deeper than any data
// asset may be.
#include <functional>
#include <map>
#include <string>

namespace arvex::platform {

struct DatabaseSnapshot {
    bool ok = false;
    std::string error;  // why it failed; empty when ok
    std::map<std::string, std::string> children;
};

namespace RealtimeDatabase {
// `done` runs once, on the main thread, with the whole answer.
void Read(const std::string& address, const std::string& path, std::function<void(const DatabaseSnapshot&)> done);
// The children of a node from the JSON text of its value (exposed for the read and its tests).
DatabaseSnapshot ParseNode(std::string_view json);
}  // namespace RealtimeDatabase

}  // namespace arvex::platform
