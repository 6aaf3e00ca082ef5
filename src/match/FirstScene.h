#pragma once
// The scene the game starts in: the match manager holding its configuration, and the main camera
// that carries the music and sound sources.
#include <memory>
#include <string>

#include "content/GlobalInfo.h"

namespace arvex {

class PlimArvex;

// The configuration under the asset root; null for a missing file, broken JSON or a file that holds
// no object (already logged with file, line and column): there is no game to start then.
std::shared_ptr<PlimGlobalInfo> LoadFirstSceneConfig(const std::string& configName);

// Builds the first scene into the (empty) world; start-up runs before the first step.
PlimArvex* BuildFirstScene(std::shared_ptr<PlimGlobalInfo> config);

}  // namespace arvex
