#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioClip.h"
#include "platform/desktop/MixerAudioDevice.h"
#include "support/Fixtures.h"

namespace arvex::platform::desktop {
namespace {

// The mixer on SDL's dummy driver, reached as a machine without a sound device would: the
// environment names a driver that does not exist.
class DesktopBackendAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* previous = std::getenv("SDL_AUDIODRIVER");
        hadDriver_ = previous != nullptr;
        if (hadDriver_) previousDriver_ = previous;
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        previousRoot_ = AssetPaths::Root();
        const auto root = test::ScratchDir();
        std::filesystem::copy_file(test::SourceDir() / "assets" / "audio" / "menu-select.wav", root / "select.wav");
        std::ofstream(root / "broken.wav") << "not a sound";
        AssetPaths::SetRoot(root);
        Engine::Reset();
    }
    void TearDown() override {
        if (hadDriver_) setenv("SDL_AUDIODRIVER", previousDriver_.c_str(), 1);
        else unsetenv("SDL_AUDIODRIVER");
        Engine::Reset();
        AssetPaths::SetRoot(previousRoot_);
    }

private:
    bool hadDriver_ = false;
    std::string previousDriver_;
    std::filesystem::path previousRoot_;
};

TEST_F(DesktopBackendAudioTest, WithoutASoundDeviceTheDummyDriverPlaysAndTheLogSaysSoOnce) {
    Log::Capture log;
    auto device = MixerAudioDevice::Open();
    ASSERT_TRUE(device) << "the dummy driver always starts";
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "dummy audio driver"));

    const auto music = AudioClip::Load("select.wav");
    ASSERT_TRUE(music);
    device->Play(1, music, 0.5f, true);
    device->PlayOnce(2, music, 1);
    EXPECT_TRUE(device->IsPlaying(1));
    EXPECT_FALSE(device->IsPlaying(2)) << "one-shots are not the source's own clip";
    device->SetVolume(1, 0.2f);
    device->Stop(2);
    EXPECT_TRUE(device->IsPlaying(1)) << "stopping one source leaves another";
    device->Stop(1);
    EXPECT_FALSE(device->IsPlaying(1));

    // A file that is no sound is an error naming it, once, and plays nothing.
    const auto broken = AudioClip::Load("broken.wav");
    ASSERT_TRUE(broken);
    device->Play(3, broken, 1, false);
    device->PlayOnce(3, broken, 1);
    EXPECT_FALSE(device->IsPlaying(3));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.wav"));
    device.reset();

    // A second opening still finds no device and says so again, and only that.
    log.Clear();
    EXPECT_TRUE(MixerAudioDevice::Open());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace arvex::platform::desktop
