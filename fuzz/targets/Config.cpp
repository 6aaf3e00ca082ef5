// The configuration as the launcher reads it, with every character, move and set it names.
#include "fuzz/FuzzDriver.h"
#include "match/FirstScene.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    arvex::LoadFirstSceneConfig(arvex::fuzz::WriteAsset("fuzz/config.json", data, size));
    return 0;
}
