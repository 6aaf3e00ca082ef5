#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/desktop/DesktopBackend.h"
#include "support/Fixtures.h"

namespace arvex::platform::desktop {
namespace {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels{nullptr, stbi_image_free};

    const unsigned char* At(int x, int y) const { return pixels.get() + (static_cast<std::size_t>(y) * width + x) * 4; }
};

DecodedImage LoadPng(const std::filesystem::path& file) {
    DecodedImage image;
    int channels = 0;
    image.pixels.reset(stbi_load(file.string().c_str(), &image.width, &image.height, &channels, 4));
    return image;
}

bool SamePixel(const unsigned char* a, const unsigned char* b) {
    return a[0] == b[0] && a[1] == b[1] && a[2] == b[2] && a[3] == b[3];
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

    std::unique_ptr<Backend> backend_;
};

TEST_F(DesktopBackendTest, ScreenshotShowsTheLastFrameUprightWithTheCornerLabel) {
    const DisplayInfo display = backend_->Display();
    EXPECT_EQ(display.width, 1280);
    EXPECT_EQ(display.height, 720);
    EXPECT_GE(display.dpi, 0.0f);

    PresentFrames(3);
    const auto file = test::ScratchDir() / "frame.png";
    std::string error;
    ASSERT_TRUE(backend_->SaveScreenshot(file, &error)) << error;

    const DecodedImage image = LoadPng(file);
    ASSERT_NE(image.pixels, nullptr) << stbi_failure_reason();
    ASSERT_EQ(image.width, display.width);
    ASSERT_EQ(image.height, display.height);

    // Everything that is not the clear colour is the label, and it sits in the top-left corner:
    // rows read the wrong way round would put it at the bottom.
    const unsigned char* background = image.At(image.width / 2, image.height / 2);
    EXPECT_EQ(background[3], 255) << "screenshots are opaque";
    int labelPixels = 0;
    int lowestLabelRow = 0;
    int rightmostLabelColumn = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            if (SamePixel(image.At(x, y), background)) continue;
            ++labelPixels;
            lowestLabelRow = std::max(lowestLabelRow, y);
            rightmostLabelColumn = std::max(rightmostLabelColumn, x);
        }
    }
    EXPECT_GT(labelPixels, 100) << "the frame is one flat colour";
    EXPECT_LT(lowestLabelRow, 60);
    EXPECT_LT(rightmostLabelColumn, 120);
}

TEST_F(DesktopBackendTest, ScreenshotFailsWithAReasonBeforeAnyFrameAndForAnUnwritablePath) {
    std::string error;
    EXPECT_FALSE(backend_->SaveScreenshot(test::ScratchDir() / "early.png", &error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;

    PresentFrames(1);
    const auto unwritable = test::ScratchDir() / "missing-folder" / "frame.png";
    error.clear();
    EXPECT_FALSE(backend_->SaveScreenshot(unwritable, &error));
    EXPECT_NE(error.find(unwritable.string()), std::string::npos) << error;
}

TEST_F(DesktopBackendTest, ClosingTheWindowRequestsQuit) {
    PresentFrames(1);
    EXPECT_FALSE(backend_->QuitRequested());
    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&close);
    backend_->PumpEvents();
    EXPECT_TRUE(backend_->QuitRequested());
}

TEST_F(DesktopBackendTest, ResizingTheWindowResizesTheFrameAndItsScreenshot) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 640, 360);
    for (int i = 0; i < 50 && backend_->Display().width != 640; ++i) {
        SDL_Delay(10);
        PresentFrames(1);
    }
    ASSERT_EQ(backend_->Display().width, 640);
    ASSERT_EQ(backend_->Display().height, 360);
    PresentFrames(1);

    const auto file = test::ScratchDir() / "small.png";
    std::string error;
    ASSERT_TRUE(backend_->SaveScreenshot(file, &error)) << error;
    const DecodedImage image = LoadPng(file);
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 360);
}

TEST(DesktopBackendOpenTest, AVideoDriverThatCannotStartIsRefusedWithSdlsReason) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    const std::string restore = previous != nullptr ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    const bool opened = CreateDesktopBackend()->Open({}, &error);
    if (previous != nullptr) {
        setenv("SDL_VIDEODRIVER", restore.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_FALSE(opened);
    EXPECT_NE(error.find("no-such-driver"), std::string::npos) << error;
}

}  // namespace
}  // namespace arvex::platform::desktop
