#include "platform/net/RealtimeDatabase.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "platform/net/Http.h"

namespace arvex::platform::RealtimeDatabase {
namespace {

std::string ChildText(const nlohmann::json& value) {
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
    const nlohmann::json node = nlohmann::json::parse(json, nullptr, false);
    if (node.is_discarded()) return Failed("the answer is not JSON");
    if (!node.is_null() && !node.is_object()) return Failed("the node holds no children");
    DatabaseSnapshot snapshot;
    snapshot.ok = true;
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
