#pragma once
// Filling the picture and name widgets the selection and loading screens share: a picture shows
// the whole of its texture, and any widget a template leaves out is skipped.
#include <string>

#include "content/CharacterRecords.h"
#include "platform/AssetHandle.h"
#include "platform/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace arvex::ScreenPictures {

void ShowPicture(platform::Image* image, const platform::AssetHandle<platform::Texture>& picture);
void ShowName(platform::Text* text, const std::string& name);
// The character's big portrait and name; nothing for no character.
void ShowCharacter(const PlimCharacterInfo* character, platform::Image* portrait, platform::Text* name);

}  // namespace arvex::ScreenPictures
