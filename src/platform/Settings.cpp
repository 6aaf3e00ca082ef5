#include "platform/Settings.h"

#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <variant>

#include <nlohmann/json.hpp>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/World.h"

namespace arvex::platform {
namespace {
using Value = std::variant<int, float, std::string>;

struct SettingsState {
    std::filesystem::path file = Settings::DefaultFile();
    std::map<std::string, Value, std::less<>> values;  // sorted: the file's order never depends on history
    // What the file holds as last read or written; nothing when it holds what could not be read.
    std::optional<std::map<std::string, Value, std::less<>>> inFile;
    bool loaded = false;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

std::filesystem::path Beside(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path path = file;
    path += suffix;
    return path;
}

// The first save writes defaults over the file, so what could not be read is kept for the player.
void KeepUnreadable(const std::filesystem::path& file) {
    const std::filesystem::path kept = Beside(file, ".bad");
    std::error_code ec;
    std::filesystem::copy_file(file, kept, std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
        Log::Error("settings file '" + file.string() + "' is unreadable and cannot be kept as '" + kept.string() +
                   "': " + ec.message() + "; using defaults");
    } else {
        Log::Warning("settings file '" + file.string() + "' is unreadable; kept as '" + kept.string() +
                     "', using defaults");
    }
}

// A stored value, or nothing for a number beyond its kind's range (an unsigned one read as signed
// would wrap) or a value of no stored kind.
std::optional<Value> ReadValue(const nlohmann::json& value) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number <= INT32_MAX) return static_cast<int>(number);
    } else if (value.is_number_integer()) {
        const auto number = value.get<std::int64_t>();
        if (number >= INT32_MIN && number <= INT32_MAX) return static_cast<int>(number);
    } else if (value.is_number_float()) {
        const double number = value.get<double>();
        if (std::isfinite(number) && std::fabs(number) <= FLT_MAX) return static_cast<float>(number);
    } else if (value.is_string()) {
        return value.get<std::string>();
    }
    return std::nullopt;
}

void Load(SettingsState& s) {
    s.loaded = true;
    s.values.clear();
    s.inFile.reset();
    std::ifstream in(s.file, std::ios::binary);
    if (!in) {
        s.inFile.emplace();  // first run: defaults, nothing to say
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto document = nlohmann::json::parse(text.str(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        KeepUnreadable(s.file);
        return;
    }
    for (const auto& [key, value] : document.items()) {
        if (auto read = ReadValue(value)) {
            s.values[key] = std::move(*read);
        } else {
            Log::Warning("settings file '" + s.file.string() + "': key '" + key + "' holds " +
                         (value.is_number() ? value.dump() + ", out of range" : "no number or text") + "; ignored");
        }
    }
    s.inFile = s.values;
}

SettingsState& Loaded() {
    SettingsState& s = State();
    if (!s.loaded) Load(s);
    return s;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    const auto& values = Loaded().values;
    auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const T* stored = std::get_if<T>(&found->second);
    return stored ? *stored : defaultValue;
}

void Set(std::string_view key, Value value) { Loaded().values.insert_or_assign(std::string(key), std::move(value)); }

// How a value is written to the file. A float goes as the shortest text that reads back as the
// same float ("0.7"), not as the double it widens to (0.6999999284744263).
template <class T>
const T& Written(const T& value) {
    return value;
}
double Written(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text - 1, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out) {
        error = "cannot create '" + path.string() + "'";
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    ok = std::fflush(out) == 0 && ok;
    ok = ::fsync(fileno(out)) == 0 && ok;
    ok = std::fclose(out) == 0 && ok;
    if (!ok) error = "cannot write '" + path.string() + "'";
    return ok;
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::string TemporarySuffix(long pid) {
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "." + a temporary string.
    std::string suffix = ".";
    suffix.append(std::to_string(pid)).append(".tmp");
    return suffix;
}

// The rename is only lasting once the folder that holds the new name is on disk too.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = FolderOf(file);
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = descriptor >= 0 && (::fsync(descriptor) == 0 || errno == EINVAL);  // EINVAL: not supported
    if (descriptor >= 0) ::close(descriptor);
    if (!synced) Log::Warning("settings saved in '" + folder.string() + "', which may not keep them through a power cut");
}

// A game killed mid-save leaves its temporary behind; it is never read, and the next save that
// writes removes it once its process is gone. A live process's one (another game saving now) is
// never touched.
void RemoveTemporariesOfEndedGames(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".";
    std::error_code ec;
    for (std::filesystem::directory_iterator entry(FolderOf(file), ec), end; !ec && entry != end; entry.increment(ec)) {
        const std::string name = entry->path().filename().string();
        if (name.size() <= prefix.size() + 4 || !name.starts_with(prefix) || !name.ends_with(".tmp")) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size(), name.size() - prefix.size() - 4);
        long pid = 0;
        std::from_chars(digits.data(), digits.data() + digits.size(), pid);
        if (pid <= 0 || std::to_string(pid) != digits) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) continue;
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) std::filesystem::remove(entry->path(), ignored);
    }
}
}  // namespace

std::filesystem::path Settings::DefaultFile() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::filesystem::path base;
    if (config && *config) {
        base = config;
    } else {
        const char* home = std::getenv("HOME");
        base = std::filesystem::path(home && *home ? home : ".") / ".config";
    }
    return base / "arvex" / "settings.json";
}

void Settings::SetFile(const std::filesystem::path& file) {
    SettingsState& s = State();
    s.file = file;
    s.loaded = false;
    s.values.clear();
}
const std::filesystem::path& Settings::File() { return State().file; }

int Settings::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float Settings::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string Settings::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
bool Settings::HasKey(std::string_view key) { return Loaded().values.contains(key); }
void Settings::SetInt(std::string_view key, int value) { Set(key, value); }
void Settings::SetFloat(std::string_view key, float value) { Set(key, value); }
void Settings::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void Settings::DeleteKey(std::string_view key) {
    auto& values = Loaded().values;
    if (auto found = values.find(key); found != values.end()) values.erase(found);
}

bool Settings::Save() {
    SettingsState& s = Loaded();
    // Every setter saves at once and start-up sets each sound setting: most saves change nothing.
    if (s.inFile == s.values) return true;
    nlohmann::json document = nlohmann::json::object();
    // By entry, not by structured binding: a lambda may not capture a binding before C++20's fix (clang 14).
    for (const auto& entry : s.values) std::visit([&](const auto& v) { document[entry.first] = Written(v); }, entry.second);
    std::string text = document.dump(2) + "\n";

    std::error_code ec;
    if (s.file.has_parent_path()) std::filesystem::create_directories(s.file.parent_path(), ec);
    // One temporary per process: two games saving at once must not write into each other's.
    const std::filesystem::path temporary = Beside(s.file, TemporarySuffix(::getpid()));
    std::string error;
    bool ok = WriteFile(temporary, text, error);
    if (ok) {
        std::filesystem::rename(temporary, s.file, ec);
        if (ec) {
            ok = false;
            error = "cannot replace '" + s.file.string() + "': " + ec.message();
        }
    }
    if (!ok) {
        Log::Error("settings not saved: " + error);
        // Leave no half-written temporary behind; the old file is untouched.
        if (std::filesystem::is_regular_file(temporary, ec)) std::filesystem::remove(temporary, ec);
        return false;
    }
    s.inFile = s.values;
    SyncFolder(s.file);
    RemoveTemporariesOfEndedGames(s.file);
    return true;
}

namespace internal {
void ResetSettings() { State() = SettingsState{}; }
}  // namespace internal

}  // namespace arvex::platform
