/*
 * Copies the back buffer into a pixel buffer object each frame and turns the latest copy into a
 * PNG on request. Capture() only queues the copy; Save() maps the buffer through ReadBack(), flips
 * the rows and writes the file. Both need the GL context current.
 */
#include "platform/desktop/FrameCapture.h"

#include <epoxy/gl.h>
#include <stb_image_write.h>

#include <cstring>

namespace arvex::platform::desktop {

namespace {
constexpr int kChannels = 4;
}

void FrameCapture::Capture(int width, int height) {
    // An empty window leaves the previous copy and its size in place, so Save() still writes that
    // frame.
    if (width <= 0 || height <= 0) return;
    if (buffer_ == 0) glGenBuffers(1, &buffer_);
    // Widened before multiplying, so the product is not computed in int; 1920 by 1080 takes
    // 8,294,400 bytes.
    const auto bytes = static_cast<GLsizeiptr>(width) * height * kChannels;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    // Fresh storage each frame, so the driver never waits for the previous copy to be read.
    glBufferData(GL_PIXEL_PACK_BUFFER, bytes, nullptr, GL_STREAM_READ);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);  // the window, whatever the scene drew into last
    glReadBuffer(GL_BACK);
    // With a pack buffer bound, the null pointer means offset 0 in that buffer, not client memory.
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // ReadBack() works out the buffer's layout from these, so they change only along with its
    // contents.
    width_ = width;
    height_ = height;
    hasFrame_ = true;
}

void FrameCapture::Release() {
    if (buffer_ != 0) glDeleteBuffers(1, &buffer_);
    buffer_ = 0;
    hasFrame_ = false;
}

bool FrameCapture::ReadBack(std::vector<std::uint8_t>* topDownRgba) {
    const std::size_t row = static_cast<std::size_t>(width_) * kChannels;
    glBindBuffer(GL_PIXEL_PACK_BUFFER, buffer_);
    // Mapping for reading waits until the GPU has finished the copy.
    const auto* pixels = static_cast<const std::uint8_t*>(
        glMapBufferRange(GL_PIXEL_PACK_BUFFER, 0, static_cast<GLsizeiptr>(row * height_), GL_MAP_READ_BIT));
    if (pixels == nullptr) {
        glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
        return false;
    }
    // OpenGL's rows run bottom-up, PNG's top-down.
    topDownRgba->resize(row * height_);
    // For a height of 3, output row 0 comes from GL row 2, row 1 from 1 and row 2 from 0.
    for (int y = 0; y < height_; ++y) {
        std::memcpy(topDownRgba->data() + row * y, pixels + row * (height_ - 1 - y), row);
    }
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    // The window's alpha is whatever blending left in it, not transparency.
    for (std::size_t i = kChannels - 1; i < topDownRgba->size(); i += kChannels) (*topDownRgba)[i] = 255;
    return true;
}

bool FrameCapture::Save(const std::filesystem::path& file, std::string* error) {
    if (!hasFrame_) {
        *error = "no frame has been presented yet";
        return false;
    }
    std::vector<std::uint8_t> pixels;
    if (!ReadBack(&pixels)) {
        *error = "could not read the frame back from OpenGL";
        return false;
    }
    if (stbi_write_png(file.string().c_str(), width_, height_, kChannels, pixels.data(), width_ * kChannels) == 0) {
        *error = "could not write " + file.string();
        return false;
    }
    return true;
}

}  // namespace arvex::platform::desktop
