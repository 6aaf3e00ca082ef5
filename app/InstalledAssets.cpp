/*
 * Resolves the asset folder against the running executable's path, with a relative fallback.
 */
#include "InstalledAssets.h"

namespace arvex::launcher {

std::filesystem::path DefaultAssetRoot() {
    std::error_code ec;
    const auto launcher = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto installed = (launcher.parent_path() / ARVEX_ASSETS_FROM_LAUNCHER).lexically_normal();
        // Passing ec makes a failed check return false, reaching the fallback instead of throwing.
        if (std::filesystem::is_directory(installed, ec)) return installed;
    }
    return "assets";
}

}  // namespace arvex::launcher
