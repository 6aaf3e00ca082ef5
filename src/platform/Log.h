#pragma once
// The log: information, warnings and errors, to stderr and to any capture a test holds.
// Safe to call from worker threads.
#include <string>
#include <string_view>
#include <vector>

namespace arvex::platform {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

namespace Log {
void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Write(LogLevel level, std::string_view text);

// Off while tests run, so a suite's output stays readable; the capture sees every line either way.
void SetEcho(bool echoToStderr);

// Records every line written while it lives. Captures nest; each sees all lines.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    std::vector<LogEntry> Entries() const;
    bool Contains(LogLevel level, std::string_view text) const;  // an entry whose text contains `text`
    int Count(LogLevel level) const;
    void Clear();

private:
    friend void Write(LogLevel, std::string_view);
    std::vector<LogEntry> entries_;
};
}  // namespace Log

}  // namespace arvex::platform
