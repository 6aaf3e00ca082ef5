/*
 * Turns one database node into a flat map of child names to texts. Read builds the address, starts
 * the GET and, in its callback, passes a good body to ParseNode or turns a failed transfer into a
 * failed snapshot. Both ways end in the same `done`, so a caller has one place to look for errors.
 */
#include "platform/net/RealtimeDatabase.h"

#include <optional>
#include <string>
#include <utility>

#include "platform/JsonReader.h"
#include "platform/net/Http.h"

namespace arvex::platform::RealtimeDatabase {
namespace {

std::string ChildText(const Json& value) {
    // Taken out with get, since dump would leave the quotes around the text.
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
    return value.dump();
}

DatabaseSnapshot Failed(std::string error) {
    DatabaseSnapshot snapshot;
    snapshot.error = std::move(error);
    return snapshot;
}

}  // namespace

DatabaseSnapshot ParseNode(std::string_view json) {
    // Through the same depth-limited reader as the data assets: the answer is outside input, and
    // a child is written back out as text, which would recurse through every level it holds.
    JsonFailure failure;
    const std::optional<Json> parsed = ParseJsonText(std::string(json), &failure);
    if (!parsed) return Failed("the answer is not JSON: " + failure.reason);
    const Json& node = *parsed;
    if (!node.is_null() && !node.is_object()) return Failed("the node holds no children");
    DatabaseSnapshot snapshot;
    snapshot.ok = true;
    // A null node skips the loop and stays ok with no children, which keeps a missing node apart
    // from a failure.
    if (node.is_object())
        for (const auto& [key, value] : node.items())
            if (!value.is_null()) snapshot.children.emplace(key, ChildText(value));
    return snapshot;
}

void Read(const std::string& address, const std::string& path, std::function<void(const DatabaseSnapshot&)> done) {
    std::string base = address;
    while (!base.empty() && base.back() == '/') base.pop_back();
    Http::Get(base + "/" + path + ".json", [done = std::move(done)](const HttpRequest& request) {
        const HttpResult& result = request.result();
        const DatabaseSnapshot snapshot =
            result.ok ? ParseNode({reinterpret_cast<const char*>(result.bytes.data()), result.bytes.size()})
                      : Failed(result.error);
        if (done) done(snapshot);
    });
}

}  // namespace arvex::platform::RealtimeDatabase
