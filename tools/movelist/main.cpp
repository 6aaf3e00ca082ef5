// arvex_movelist ASSETS_DIR [PAGE]
// Writes the move lists of the configuration ASSETS_DIR/config/global.json into PAGE (default
// ASSETS_DIR/README.md): the part between the move-list markers is replaced, the rest of the page
// kept byte for byte; a page without them gets the section at its end. The same records always
// give the same bytes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "MoveList.h"
#include "content/ContentLoader.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3 || std::string(argv[1]).starts_with("-")) {
        std::fprintf(stderr, "usage: arvex_movelist ASSETS_DIR [PAGE]\n");
        return 2;
    }
    const std::filesystem::path assets = argv[1];
    const std::filesystem::path page = argc == 3 ? std::filesystem::path(argv[2]) : assets / "README.md";

    arvex::platform::Engine::Reset();
    arvex::platform::AssetPaths::SetRoot(assets);
    const arvex::LoadedConfig loaded = arvex::LoadGlobalConfig();
    if (!loaded) return 1;

    std::string text;
    if (std::ifstream in{page, std::ios::binary}) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    std::ofstream out(page, std::ios::binary | std::ios::trunc);
    out << arvex::movelist::WithSection(text, arvex::movelist::MoveListSection(*loaded.config));
    if (!out) {
        std::fprintf(stderr, "arvex_movelist: cannot write %s\n", page.string().c_str());
        return 1;
    }
    return 0;
}
