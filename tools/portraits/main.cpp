// arvex_portraits ASSETS_DIR [OUT_DIR]
// Renders every picture the sample configuration names from the models and stages themselves: each
// character's small and big portrait (`profilePictureSmall`, `profilePictureBig`) from its model
// template in its idle pose, and each stage's `screenshot` from its template. Pictures are written
// under OUT_DIR (default ASSETS_DIR) at the asset names the records give. Drawn off screen through
// the desktop backend (SDL_VIDEODRIVER=offscreen unless another driver is chosen), supersampled and
// filtered down; the same inputs and renderer give the same bytes.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "PortraitShots.h"
#include "content/ContentLoader.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Log.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]).starts_with("-")) {
        std::fprintf(stderr, "usage: arvex_portraits ASSETS_DIR [OUT_DIR]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path out = argc == 3 ? std::filesystem::path(argv[2]) : assets;

    arvex::platform::Engine::Reset();
    arvex::platform::AssetPaths::SetRoot(assets);
    const arvex::LoadedConfig loaded = arvex::LoadGlobalConfig();
    if (!loaded) return 1;
    return arvex::portraits::RenderAll(*loaded.config, out) ? 0 : 1;
}
