// The real launcher in a window under a virtual X server, shot in the middle of the sample battle:
// the picture must show the stage, both fighters and both life bars of the battle HUD.
#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "support/Fixtures.h"

namespace arvex {
namespace {

struct Rgb {
    int r, g, b;
};

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> rgb;

    Rgb At(int x, int y) const {
        const unsigned char* p = rgb.data() + (static_cast<std::size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

struct Box {
    int left, top, right, bottom;  // pixels, right and bottom excluded
};

// The battle HUD's life bars on the 1280x720 reference canvas: 512x22, 44 px in from the top corners.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr Box kLifeBar1{44, 40, 556, 62};
constexpr Box kLifeBar2{kWidth - 556, 40, kWidth - 44, 62};
constexpr Rgb kLifeColour{242, 204, 51};  // the HUD template's (0.95, 0.8, 0.2)
// Between the names under the life bars and the gauges and info line at the bottom: where fighters stand.
constexpr Box kArena{0, 110, kWidth, 600};

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

int CountIn(const Picture& picture, Box box, auto&& matches) {
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) count += matches(picture.At(x, y)) ? 1 : 0;
    return count;
}

// The tints the fighters' model templates give the grey mannequin.
struct FighterColour {
    const char* character;
    float r, g, b;
};
constexpr FighterColour kFighters[] = {{"Brann", 1.0f, 0.42f, 0.28f}, {"Vela", 0.36f, 0.62f, 1.0f}};

// Lighting scales a surface's channels together, so a lit pixel keeps its colour's channel ratios.
bool HasHueOf(Rgb c, const FighterColour& colour) {
    constexpr int kDarkest = 90;          // below this shading, ratios are noise
    constexpr float kTolerance = 0.12f;  // tight enough that the crates' brown is not taken for red
    const int high = std::max({c.r, c.g, c.b});
    if (high < kDarkest) return false;
    const float top = std::max({colour.r, colour.g, colour.b});
    return std::abs(c.r / float(high) - colour.r / top) <= kTolerance &&
           std::abs(c.g / float(high) - colour.g / top) <= kTolerance &&
           std::abs(c.b / float(high) - colour.b / top) <= kTolerance;
}

// Everything a mid-battle frame must show that this one does not; empty when the frame is good.
std::vector<std::string> MissingFromBattleFrame(const Picture& picture) {
    if (picture.width != kWidth || picture.height != kHeight)
        return {"a 1280x720 frame (got " + std::to_string(picture.width) + "x" + std::to_string(picture.height) + ")"};
    std::vector<std::string> missing;

    std::map<int, int> colours;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const Rgb c = picture.At(x, y);
            ++colours[(c.r << 16) | (c.g << 8) | c.b];
        }
    int commonest = 0;
    for (const auto& [colour, count] : colours) commonest = std::max(commonest, count);
    // The sky alone may cover half the frame; the floor, crates and fighters cover the rest.
    if (commonest * 4 > kWidth * kHeight * 3 || colours.size() < 64)
        missing.push_back("a stage: the frame is nearly one flat colour (" + std::to_string(colours.size()) +
                          " colours, the commonest on " + std::to_string(commonest) + " pixels)");

    constexpr int kMinimumFighter = 1500;  // a standing fighter covers several thousand pixels
    for (const FighterColour& fighter : kFighters) {
        const int pixels = CountIn(picture, kArena, [&](Rgb c) { return HasHueOf(c, fighter); });
        if (pixels < kMinimumFighter)
            missing.push_back(std::string(fighter.character) + "'s colour on the stage (" + std::to_string(pixels) +
                              " pixels)");
    }

    // Life may be nearly gone mid-battle, so one full column of the bar is enough to show it is drawn.
    const Box bars[] = {kLifeBar1, kLifeBar2};
    for (int player = 1; player <= 2; ++player) {
        const Box bar = bars[player - 1];
        const int lit = CountIn(picture, bar, [](Rgb c) { return Distance(c, kLifeColour) <= 60; });
        if (lit < bar.bottom - bar.top)
            missing.push_back("player " + std::to_string(player) + "'s life bar colour in its bar (" +
                              std::to_string(lit) + " pixels)");
    }
    return missing;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += "\n  missing: " + line;
    return text;
}

Picture Load(const std::filesystem::path& file) {
    Picture picture;
    int channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(
        stbi_load(file.string().c_str(), &picture.width, &picture.height, &channels, 3), stbi_image_free);
    if (!pixels) {
        ADD_FAILURE() << "cannot read " << file << ": " << stbi_failure_reason();
        return {};
    }
    picture.rgb.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(picture.width) * picture.height * 3);
    return picture;
}

// Appended to a named string: GCC 12 warns falsely (-Wrestrict) on "'" + a temporary string.
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    quoted.append(path.string()).append("'");
    return quoted;
}

TEST(SampleBattleScreenshot, MidBattleFrameShowsTheStageBothFightersAndTheLifeBars) {
    const std::filesystem::path scratch = test::ScratchDir();
    const std::filesystem::path shot = scratch / "mid-battle.png";
    const std::filesystem::path log = scratch / "arvex.log";
    // 780 frames is some thirteen seconds at least: past the loading-battle screen, the intros and the
    // round call.
    const std::string command = "xvfb-run -a -s '-screen 0 1280x720x24' " + Quoted(ARVEX_LAUNCHER_EXE) +
                                " --assets " + Quoted(test::SourceDir() / "assets") +
                                " --config config/cpu-vs-cpu.json --settings " + Quoted(scratch / "settings.json") +
                                " --frames 780 --screenshot " + Quoted(shot) + " >" + Quoted(log) + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream logFile(log);
    const std::string output((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    ASSERT_EQ(status, 0) << command << "\n" << output;
    ASSERT_TRUE(std::filesystem::exists(shot)) << output;

    const std::vector<std::string> missing = MissingFromBattleFrame(Load(shot));
    EXPECT_TRUE(missing.empty()) << "screenshot " << shot << Joined(missing);
}

// The check itself must see a broken frame: a window that only ever cleared to one colour.
TEST(SampleBattleScreenshot, AFlatFrameMissesEverything) {
    Picture flat{kWidth, kHeight, {}};
    for (int i = 0; i < kWidth * kHeight; ++i) flat.rgb.insert(flat.rgb.end(), {120, 120, 128});
    EXPECT_EQ(MissingFromBattleFrame(flat).size(), 5u) << Joined(MissingFromBattleFrame(flat));
}

}  // namespace
}  // namespace arvex
