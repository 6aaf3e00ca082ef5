#pragma once
// Where the launcher looks for its assets when it is not told.
#include <filesystem>

namespace arvex::launcher {

// The installed sample assets, found from the launcher's own location (bin/ beside share/arvex/),
// so an installed game starts from any folder; else the working folder's "assets", as in a source
// tree.
std::filesystem::path DefaultAssetRoot();

}  // namespace arvex::launcher
