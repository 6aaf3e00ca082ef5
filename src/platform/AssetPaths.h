#pragma once
// Asset names resolve under one root (default "assets/"). Nothing outside the root is opened:
// absolute names, backslashes and ".." are refused, because content files are outside input.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace arvex::platform::AssetPaths {

void SetRoot(const std::filesystem::path& root);
const std::filesystem::path& Root();

// The file an asset name stands for, or nothing (with the reason in `error`) when the name is refused.
std::optional<std::filesystem::path> Resolve(std::string_view name, std::string* error = nullptr);

// Whole-file read of an asset; false with the reason in `error` when refused or unreadable.
bool ReadText(std::string_view name, std::string& out, std::string* error = nullptr);

}  // namespace arvex::platform::AssetPaths
