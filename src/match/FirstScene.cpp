#include "match/FirstScene.h"

#include "content/ContentLoader.h"
#include "match/PlimArvex.h"
#include "platform/Scene.h"

namespace arvex {

std::shared_ptr<PlimGlobalInfo> LoadFirstSceneConfig(const std::string& configName) {
    auto loaded = std::make_shared<LoadedConfig>(LoadGlobalConfig(configName));
    if (!*loaded) return nullptr;
    // The configuration keeps the cache of the characters and moves it points into alive.
    PlimGlobalInfo* config = loaded->config.get();
    return std::shared_ptr<PlimGlobalInfo>(std::move(loaded), config);
}

PlimArvex* BuildFirstScene(std::shared_ptr<PlimGlobalInfo> config) {
    auto* manager = platform::Scene::CreateObject("Arvex")->AddComponent<PlimArvex>();
    manager->Arvex_Config = std::move(config);
    platform::Scene::SetMainCamera(platform::Scene::CreateObject("Main Camera"));
    return manager;
}

}  // namespace arvex
