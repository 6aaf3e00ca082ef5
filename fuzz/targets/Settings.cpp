// The settings file as the game reads it at its first access, then saved back over itself.
#include "fuzz/FuzzDriver.h"
#include "platform/AssetPaths.h"
#include "platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using arvex::platform::Settings;
    const std::string name = arvex::fuzz::WriteAsset("fuzz/settings.json", data, size);
    Settings::SetFile(arvex::platform::AssetPaths::Root() / name);
    Settings::GetString("language");
    Settings::Save();
    return 0;
}
