// The sample game's network screens with a network add-on standing in (the address and port text,
// where each button leads) and both video screens (the handheld movie, then what follows it).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "match/PlimArvex.h"
#include "match/ScreenSwitching.h"
#include "platform/Scene.h"
#include "platform/net/HostLookup.h"
#include "platform/net/Movie.h"
#include "platform/ui/Canvas.h"
#include "screens/PlimDefaultConnectionLostScreen.h"
#include "screens/PlimDefaultHostGameScreen.h"
#include "screens/PlimDefaultJoinGameScreen.h"
#include "screens/PlimDefaultMainMenuScreen.h"
#include "screens/PlimDefaultNetworkScreen.h"
#include "screens/PlimStoryModeVideoScreen.h"
#include "screens/PlimVideoIntroScreen.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"
#include "support/game/MenuRoad.h"

namespace arvex::test {
namespace {

// Opens network and video screens in a game booted from the real config and checks which screen is
// current afterwards. The network tests enter through ScreenSwitching and invoke a button's
// operation by name, while the video test builds its screens by hand and calls OnShow itself. The
// fixture removes the default fade and marks the network add-on as installed, which lets the tests
// read the result of a switch straight after the call, with no frame in between.
class NetworkAndVideoScreens : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot("config/global.json");
        // An operation invoked without arguments has no fade time passed to it; with a default
        // above zero, the old screen could still be current when the test looks.
        PlimArvex::config->gameGUI->defaultFadeDuration = 0;
        PlimArvex::isNetworkAddonInstalled = true;
    }

    // The screen is polymorphic, so typeid gives its runtime type and the comparison is exact: a
    // derived class would not match its base. With no current screen the result is the type of
    // void, which equals no screen type.
    static std::type_index Shown() {
        const PlimArvexScreen* screen = MenuRoad::Current();
        return screen ? std::type_index(typeid(*screen)) : std::type_index(typeid(void));
    }

    GameHarness game{SourceDir() / "assets"};
};

TEST_F(NetworkAndVideoScreens, TheNetworkMenuShowsTheDevicesLastAddressAndThePort) {
    const std::vector<std::string> addresses = platform::HostLookup::HostAddresses(platform::HostLookup::HostName());
    // A device that reports no address yields an empty string, and the screen is expected to show
    // the same, so the test does not depend on the machine having a network.
    const std::string ip = addresses.empty() ? "" : addresses.back();
    for (const int port : {1234, 7777}) {
        SCOPED_TRACE(port);
        // The first pass leaves the options alone, so 1234 must come from the loaded
        // configuration. The second sets 7777 and proves that the text follows the option.
        if (port != 1234) PlimArvex::config->networkOptions.port = port;
        ScreenSwitching::StartNetworkGameScreen(0);
        auto* screen = dynamic_cast<PlimDefaultNetworkScreen*>(MenuRoad::Current());
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->GetIp(), ip);
        // The address can be read as soon as the screen opens, but the text is checked only after
        // a frame has run.
        game.RunFrames(1);
        ASSERT_NE(screen->myInfoText.get(), nullptr);
        EXPECT_EQ(screen->myInfoText->text, "IP: " + ip + "\nPort: " + std::to_string(port));
    }
}

TEST_F(NetworkAndVideoScreens, EachNetworkButtonLeadsToItsScreenAndHostingOrRefreshingStays) {
    using Start = void (*)(float);
    // Each row names the screen to open, the operation to invoke and the screen type expected
    // afterwards. Where the expected type is that of the opened screen, as with StartHostGame and
    // RefreshGameList, the operation must not navigate.
    const struct {
        Start open;
        const char* operation;
        std::type_index shown;
    } cases[] = {
        {ScreenSwitching::StartNetworkGameScreen, "GoToHostGameScreen", typeid(PlimDefaultHostGameScreen)},
        {ScreenSwitching::StartNetworkGameScreen, "GoToJoinGameScreen", typeid(PlimDefaultJoinGameScreen)},
        {ScreenSwitching::StartNetworkGameScreen, "GoToMainMenu", typeid(PlimDefaultMainMenuScreen)},
        {ScreenSwitching::StartHostGameScreen, "StartHostGame", typeid(PlimDefaultHostGameScreen)},
        {ScreenSwitching::StartHostGameScreen, "GoToConnectionLostScreen", typeid(PlimDefaultConnectionLostScreen)},
        {ScreenSwitching::StartHostGameScreen, "GoToNetworkGameScreen", typeid(PlimDefaultNetworkScreen)},
        {ScreenSwitching::StartJoinGameScreen, "RefreshGameList", typeid(PlimDefaultJoinGameScreen)},
        {ScreenSwitching::StartJoinGameScreen, "GoToConnectionLostScreen", typeid(PlimDefaultConnectionLostScreen)},
        {ScreenSwitching::StartJoinGameScreen, "GoToNetworkGameScreen", typeid(PlimDefaultNetworkScreen)},
        {ScreenSwitching::StartConnectionLostScreen, "GoToMainMenu", typeid(PlimDefaultMainMenuScreen)},
        {ScreenSwitching::StartConnectionLostScreen, "GoToNetworkGameScreen", typeid(PlimDefaultNetworkScreen)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Every row opens its own starting screen, so it does not matter where the row before it
        // ended.
        c.open(0);
        PlimArvexScreen* from = MenuRoad::Current();
        ASSERT_NE(from, nullptr);
        // Operations are looked up by their text name, so renaming one on the screen compiles but
        // stops the test at the null check below.
        const auto* operation = from->FindOperation(c.operation);
        ASSERT_NE(operation, nullptr);
        operation->invoke({});
        EXPECT_EQ(Shown(), c.shown);
        game.RunFrames(1);
    }
    EXPECT_FALSE(game.log().Contains(platform::LogLevel::Warning, "Network Addon not found!"));
}

// Only the handheld path is played, as it stands (tokens and all); when the movie is over the
// intro opens the main menu and a story screen runs its follow-up, once.
TEST_F(NetworkAndVideoScreens, BothVideoScreensPlayTheHandheldMovieAsItStandsThenGoOn) {
    auto* intro = platform::Scene::CreateObject("Intro", PlimArvex::canvas->transform())->AddComponent<PlimVideoIntroScreen>();
    intro->mobilePlatformsPath = "%StreamingAssets%/opening.mp4";
    // Made current before OnShow, because OnShow itself goes on to the main menu; assigning it
    // afterwards would hide that switch from Shown.
    PlimArvex::currentScreen = intro;
    intro->OnShow();
    // No frame has run since OnShow, so the movie request and the step that follows it both happen
    // inside that call. The request counter is cumulative, which is why the story screen below
    // brings it to 2.
    EXPECT_EQ(platform::Movie::playRequests(), 1);
    EXPECT_EQ(platform::Movie::lastPath(), "%StreamingAssets%/opening.mp4");
    EXPECT_EQ(Shown(), typeid(PlimDefaultMainMenuScreen));

    auto* story = platform::Scene::CreateObject("Story", PlimArvex::canvas->transform())->AddComponent<PlimStoryModeVideoScreen>();
    int followed = 0;
    // Must be set before OnShow, which runs it before returning. Counting the calls catches a
    // follow-up that runs twice as well as one that never runs.
    story->nextScreenAction = platform::BoundAction([&followed] { ++followed; });
    story->OnShow();
    EXPECT_EQ(platform::Movie::playRequests(), 2);
    // This test sets no path on the story screen, so the name comes from the screen's own default.
    EXPECT_EQ(platform::Movie::lastPath(), "video.mp4");
    EXPECT_EQ(followed, 1);
}

}  // namespace
}  // namespace arvex::test
