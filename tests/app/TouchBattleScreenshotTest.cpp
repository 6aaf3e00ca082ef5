// The touch configuration in a window whose mouse acts as a touch screen: its battle frame shows
// every on-screen control of the touch kit where the kit's template places it.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "LauncherShot.h"
#include "support/Fixtures.h"

namespace arvex::test {
namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

struct Control {
    std::string label;
    Box box;  // the square the control's box is drawn in
};

// The kit's layout is in fractions of the screen from the bottom-left, radii in screen heights.
std::vector<Control> KitControls() {
    std::ifstream in(SourceDir() / "assets/input/touch-kit.json");
    const nlohmann::json kit = nlohmann::json::parse(in, nullptr, false);
    if (kit.is_discarded()) {
        ADD_FAILURE() << "assets/input/touch-kit.json does not parse";
        return {};
    }
    const nlohmann::json& fields = kit["components"][0]["fields"];
    std::vector<Control> controls;
    for (const nlohmann::json& button : fields["buttons"]) {
        const float x = button["center"][0].get<float>() * kWidth;
        const float y = kHeight - button["center"][1].get<float>() * kHeight;
        const float radius = button["radius"].get<float>() * kHeight;
        controls.push_back({button["label"], {int(x - radius), int(y - radius), int(x + radius), int(y + radius)}});
    }
    for (const nlohmann::json& zone : fields["zones"]) {
        const nlohmann::json& rect = zone["rect"];
        const int left = int(rect[0].get<float>() * kWidth);
        const int bottom = kHeight - int(rect[1].get<float>() * kHeight);
        controls.push_back({zone["label"], {left, bottom - int(rect[3].get<float>() * kHeight),
                                            left + int(rect[2].get<float>() * kWidth), bottom}});
    }
    return controls;
}

// The kit draws its controls as dark grey boxes; the yard's floor and wall under them are light.
bool KitGrey(Rgb c) {
    const int high = std::max({c.r, c.g, c.b});
    const int low = std::min({c.r, c.g, c.b});
    return high < 80 && high - low < 24;
}

// Labels of the controls whose square is not mostly the kit's grey.
std::vector<std::string> ControlsNotDrawn(const Picture& picture, const std::vector<Control>& controls) {
    std::vector<std::string> missing;
    for (const Control& control : controls) {
        const Box box = control.box;
        const int grey = CountIn(picture, box, KitGrey);
        if (grey * 2 < (box.right - box.left) * (box.bottom - box.top)) missing.push_back(control.label);
    }
    return missing;
}

std::string Joined(const std::vector<std::string>& labels) {
    std::string text;
    for (const std::string& label : labels) text += " \"" + label + "\"";
    return text;
}

TEST(TouchBattleScreenshot, BattleFrameShowsEveryTouchControl) {
    const std::vector<Control> controls = KitControls();
    ASSERT_EQ(controls.size(), 7u);  // six attack buttons and the pause zone
    // The desktop has no touch screen under the virtual X server; SDL makes its mouse one.
    const LauncherShot shot = ShootLauncher("config/touch.json", 480, "SDL_MOUSE_TOUCH_EVENTS=1");
    ASSERT_TRUE(shot.ran) << shot.output;
    const Picture picture = LoadPicture(shot.file);
    ASSERT_EQ(picture.width, kWidth);
    ASSERT_EQ(picture.height, kHeight);
    const std::vector<std::string> missing = ControlsNotDrawn(picture, controls);
    EXPECT_TRUE(missing.empty()) << "screenshot " << shot.file << " lacks" << Joined(missing);
}

// The check must tell a frame without the kit: the same battle in the configuration without it.
TEST(TouchBattleScreenshot, TheBattleWithoutTheKitShowsNoControls) {
    const LauncherShot shot = ShootLauncher("config/cpu-vs-cpu.json", 480, "SDL_MOUSE_TOUCH_EVENTS=1");
    ASSERT_TRUE(shot.ran) << shot.output;
    const std::vector<Control> controls = KitControls();
    EXPECT_EQ(ControlsNotDrawn(LoadPicture(shot.file), controls).size(), controls.size());
}

}  // namespace
}  // namespace arvex::test
