#pragma once
// A desktop backend on a real window for each test, and reading its screenshots back.
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/desktop/DesktopBackend.h"
#include "support/Fixtures.h"

namespace arvex::platform::desktop {

struct Image {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    const unsigned char* At(int x, int y) const { return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

inline bool SamePixel(const unsigned char* a, const unsigned char* b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
}

// How many pixels differ from `background`.
inline int CountPixelsOtherThan(const Image& image, const unsigned char* background) {
    int count = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (!SamePixel(image.At(x, y), background)) ++count;
    return count;
}

// The window goes to the X server when there is one, else to SDL's offscreen driver; a machine
// that has neither skips these tests.
class DesktopBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        backend_ = CreateDesktopBackend();
        if (backend_->Open({}, &reason)) return;
        if (std::getenv("SDL_VIDEODRIVER") == nullptr) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::string offscreenReason;
            if (backend_->Open({}, &offscreenReason)) return;
            unsetenv("SDL_VIDEODRIVER");
            reason += "; offscreen: " + offscreenReason;
        }
        GTEST_SKIP() << "no display: " << reason;
    }

    void PresentFrames(int count) {
        for (int i = 0; i < count; ++i) {
            backend_->PumpEvents();
            backend_->BeginFrame();
            backend_->Present();
        }
    }

    // Saves the last frame and reads it back; an empty image (and a failure) when either fails.
    Image Screenshot() {
        const auto file = test::ScratchDir() / "frame.png";
        std::string error;
        Image image;
        if (!backend_->SaveScreenshot(file, &error)) {
            ADD_FAILURE() << error;
            return image;
        }
        int channels = 0;
        image.pixels.reset(stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4));
        if (image.pixels == nullptr) ADD_FAILURE() << stbi_failure_reason();
        return image;
    }

    std::unique_ptr<Backend> backend_;
};

// The real frame loop drawing on that window, from a fresh engine.
class DesktopEngineTest : public DesktopBackendTest {
protected:
    void SetUp() override {
        DesktopBackendTest::SetUp();
        if (IsSkipped()) return;
        Engine::Reset();
        Engine::SetBackend(backend_.get());
    }
    void TearDown() override {
        if (IsSkipped()) return;
        Engine::Reset();
        Engine::SetBackend(nullptr);
    }

    // Runs `count` frames of the virtual clock and reads the last one back.
    Image Frames(int count) {
        for (int i = 0; i < count; ++i) Engine::RunFrame(Time::fixedDeltaTime());
        return Screenshot();
    }
};

}  // namespace arvex::platform::desktop
