/*
 * Drives the desktop backend through a real window and judges it mostly by the pixels of its
 * screenshots. The first test opens a backend by itself and has to run before any window exists;
 * the others get an open one from their fixture. The plain tests present empty frames and then
 * look at the screenshot, the quit flag or the display size. The GUI tests place a drawing
 * component in the scene, change its public fields between frames, and let the engine's frame loop
 * call it before the last frame is read back.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "platform/Component.h"
#include "platform/Gui.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/Texture.h"
#include "platform/desktop/DesktopBackend.h"
#include "support/Fixtures.h"
#include "DesktopFixture.h"

namespace arvex::platform::desktop {
namespace {

// First in the file: video, once started, stays up for the process, so only a fresh one can
// show the refusal.
TEST(DesktopBackendOpenTest, AVideoDriverThatCannotStartIsRefusedWithSdlsReason) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "video already started in this process";
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    // Copied before setenv, which may invalidate the text getenv returned. Afterwards the old
    // pointer is only compared with null, to tell a variable that was set from one that was not.
    const std::string restore = previous != nullptr ? previous : "";
    setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    std::string error;
    const bool opened = CreateDesktopBackend()->Open({}, &error);
    // The environment is put back before the expectations, so later tests open their windows with
    // the driver the process started with.
    if (previous != nullptr) {
        setenv("SDL_VIDEODRIVER", restore.c_str(), 1);
    } else {
        unsetenv("SDL_VIDEODRIVER");
    }
    EXPECT_FALSE(opened);
    EXPECT_NE(error.find("no-such-driver"), std::string::npos) << error;
}

TEST_F(DesktopBackendTest, ScreenshotOfAFrameWithNothingDrawnIsTheClearColourAlone) {
    const DisplayInfo display = backend_->Display();
    EXPECT_EQ(display.width, 1280);
    EXPECT_EQ(display.height, 720);
    EXPECT_GE(display.dpi, 0.0f);

    PresentFrames(3);
    const Image image = Screenshot();
    ASSERT_EQ(image.width, display.width);
    ASSERT_EQ(image.height, display.height);

    // The backend draws nothing of its own over a frame: only the screens and the GUI pass do.
    const unsigned char* background = image.At(image.width / 2, image.height / 2);
    EXPECT_EQ(background[3], 255) << "screenshots are opaque";
    // Every pixel is compared with the one in the centre, so the test holds whatever the clear
    // colour is.
    EXPECT_EQ(CountPixelsOtherThan(image, background), 0);
}

TEST_F(DesktopBackendTest, ScreenshotFailsWithAReasonBeforeAnyFrameAndForAnUnwritablePath) {
    std::string error;
    // Nothing has been presented yet, so there is no picture to save and the error has to say so.
    EXPECT_FALSE(backend_->SaveScreenshot(test::ScratchDir() / "early.png", &error));
    EXPECT_NE(error.find("no frame"), std::string::npos) << error;

    PresentFrames(1);
    const auto unwritable = test::ScratchDir() / "missing-folder" / "frame.png";
    // Cleared so that the next check sees only the second failure's reason, which must name the
    // path.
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
    // The event carries the id of the backend's own window, found through the current GL context.
    close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_PushEvent(&close);
    // Pushing only queues the event; the quit request shows once the queue is pumped.
    backend_->PumpEvents();
    EXPECT_TRUE(backend_->QuitRequested());
}

TEST_F(DesktopBackendTest, ResizingTheWindowResizesTheFrameAndItsScreenshot) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 640, 360);
    // A window system may apply a new size late, so frames are pumped for up to 50 rounds of 10
    // ms, about half a second. The assertions after the loop turn a timeout into a failure.
    for (int i = 0; i < 50 && backend_->Display().width != 640; ++i) {
        SDL_Delay(10);
        PresentFrames(1);
    }
    ASSERT_EQ(backend_->Display().width, 640);
    ASSERT_EQ(backend_->Display().height, 360);
    // Draws one more frame once the new size is known, so the screenshot is taken from a frame of
    // that size.
    PresentFrames(1);

    const Image image = Screenshot();
    EXPECT_EQ(image.width, 640);
    EXPECT_EQ(image.height, 360);
}

// What the GUI pass of each frame draws: a full-screen colour fade and a debug panel.
class GuiPassDrawing : public Component {
public:
    // An optional, so that a test can destroy the texture and build another in the same storage.
    std::optional<Texture> fade{std::in_place, 1, 1};
    bool showFade = true;
    bool showPanel = false;

protected:
    void OnGUI() override {
        if (showPanel) {
            // Positions inside the group count from its corner: the label at (10, 30) in a group
            // at (100, 50) covers x 110 to 290 and y 80 to 100 on screen, the area the panel test
            // searches.
            Gui::BeginGroup({100, 50, 200, 200});
            Gui::Box({0, 0, 200, 200}, "Player 1");
            GuiStyle red;
            red.textColor = {1, 0, 0, 1};
            Gui::Label({10, 30, 180, 20}, "Idle", red);
            Gui::EndGroup();
        }
        if (showFade) {
            Gui::SetDepth(-1000);
            // Starts 10 pixels outside the corner and ends exactly at the far edges: -10 + 1290 =
            // 1280 and -10 + 730 = 720. The single texel is stretched over all of it.
            Gui::Label({-10, -10, 1290, 730}, &*fade);
        }
    }
};

// The real frame loop on the window, so the GUI pass records exactly what a game frame would.
class DesktopBackendGuiPassTest : public DesktopEngineTest {
protected:
    void SetUp() override {
        DesktopEngineTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it has to be checked here
        // before the scene is touched.
        if (IsSkipped()) return;
        drawing_ = Scene::CreateObject("CameraFade")->AddComponent<GuiPassDrawing>();
    }

    // Belongs to the scene object and is valid until the engine is reset in TearDown.
    GuiPassDrawing* drawing_ = nullptr;
};

TEST_F(DesktopBackendGuiPassTest, AFadeTextureCoversTheWholeFrameAndFollowsItsColourChanges) {
    drawing_->fade->SetPixel(0, 0, {1, 0, 0, 1});
    drawing_->fade->Apply();
    Image image = Frames(2);
    const unsigned char red[4] = {255, 0, 0, 255};
    ASSERT_EQ(image.width, 1280);
    EXPECT_EQ(CountPixelsOtherThan(image, red), 0) << "edges and corners are all under the fade";

    drawing_->fade->SetPixel(0, 0, {0, 0, 1, 1});
    drawing_->fade->Apply();
    const unsigned char blue[4] = {0, 0, 255, 255};
    image = Frames(1);
    EXPECT_EQ(CountPixelsOtherThan(image, blue), 0) << "a changed texture is uploaded again";

    // Another texture in the same place, at the same revision as the one it replaces.
    drawing_->fade.emplace(1, 1);
    drawing_->fade->SetPixel(0, 0, {0, 1, 0, 1});
    // The replaced texture was applied twice, red and then blue, so two calls bring this one to
    // the same revision. A cache that compared only address and revision would go on showing blue.
    drawing_->fade->Apply();
    drawing_->fade->Apply();
    const unsigned char green[4] = {0, 255, 0, 255};
    image = Frames(1);
    EXPECT_EQ(CountPixelsOtherThan(image, green), 0) << "a new texture at a reused address shows its own pixels";

    drawing_->showFade = false;
    image = Frames(1);
    // More than half of the frame, 460,800 of 921,600 pixels, must have stopped being green.
    EXPECT_GT(CountPixelsOtherThan(image, green), image.width * image.height / 2) << "the fade is gone";
}

TEST_F(DesktopBackendGuiPassTest, APanelIsDrawnWhereItsGroupPutsIt) {
    drawing_->showFade = false;
    drawing_->showPanel = true;
    const Image image = Frames(2);
    ASSERT_EQ(image.width, 1280);
    // The bottom right corner lies far from the panel, so it serves as the clear colour.
    const unsigned char* background = image.At(image.width - 1, image.height - 1);

    // Only the box at (100, 50)-(300, 250) differs from the clear colour (its anti-aliased border
    // may touch one pixel beyond); rows read the wrong way round would put it at the bottom.
    int outsideTheBox = 0;
    int reddish = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* pixel = image.At(x, y);
            // The box fills columns 100 to 299 and rows 50 to 249; the bounds add one pixel on
            // each side for the soft border.
            const bool inBox = x >= 99 && x <= 300 && y >= 49 && y <= 250;
            if (!inBox && !SamePixel(pixel, background)) ++outsideTheBox;
            const bool inLabel = x >= 110 && x < 290 && y >= 80 && y < 100;
            // The limits are loose because the edges of glyphs blend with the box behind them.
            if (inLabel && pixel[0] > 150 && pixel[1] < 80 && pixel[2] < 80) ++reddish;
        }
    }
    EXPECT_EQ(outsideTheBox, 0);
    EXPECT_GT(reddish, 10) << "the label's red text inside the box";
    EXPECT_FALSE(SamePixel(image.At(200, 150), background)) << "the box has a fill";
}

}  // namespace
}  // namespace arvex::platform::desktop
