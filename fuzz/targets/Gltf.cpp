// A model file as a character's avatar loads it: its nodes, meshes, skins and clips.
#include <string_view>

#include "fuzz/FuzzDriver.h"
#include "platform/animation/AnimationAssets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace assets = arvex::platform::AnimationAssets;
    // The loader tells the binary form from the text form by the file's extension.
    const bool binary = std::string_view(reinterpret_cast<const char*>(data), size).starts_with("glTF");
    const std::string name = arvex::fuzz::WriteAsset(binary ? "fuzz/model.glb" : "fuzz/model.gltf", data, size);
    assets::Clear();
    assets::LoadAvatar(name);
    return 0;
}
