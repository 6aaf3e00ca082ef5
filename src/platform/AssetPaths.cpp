#include "platform/AssetPaths.h"

#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace arvex::platform::AssetPaths {
namespace {
// The root and, per name under it (normalised, a folder's or a file's), whether it is reached without
// a symbolic link that leads out: nothing for inside, else the link that leads out. A load names a
// few dozen folders and files hundreds of times (every clip names its model), so each is checked
// once per root (content does not move while the game runs), never again for each name through it.
struct RootState {
    std::filesystem::path root = "assets";
    std::map<std::string, std::optional<std::filesystem::path>, std::less<>> checked;
};

RootState& State() {
    static RootState state;
    return state;
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// Splits on '/', dropping "." and empty parts. Any ".." is refused: content has no reason to
// climb, and refusing it outright leaves no way around the root through a folded path.
std::optional<std::string> Normalise(std::string_view name, std::string* error) {
    if (name.empty()) {
        SetError(error, "empty asset name");
        return std::nullopt;
    }
    if (name.front() == '/' || name.find('\\') != std::string_view::npos || name.find(':') == 1) {
        SetError(error, "asset name '" + std::string(name) + "' is not a relative path under the asset root");
        return std::nullopt;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string part(name.substr(start, end - start));
        if (part == "..") {
            SetError(error, "asset name '" + std::string(name) + "' leaves the asset root");
            return std::nullopt;
        }
        if (!part.empty() && part != ".") {
            parts.push_back(std::move(part));
        }
        start = end + 1;
    }
    if (parts.empty()) {
        SetError(error, "asset name '" + std::string(name) + "' names no file");
        return std::nullopt;
    }
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) joined += '/';
        joined += part;
    }
    return joined;
}

// The first part of `file` that does not exist, if it is a symbolic link: its target is missing.
bool ReachesADanglingLink(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::path prefix;
    for (const auto& part : file) {
        prefix /= part;
        if (std::filesystem::exists(prefix, ec)) continue;
        return std::filesystem::is_symlink(std::filesystem::symlink_status(prefix, ec));
    }
    return false;
}
}  // namespace

bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const auto canonicalFolder = std::filesystem::weakly_canonical(folder, ec);
    if (ec) return false;
    const auto canonicalFile = std::filesystem::weakly_canonical(file, ec);
    if (ec || ReachesADanglingLink(file)) return false;
    const auto relative = canonicalFile.lexically_relative(canonicalFolder);
    return !relative.empty() && *relative.begin() != "..";
}

void SetRoot(const std::filesystem::path& root) { State() = RootState{root, {}}; }
const std::filesystem::path& Root() { return State().root; }

namespace {
// The symbolic link on the way to a normalised name that leads out of the root or nowhere, the
// folders above it first. A name that does not exist is not remembered: nothing is followed through
// it now, but it may appear.
std::optional<std::filesystem::path> LinkLeadingOut(std::string_view name) {
    RootState& state = State();
    if (auto known = state.checked.find(name); known != state.checked.end()) return known->second;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        if (auto above = LinkLeadingOut(name.substr(0, slash))) return above;
    }
    const std::filesystem::path path = state.root / name;
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(path, ec);
    std::optional<std::filesystem::path> out;
    if (std::filesystem::is_symlink(status) && !LiesInside(path, state.root)) out = path;
    if (std::filesystem::exists(status)) state.checked.emplace(std::string(name), out);
    return out;
}
}  // namespace

std::optional<std::filesystem::path> Resolve(std::string_view name, std::string* error) {
    auto normal = Normalise(name, error);
    if (!normal) return std::nullopt;
    // With ".." refused, only a symbolic link can lead out: each one on the way must stay inside.
    if (auto out = LinkLeadingOut(*normal)) {
        SetError(error, "asset name '" + std::string(name) + "' leads through the symbolic link '" + out->string() +
                            "', which ends outside the asset root or nowhere");
        return std::nullopt;
    }
    return State().root / *normal;
}

bool ReadText(std::string_view name, std::string& out, std::string* error) {
    auto path = Resolve(name, error);
    if (!path) return false;
    std::error_code ec;
    const auto status = std::filesystem::status(*path, ec);
    // A folder would read as empty text, a pipe or a device would never end.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        SetError(error, "asset '" + std::string(name) + "' is not a file (" + path->string() + ")");
        return false;
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        SetError(error, "cannot open asset '" + std::string(name) + "' (" + path->string() + ")");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    out = text.str();
    return true;
}

}  // namespace arvex::platform::AssetPaths
