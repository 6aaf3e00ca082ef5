/*
 * Loads the sample configuration and overrides the CPU seats and round count in memory, leaving
 * the file itself unchanged.
 */
#include "support/game/SampleRoadConfig.h"

#include "match/FirstScene.h"

namespace arvex::test {

std::shared_ptr<PlimGlobalInfo> SampleRoadConfig() {
    auto config = LoadFirstSceneConfig("config/global.json");
    if (!config) return nullptr;
    config->p1CPUControl = false;
    config->p2CPUControl = false;
    config->roundOptions->totalRounds = 1;
    return config;
}

}  // namespace arvex::test
