/*
 * Stores colours as four bytes a pixel in one zero-filled buffer and converts them to and from
 * floats. SetPixel leaves the revision alone, so a change is only announced once the writer calls
 * Apply.
 */
#include "platform/Texture.h"

#include <algorithm>
#include <cmath>

namespace arvex::platform {
namespace {
std::uint8_t ToByte(float channel) {
    // Written as a negation so that NaN also ends here and never reaches lround.
    if (!(channel > 0)) return 0;
    // Rounds to nearest: 0.5 gives 127.5, stored as 128.
    return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}
}  // namespace

Texture::Texture(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), rgba_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

void Texture::SetPixel(int x, int y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* pixel = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    pixel[0] = ToByte(color.r);
    pixel[1] = ToByte(color.g);
    pixel[2] = ToByte(color.b);
    pixel[3] = ToByte(color.a);
}

Color Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const std::uint8_t* pixel = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

}  // namespace arvex::platform
