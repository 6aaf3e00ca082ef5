#pragma once
// The player's persistent settings: integers, floats and texts by key, written by an explicit
// Save, which writes only when the values differ from what the file holds. One JSON file; a missing
// file gives defaults silently, an unreadable one is logged, kept beside it as "<file>.bad" and
// gives defaults. Save writes a temporary file of its own process beside it and renames it over, so
// a crash never leaves half a file and two games saving at once both succeed (the last one's values
// stay). The temporary of a game killed mid-save is never read; the next save that writes removes it
// once that process is gone.
#include <filesystem>
#include <string>
#include <string_view>

namespace arvex::platform {

class Settings {
public:
    // $XDG_CONFIG_HOME/arvex/settings.json, else ~/.config/arvex/settings.json.
    static std::filesystem::path DefaultFile();
    // Where settings live from now on; values are read from it at the next access.
    static void SetFile(const std::filesystem::path& file);
    static const std::filesystem::path& File();

    // A key stored under another type reads as the default.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static bool HasKey(std::string_view key);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);

    // False (logged, the old file untouched) when the file could not be written; true without a
    // write when nothing changed since the file was read or written.
    static bool Save();
};

}  // namespace arvex::platform
