#pragma once
// Textures, sprites and fonts by asset name, each loaded once and shared. Textures are PNG or JPEG
// files under the asset root, decoded to pixels in memory (headless too; uploading is the desktop's).
// A sprite asset is the whole texture of the same name; a font is its name.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/AssetHandle.h"
#include "platform/FieldVisitor.h"
#include "platform/Texture.h"
#include "platform/ui/Font.h"
#include "platform/ui/Sprite.h"

namespace arvex::platform::UiAssets {

// Null, with one error naming the file, when the name is refused or the file is no PNG or JPEG.
std::shared_ptr<Texture> LoadTexture(std::string_view assetName);
std::shared_ptr<Sprite> LoadSprite(std::string_view assetName);
std::shared_ptr<Font> LoadFont(std::string_view fontName);

// Pixels from PNG or JPEG bytes (files, downloads); null with the reason in `error` otherwise,
// also when `maxSide` is above 0 and either side of the picture is larger (checked before decoding).
std::shared_ptr<Texture> DecodeTexture(std::span<const std::uint8_t> bytes, std::string* error, int maxSide = 0);

// The asset name a loaded texture came from; empty for one made in code.
std::string_view NameOf(const Texture* texture);

// Loads what a content record names into its handle; false when nothing could be loaded.
bool Fill(const AssetHandle<Texture>& handle);
bool Fill(const AssetHandle<Sprite>& handle);
bool Fill(const AssetHandle<Font>& handle);

// Forgets everything loaded (a fresh engine, or a test with another asset root).
void Clear();

}  // namespace arvex::platform::UiAssets

namespace arvex::platform {

// Widget fields hold the shared asset itself, authored by asset name.
template <class T, std::shared_ptr<T> (*Load)(std::string_view)>
struct LoadedAssetTraits {
    static void Assign(std::shared_ptr<T>& asset, const std::string& name, FieldResolver*, const FieldSite&) {
        asset = name.empty() ? nullptr : Load(name);
    }
};
template <>
struct ReferenceTraits<std::shared_ptr<Texture>> : LoadedAssetTraits<Texture, UiAssets::LoadTexture> {
    static std::string Name(const std::shared_ptr<Texture>& texture) { return std::string(UiAssets::NameOf(texture.get())); }
};
template <>
struct ReferenceTraits<std::shared_ptr<Sprite>> : LoadedAssetTraits<Sprite, UiAssets::LoadSprite> {
    static std::string Name(const std::shared_ptr<Sprite>& sprite) { return sprite ? sprite->name() : std::string(); }
};
template <>
struct ReferenceTraits<std::shared_ptr<Font>> : LoadedAssetTraits<Font, UiAssets::LoadFont> {
    static std::string Name(const std::shared_ptr<Font>& font) { return font ? font->name() : std::string(); }
};

}  // namespace arvex::platform
