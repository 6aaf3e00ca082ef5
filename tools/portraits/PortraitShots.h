#pragma once
// The pictures of the sample game's menus, drawn from its content.
#include <filesystem>

#include "content/GlobalInfo.h"

namespace arvex::portraits {

// Every configured character's small and big portrait and every stage's screenshot, written under
// `outRoot` at the asset names the records give (a record naming none gets none). False when a
// picture could not be made; each failure is on stderr, naming the record and the file.
bool RenderAll(const PlimGlobalInfo& config, const std::filesystem::path& outRoot);

}  // namespace arvex::portraits
