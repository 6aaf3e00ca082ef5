/*
 * Sends each log line to stderr, unless echo is off, and to every registered capture. One mutex
 * guards the echo flag, the capture list and the entries of all captures, so lines from several
 * threads arrive whole and in one order. A capture registers itself on construction and leaves the
 * list on destruction.
 */
#include "platform/Log.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace arvex::platform::Log {
namespace {
// Built on first use, so logging already works while other files' globals are being constructed.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}
std::vector<Capture*>& Captures() {
    static std::vector<Capture*> captures;
    return captures;
}
bool echo = true;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "info";
}
}  // namespace

void Write(LogLevel level, std::string_view text) {
    // The mutex is not recursive: nothing that runs under it may log or call a capture's methods,
    // or the thread would block on itself.
    std::lock_guard lock(LogMutex());
    // A string_view need not end in a null, so the length is passed along with the pointer.
    if (echo) std::fprintf(stderr, "[%s] %.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    for (Capture* capture : Captures()) capture->entries_.push_back({level, std::string(text)});
}

void Info(std::string_view text) { Write(LogLevel::Info, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void SetEcho(bool echoToStderr) {
    std::lock_guard lock(LogMutex());
    echo = echoToStderr;
}

Capture::Capture() {
    std::lock_guard lock(LogMutex());
    Captures().push_back(this);
}

Capture::~Capture() {
    std::lock_guard lock(LogMutex());
    auto& all = Captures();
    // Captures may end in any order, as only this one is taken out.
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

std::vector<LogEntry> Capture::Entries() const {
    std::lock_guard lock(LogMutex());
    // The copy is made before the lock is released, so the caller can walk it while other threads
    // keep logging.
    return entries_;
}

bool Capture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(LogMutex());
    return std::any_of(entries_.begin(), entries_.end(), [&](const LogEntry& e) {
        // An empty text matches any entry of the level.
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

int Capture::Count(LogLevel level) const {
    std::lock_guard lock(LogMutex());
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [&](const LogEntry& e) { return e.level == level; }));
}

void Capture::Clear() {
    std::lock_guard lock(LogMutex());
    entries_.clear();
}

}  // namespace arvex::platform::Log
