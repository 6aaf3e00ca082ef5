#include "fuzz/FuzzDriver.h"

#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "content/StoryRecords.h"
#include "match/FirstScene.h"
#include "match/ScreenWorkers.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/Scene.h"
#include "platform/Template.h"
#include "platform/Time.h"
#include "screens/PlimArvexScreen.h"

namespace arvex::fuzz {

namespace fs = std::filesystem;

namespace {

// Removed when the fuzzer ends; one that crashes leaves it to the script's scratch folder.
struct ScratchFolder {
    fs::path path;
    ~ScratchFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

}  // namespace

// A copy, never the tree itself: a fuzzed input is written into it. Several fuzzers (or jobs of
// one) each get their own.
const fs::path& ScratchRoot() {
    static const ScratchFolder root = [] {
        std::string pattern = (fs::temp_directory_path() / "arvex-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch asset root");
        fs::copy(ARVEX_SAMPLE_ASSETS, pattern, fs::copy_options::recursive);
        fs::create_directories(fs::path(pattern) / "fuzz");
        platform::Log::SetEcho(false);
        platform::AssetPaths::SetRoot(pattern);
        return ScratchFolder{pattern};
    }();
    return root.path;
}

std::string WriteAsset(const std::string& name, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(ScratchRoot() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return name;
}

namespace {

// The first scene with the sample configuration, its start-up run, as the launcher leaves it.
void BootGame() {
    static const bool booted = [] {
        ScratchRoot();
        platform::Engine::Reset();
        BuildFirstScene(LoadFirstSceneConfig("config/global.json"));
        platform::Engine::RunFrame(0);
        return true;
    }();
    (void)booted;
}

void RunFrame() { platform::Engine::RunFrame(platform::Time::fixedDeltaTime()); }

}  // namespace

void InstantiateTemplate(TemplateUse use, const std::uint8_t* data, std::size_t size) {
    BootGame();
    const std::string name = WriteAsset("fuzz/template.json", data, size);
    platform::Templates::ClearCache();
    platform::SceneObject* made = nullptr;
    if (use == TemplateUse::Screen) {
        if (PlimArvexScreen* screen = ScreenWorkers::InstantiateScreen(ScreenTemplate(name))) made = screen->gameObject();
    } else {
        // A battle puts its stage under its "Game" object; an object of the world's root is alike.
        made = platform::Scene::Instantiate(name);
    }
    // Held by reference: the template may destroy itself in its first frame (a timed effect).
    const platform::Ref<platform::SceneObject> held(made);
    RunFrame();
    platform::Scene::Destroy(held);
    RunFrame();
}

}  // namespace arvex::fuzz
