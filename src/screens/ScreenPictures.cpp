/*
 * Writes textures and names into widgets, with ShowCharacter built from the other two helpers.
 */
#include "screens/ScreenPictures.h"

#include "platform/ui/Sprite.h"
#include "platform/ui/UiAssets.h"

namespace arvex::ScreenPictures {

void ShowPicture(platform::Image* image, const platform::AssetHandle<platform::Texture>& picture) {
    if (image == nullptr) return;
    platform::UiAssets::Fill(picture);
    // Each call makes a new sprite from the handle's shared texture, after Fill has been called on
    // that handle.
    image->sprite = platform::Sprite::Create(picture.shared());
}

void ShowName(platform::Text* text, const std::string& name) {
    if (text) text->text = name;
}

void ShowCharacter(const PlimCharacterInfo* character, platform::Image* portrait, platform::Text* name) {
    // Both widgets keep what they showed before; they are not cleared.
    if (character == nullptr) return;
    ShowPicture(portrait, character->profilePictureBig);
    ShowName(name, character->characterName);
}

}  // namespace arvex::ScreenPictures
