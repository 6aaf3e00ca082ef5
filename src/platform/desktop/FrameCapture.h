#pragma once
// Keeps a copy of each presented frame so a screenshot can be taken after the fact.
// The copy goes into a GPU pixel buffer without waiting; only saving waits for it.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace arvex::platform::desktop {

class FrameCapture {
public:
    FrameCapture() = default;
    FrameCapture(const FrameCapture&) = delete;
    FrameCapture& operator=(const FrameCapture&) = delete;

    // Call with the finished frame in the back buffer, before the swap. Needs the GL context current.
    void Capture(int width, int height);
    // Frees the GPU buffer; call while the context still exists.
    void Release();

    bool Save(const std::filesystem::path& file, std::string* error);

private:
    bool ReadBack(std::vector<std::uint8_t>* topDownRgba);

    unsigned buffer_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool hasFrame_ = false;
};

}  // namespace arvex::platform::desktop
