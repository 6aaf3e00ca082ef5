/*
 * Loads textures, sprites and fonts by name through three process-wide maps that Clear empties. A
 * sprite load goes through LoadTexture, so a sprite and a texture of one name share the same
 * pixels. Nothing here locks the maps, so calls must not overlap on several threads.
 */
#include "platform/ui/UiAssets.h"

#include <climits>
#include <cstring>
#include <map>

#include <stb_image.h>

#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace arvex::platform::UiAssets {
namespace {

// The transparent comparator lets find take a string_view without building a std::string.
template <class T>
using Cache = std::map<std::string, std::shared_ptr<T>, std::less<>>;

// Failed loads are remembered too, so a missing picture is reported once, not every frame.
Cache<Texture>& Textures() {
    // Built on first use, so static initializers in other files may call in at any point.
    static Cache<Texture> textures;
    return textures;
}
Cache<Sprite>& Sprites() {
    static Cache<Sprite> sprites;
    return sprites;
}
Cache<Font>& Fonts() {
    static Cache<Font> fonts;
    return fonts;
}

// The constant exists for its initializer, which adds the reset hook during static initialization;
// the comma expression then yields true.
[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] { Clear(); }), true);

bool IsPng(std::span<const std::uint8_t> b) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    return b.size() >= sizeof signature && std::memcmp(b.data(), signature, sizeof signature) == 0;
}
bool IsJpeg(std::span<const std::uint8_t> b) { return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF; }

}  // namespace

std::shared_ptr<Texture> DecodeTexture(std::span<const std::uint8_t> bytes, std::string* error, int maxSide) {
    const auto fail = [error](std::string reason) {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    // stb_image reads more formats than these two, so the signature is checked first.
    if (!IsPng(bytes) && !IsJpeg(bytes)) return fail("not a PNG or JPEG picture");
    // stb_image takes the length as an int, so a larger size would not survive the cast below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) return fail("too large");
    int width = 0, height = 0, channels = 0;
    const int size = static_cast<int>(bytes.size());
    // Reads just the header. With maxSide 2048, 2048 x 2048 passes and 2049 x 10 is refused. An
    // unreadable header falls through to the full decode, which reports the reason.
    if (maxSide > 0 && stbi_info_from_memory(bytes.data(), size, &width, &height, &channels) &&
        (width > maxSide || height > maxSide))
        return fail("picture larger than " + std::to_string(maxSide) + " x " + std::to_string(maxSide));
    // The final 4 asks for RGBA whatever the file holds, so a JPEG without alpha also yields four
    // bytes per pixel, as the copy below expects.
    stbi_uc* pixels = stbi_load_from_memory(bytes.data(), size, &width, &height, &channels, 4);
    if (!pixels) return fail(std::string("undecodable picture: ") + stbi_failure_reason());
    auto texture = std::make_shared<Texture>(width, height);
    std::memcpy(texture->rgba().data(), pixels, texture->rgba().size());
    stbi_image_free(pixels);
    texture->Apply();
    return texture;
}

std::shared_ptr<Texture> LoadTexture(std::string_view assetName) {
    auto& textures = Textures();
    if (auto found = textures.find(assetName); found != textures.end()) return found->second;
    std::string bytes, error;
    std::shared_ptr<Texture> texture;
    if (AssetPaths::ReadText(assetName, bytes, &error))
        texture = DecodeTexture({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, &error);
    if (!texture) Log::Error("Cannot load texture '" + std::string(assetName) + "': " + error);
    textures.emplace(std::string(assetName), texture);
    return texture;
}

std::shared_ptr<Sprite> LoadSprite(std::string_view assetName) {
    auto& sprites = Sprites();
    if (auto found = sprites.find(assetName); found != sprites.end()) return found->second;
    auto sprite = Sprite::Create(LoadTexture(assetName), std::string(assetName));
    sprites.emplace(std::string(assetName), sprite);
    return sprite;
}

std::shared_ptr<Font> LoadFont(std::string_view fontName) {
    auto& fonts = Fonts();
    if (auto found = fonts.find(fontName); found != fonts.end()) return found->second;
    return fonts.emplace(std::string(fontName), std::make_shared<Font>(std::string(fontName))).first->second;
}

// A linear search over the cache. The returned view points at the map's key, so it must not be
// kept past Clear.
std::string_view NameOf(const Texture* texture) {
    if (texture)
        for (const auto& [name, loaded] : Textures())
            if (loaded.get() == texture) return name;
    return {};
}

bool Fill(const AssetHandle<Texture>& handle) { return handle.Resolve(LoadTexture) != nullptr; }
bool Fill(const AssetHandle<Sprite>& handle) { return handle.Resolve(LoadSprite) != nullptr; }
bool Fill(const AssetHandle<Font>& handle) { return handle.Resolve(LoadFont) != nullptr; }

// Drops only the cache's shares: a texture held elsewhere lives on, but NameOf no longer finds it
// and the next load decodes a new copy.
void Clear() {
    Textures().clear();
    Sprites().clear();
    Fonts().clear();
}

}  // namespace arvex::platform::UiAssets
