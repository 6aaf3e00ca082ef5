#include "platform/desktop/GuiTextureCache.h"

#include <epoxy/gl.h>

#include "platform/Texture.h"
#include "platform/desktop/FrameUseCache.h"

namespace arvex::platform::desktop {

// Keyed by address but checked by content: a texture freed and another made at the same address
// must not show the old pixels, and comparing a few kilobytes costs less than uploading them.
unsigned GuiTextureCache::Use(const Texture& texture) {
    const auto expectedBytes = static_cast<std::size_t>(texture.width()) * texture.height() * 4;
    if (expectedBytes == 0 || texture.rgba().size() != expectedBytes) return 0;  // nothing sound to show
    Entry& entry = entries_[&texture];
    entry.used = true;
    const bool sameSize = entry.width == texture.width() && entry.height == texture.height();
    if (entry.name != 0 && sameSize && entry.pixels == texture.rgba()) return entry.name;

    if (entry.name == 0) {
        glGenTextures(1, &entry.name);
        glBindTexture(GL_TEXTURE_2D, entry.name);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    } else {
        glBindTexture(GL_TEXTURE_2D, entry.name);
    }
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    // Rows go up from the top, so texture coordinate 0 is the top row, as ImGui expects.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.rgba().data());
    glBindTexture(GL_TEXTURE_2D, 0);
    entry.width = texture.width();
    entry.height = texture.height();
    entry.pixels = texture.rgba();
    return entry.name;
}

void GuiTextureCache::EndFrame() {
    FreeEntriesUnusedThisFrame(entries_, [](Entry& entry) { glDeleteTextures(1, &entry.name); });
}

void GuiTextureCache::Release() {
    for (auto& [texture, entry] : entries_) glDeleteTextures(1, &entry.name);
    entries_.clear();
}

}  // namespace arvex::platform::desktop
