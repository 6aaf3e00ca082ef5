// The portrait renderer draws every picture the sample configuration names from the models and the
// stage: the same pictures on every run, at the sizes the menus lay them out at, each a picture
// rather than a flat fill, and the committed ones what it draws today.
#include "support/Fixtures.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace arvex::test {
namespace {

namespace fs = std::filesystem;

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;
};

Picture Load(const fs::path& file) {
    Picture picture;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3), stbi_image_free);
    if (pixels) picture.rgb.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(picture.width) * picture.height * 3);
    return picture;
}

int Render(const fs::path& out) {
    const std::string command = std::string("SDL_VIDEODRIVER=offscreen \"") + ARVEX_PORTRAITS_EXE + "\" \"" +
                                (SourceDir() / "assets").string() + "\" \"" + out.string() + "\" 2> \"" +
                                (out / "errors.txt").string() + "\"";
    return std::system(command.c_str());
}

struct Flatness {
    std::size_t colours = 0;
    double commonestShare = 1;  // of the picture's pixels
};

Flatness Measure(const Picture& picture) {
    std::map<int, int> counts;
    for (std::size_t i = 0; i + 2 < picture.rgb.size(); i += 3)
        ++counts[(picture.rgb[i] << 16) | (picture.rgb[i + 1] << 8) | picture.rgb[i + 2]];
    int commonest = 0;
    for (const auto& [colour, count] : counts) commonest = std::max(commonest, count);
    return {counts.size(), picture.rgb.empty() ? 1.0 : commonest * 3.0 / picture.rgb.size()};
}

double MeanDifference(const Picture& a, const Picture& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.rgb.size() && i < b.rgb.size(); ++i) sum += std::abs(a.rgb[i] - b.rgb[i]);
    return a.rgb.empty() ? 255 : sum / a.rgb.size();
}

TEST(PortraitRenderer, DrawsEveryNamedPictureTheSameEachRunAndAsCommitted) {
    struct Expected {
        const char* asset;
        int width, height;
    };
    const Expected pictures[] = {
        {"screens/portraits/brann-small.png", 128, 128}, {"screens/portraits/brann-big.png", 320, 400},
        {"screens/portraits/vela-small.png", 128, 128},  {"screens/portraits/vela-big.png", 320, 400},
        {"screens/portraits/lantern-yard.png", 480, 270},
    };
    const fs::path first = ScratchDir();
    const fs::path second = ScratchDir();
    ASSERT_EQ(Render(first), 0) << ReadBytes(first / "errors.txt");
    ASSERT_EQ(Render(second), 0) << ReadBytes(second / "errors.txt");
    for (const Expected& expected : pictures) {
        SCOPED_TRACE(expected.asset);
        const Picture drawn = Load(first / expected.asset);
        ASSERT_EQ(drawn.width, expected.width);
        ASSERT_EQ(drawn.height, expected.height);
        EXPECT_EQ(ReadBytes(first / expected.asset), ReadBytes(second / expected.asset)) << "two runs differ";
        // A backdrop or a sky takes most of it; a picture that is nearly all of it drew nothing, and
        // a shaded model or stage gives many colours.
        const Flatness flatness = Measure(drawn);
        EXPECT_LT(flatness.commonestShare, 0.9);
        EXPECT_GE(flatness.colours, 64u);
        // Another GL driver may round a few pixels differently; a stale picture differs everywhere.
        // Regenerate with `ninja -C build portraits` after changing a model template or a stage.
        EXPECT_LT(MeanDifference(drawn, Load(SourceDir() / "assets" / expected.asset)), 2.0) << "the committed picture is stale";
    }
}

}  // namespace
}  // namespace arvex::test
