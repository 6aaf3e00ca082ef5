// The real launcher in a window under a virtual X server, shot in the middle of the sample battle:
// the picture must show the stage, both fighters and both life bars of the battle HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "LauncherShot.h"

namespace arvex::test {
namespace {

// The battle HUD's life bars on the 1280x720 reference canvas: 512x22, 44 px in from the top corners.
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr Box kLifeBar1{44, 40, 556, 62};
constexpr Box kLifeBar2{kWidth - 556, 40, kWidth - 44, 62};
constexpr Rgb kLifeColour{242, 204, 51};  // the HUD template's (0.95, 0.8, 0.2)
// Between the names under the life bars and the gauges and info line at the bottom: where fighters stand.
constexpr Box kArena{0, 110, kWidth, 600};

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

TEST(SampleBattleScreenshot, MidBattleFrameShowsTheStageBothFightersAndTheLifeBars) {
    // 780 frames is some thirteen seconds at least: past the loading-battle screen, the intros and the
    // round call.
    const LauncherShot shot = ShootLauncher("config/cpu-vs-cpu.json", 780);
    ASSERT_TRUE(shot.ran) << shot.output;

    const std::vector<std::string> missing = MissingFromBattleFrame(LoadPicture(shot.file));
    EXPECT_TRUE(missing.empty()) << "screenshot " << shot.file << Joined(missing);
}

// The check itself must see a broken frame: a window that only ever cleared to one colour.
TEST(SampleBattleScreenshot, AFlatFrameMissesEverything) {
    Picture flat{kWidth, kHeight, {}};
    for (int i = 0; i < kWidth * kHeight; ++i) flat.rgb.insert(flat.rgb.end(), {120, 120, 128});
    EXPECT_EQ(MissingFromBattleFrame(flat).size(), 5u) << Joined(MissingFromBattleFrame(flat));
}

}  // namespace
}  // namespace arvex::test
