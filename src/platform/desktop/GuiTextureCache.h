#pragma once
// OpenGL copies of the CPU-side textures the GUI pass draws, made on first use and refreshed when
// the pixels change. Textures not drawn in a frame are let go at its end.
#include <cstdint>
#include <map>
#include <vector>

namespace arvex::platform {
class Texture;
}

namespace arvex::platform::desktop {

class GuiTextureCache {
public:
    GuiTextureCache() = default;
    GuiTextureCache(const GuiTextureCache&) = delete;
    GuiTextureCache& operator=(const GuiTextureCache&) = delete;

    // The GL texture showing `texture` as it is now; 0 for an empty or malformed one.
    // Needs the GL context current.
    unsigned Use(const Texture& texture);
    // Frees the GL textures of everything not used since the last call.
    void EndFrame();
    // Frees them all; call while the context still exists.
    void Release();

private:
    struct Entry {
        unsigned name = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> pixels;
        bool used = false;
    };

    std::map<const Texture*, Entry> entries_;
};

}  // namespace arvex::platform::desktop
