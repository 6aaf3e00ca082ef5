#pragma once
// A texture's pixels on the CPU side, RGBA8, rows from the top. Whoever draws it uploads it again
// when its revision changes (Apply), so a one-pixel overlay can change colour every frame.
#include <cstdint>
#include <vector>

#include "platform/Color.h"

namespace arvex::platform {

class Texture {
public:
    Texture(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // Out-of-range coordinates are ignored (set) or read as clear (get).
    void SetPixel(int x, int y, const Color& color);
    Color GetPixel(int x, int y) const;
    const std::vector<std::uint8_t>& rgba() const { return rgba_; }
    std::vector<std::uint8_t>& rgba() { return rgba_; }

    // Marks the pixels changed.
    void Apply() { ++revision_; }
    std::uint64_t revision() const { return revision_; }

private:
    int width_;
    int height_;
    std::vector<std::uint8_t> rgba_;
    std::uint64_t revision_ = 1;
};

}  // namespace arvex::platform
