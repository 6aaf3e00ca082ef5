#pragma once
// Asset names resolve under one root (default "assets/"). Nothing outside the root is opened:
// absolute names, backslashes and ".." are refused, because content files are outside input, and so
// is a name that passes a symbolic link ending outside the root (or nowhere). Each folder and file
// that exists is checked once per root; SetRoot starts afresh.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace arvex::platform::AssetPaths {

void SetRoot(const std::filesystem::path& root);
const std::filesystem::path& Root();

// The file an asset name stands for, or nothing (with the reason in `error`) when the name is refused.
std::optional<std::filesystem::path> Resolve(std::string_view name, std::string* error = nullptr);

// Whether `file` lies inside `folder` once both are made canonical, every symbolic link followed. A
// dangling link on the way is outside: where it would lead cannot be checked.
bool LiesInside(const std::filesystem::path& file, const std::filesystem::path& folder);

// Whole-file read of an asset; false with the reason in `error` when refused or unreadable.
bool ReadText(std::string_view name, std::string& out, std::string* error = nullptr);

}  // namespace arvex::platform::AssetPaths
