// Optional parts found by class name, the preload walk of a battle construction, and the hooks a
// network add-on would call.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/PlimArvexController.h"
#include "match/FirstScene.h"
#include "match/ScreenSwitching.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::LogLevel;

// The installed flags and SearchClass have to agree. Names are matched exactly and with case, so
// neither the lower-case spelling nor the shortened TouchKit finds the class that is present.
TEST(AddOnsTest, TheTouchKitIsPresentAndTheKeyMapAndNetworkAddOnsAreAbsent) {
    GameHarness harness;
    harness.Boot(std::make_shared<PlimGlobalInfo>());
    EXPECT_NE(PlimArvex::SearchClass("TouchKitController"), nullptr);
    EXPECT_TRUE(PlimArvex::isTouchKitInstalled);
    EXPECT_FALSE(PlimArvex::isKeyMapInstalled);
    EXPECT_FALSE(PlimArvex::isNetworkAddonInstalled);
    for (const char* absent : {"KeyMap", "KeyMapGUI", "NetworkController", "LocalPlayerController",
                               "RemotePlayerController", "touchkitcontroller", "TouchKit"}) {
        EXPECT_EQ(PlimArvex::SearchClass(absent), nullptr) << absent;
        EXPECT_FALSE(PlimArvex::IsInstalled(absent)) << absent;
    }
}

// The info lines of the preload walk, in the order they were written.
std::vector<std::string> PreloadLines(platform::Log::Capture& log) {
    // The closing line of each stage of the walk. These are matched whole, while template lines
    // are recognised by their ending, since their names depend on the configuration. Other info
    // lines are ignored, so unrelated logging doesn't disturb the comparison.
    static const std::vector<std::string> steps = {"Hit Effects Loaded", "Stage Loaded", "Character 1 Loaded",
                                                   "Character 2 Loaded"};
    std::vector<std::string> lines;
    for (const auto& entry : log.Entries()) {
        const bool step = std::find(steps.begin(), steps.end(), entry.text) != steps.end();
        if (entry.level == LogLevel::Info && (step || entry.text.ends_with(" preloaded"))) lines.push_back(entry.text);
    }
    return lines;
}

TEST(AddOnsTest, ABattleConstructionPreloadsEachTemplateOnceAndSaysSo) {
    GameHarness harness(SourceDir() / "assets");
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    // This switch makes the walk write its info lines. Without it there would be nothing to
    // compare.
    config->debugOptions.preloadedObjects = true;
    harness.Boot(config);  // this configuration builds its battle at start-up, behind its loading screen
    // An assertion that ends the test, because everything below reads what building the battle
    // left behind.
    ASSERT_TRUE(harness.RunUntilBattle());

    // The impact both fighters' projectiles share is made once, for the first of them.
    const std::vector<std::string> expected = {
        "Hit Effects Loaded",
        "Lantern Yard (SceneObject) preloaded", "Stage Loaded",
        "Brann (SceneObject) preloaded", "Ember Shot (SceneObject) preloaded", "Spark Impact (SceneObject) preloaded",
        "Character 1 Loaded",
        "Vela (SceneObject) preloaded", "Spark Toss (SceneObject) preloaded", "Storm Flare (SceneObject) preloaded",
        "Character 2 Loaded",
    };
    // The order matters: effects, stage, then each character followed by its projectiles, with a
    // closing line after each group. Spark Impact appears under Brann only, as it was already
    // visited when Vela's turn came.
    EXPECT_EQ(PreloadLines(harness.log()), expected);
    // The visited set serves a single walk. If entries stayed in it, the next battle would take
    // their templates for already made and skip them.
    EXPECT_TRUE(PlimArvex::preloadVisited.empty());
    EXPECT_EQ(harness.log().Count(LogLevel::Warning) + harness.log().Count(LogLevel::Error), 0);

    // The next battle preloads again, and with the switch off it says nothing.
    harness.log().Clear();
    // Changed through the manager's configuration, which the next battle reads.
    PlimArvex::config->debugOptions.preloadedObjects = false;
    ScreenSwitching::StartGame(0);
    EXPECT_TRUE(PreloadLines(harness.log()).empty());
    EXPECT_TRUE(PlimArvex::preloadVisited.empty());
}

// Two seats standing in for the network add-on's, on the manager's object.
void InstallNetworkSeats() {
    // The object is reached through seat 1's controller, so the harness must have booted before
    // this is called. The new seats start with no player number and without sources of their own.
    platform::SceneObject* holder = PlimArvex::GetPlayer1Controller()->gameObject();
    PlimArvex::localPlayerController = holder->AddComponent<PlimArvexController>();
    PlimArvex::remotePlayerController = holder->AddComponent<PlimArvexController>();
}

TEST(AddOnsTest, ANetworkGameHandsSeatOnesSourcesToTheLocalSeatAndOpensCharacterSelection) {
    GameHarness harness;
    harness.Boot(std::make_shared<PlimGlobalInfo>());
    EXPECT_EQ(PlimArvex::GetLocalPlayer(), -1);
    EXPECT_EQ(PlimArvex::GetRemotePlayer(), -1);
    // No network seats exist yet, so the call reports an error and leaves the game mode as it was.
    PlimArvex::StartNetworkGame(0, 1);
    EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "network seats"));
    EXPECT_NE(PlimArvex::gameMode, GameMode::NetworkGame);

    InstallNetworkSeats();
    // Seats of the add-on that no game has numbered yet hold no seat.
    EXPECT_EQ(PlimArvex::GetLocalPlayer(), -1);
    EXPECT_EQ(PlimArvex::GetRemotePlayer(), -1);
    // Seat 1 is put under CPU control and the connection marked lost beforehand, so the checks
    // after the start prove that both are reset and weren't merely at their defaults.
    PlimArvex::SetCPU(1, true);
    PlimArvex::connectionLost = true;
    harness.log().Clear();
    // The second argument is the local player's number. With 2 local, the remote seat takes the
    // other number, 1.
    PlimArvex::StartNetworkGame(0, 2);
    PlimArvexController* seat1 = PlimArvex::GetPlayer1Controller();
    // The local seat shares seat 1's human and CPU sources even though it plays as number 2, so
    // the same devices steer the local player whichever side it is on.
    EXPECT_EQ(PlimArvex::localPlayerController->humanController(), seat1->humanController());
    EXPECT_EQ(PlimArvex::localPlayerController->cpuController(), seat1->cpuController());
    EXPECT_EQ(PlimArvex::GetLocalPlayer(), 2);
    EXPECT_EQ(PlimArvex::GetRemotePlayer(), 1);
    EXPECT_EQ(PlimArvex::gameMode, GameMode::NetworkGame);
    EXPECT_FALSE(PlimArvex::GetCPU(1));
    EXPECT_FALSE(PlimArvex::GetCPU(2));
    EXPECT_FALSE(PlimArvex::connectionLost);
    // A network game has to go on while its window is out of focus, or the other side would be
    // left waiting.
    EXPECT_TRUE(platform::Time::runInBackground());
    // The configuration has no such screen, so this error is the sign that the start got as far as
    // opening it.
    EXPECT_TRUE(harness.log().Contains(LogLevel::Error, "Character Selection Screen not found!"));
}

TEST(AddOnsTest, NetworkEventsSayWhatHappenedAndALostConnectionOpensItsScreenUnlessQuitting) {
    GameHarness harness;
    harness.Boot(std::make_shared<PlimGlobalInfo>());
    // No screen is configured here either, so the error stands in for the screen being opened.
    constexpr const char* kLostScreen = "Connection Lost Screen not found!";

    PlimArvex::OnServerInitialized();
    EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "Server initialized and ready"));

    struct Case {
        void (*event)(const std::string&);
        const char* line;
    };
    // Both events behave alike and differ only in their log line, so they go through the same
    // checks.
    for (const Case& c : {Case{PlimArvex::OnPlayerDisconnected, "Clean up after player Player 2"},
                          Case{PlimArvex::OnDisconnectedFromServer, "Disconnected from server: Player 2"}}) {
        SCOPED_TRACE(c.line);
        for (const bool quitting : {false, true}) {
            // Cleared on each pass, otherwise the error from the pass that isn't quitting would
            // still be found in the one that is.
            harness.log().Clear();
            PlimArvex::applicationQuitting = quitting;
            PlimArvex::connectionLost = false;
            c.event("Player 2");
            harness.RunFrames(60);  // the switch fades out first
            // The event is logged in both passes. Only the lost flag and the screen depend on
            // quitting.
            EXPECT_TRUE(harness.log().Contains(LogLevel::Info, c.line));
            EXPECT_EQ(PlimArvex::connectionLost, !quitting);
            EXPECT_EQ(harness.log().Contains(LogLevel::Error, kLostScreen), !quitting);
        }
    }

    harness.log().Clear();
    // The loop above ended with applicationQuitting still true, so this also shows that a failed
    // connection opens the lost screen even while quitting, unlike the two disconnect events.
    PlimArvex::OnFailedToConnect("refused");
    harness.RunFrames(60);
    EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "Could not connect to server: refused"));
    EXPECT_TRUE(harness.log().Contains(LogLevel::Error, kLostScreen));

    PlimArvex::applicationQuitting = false;
    InstallNetworkSeats();
    // Connecting to a server makes the local player number 2. When a player connects to this side
    // instead, the local player becomes number 1, so the two ends of a connection take different
    // seats.
    PlimArvex::OnConnectedToServer();
    EXPECT_TRUE(harness.log().Contains(LogLevel::Info, "Connected to server"));
    EXPECT_EQ(PlimArvex::GetLocalPlayer(), 2);
    PlimArvex::OnPlayerConnected();
    EXPECT_EQ(PlimArvex::GetLocalPlayer(), 1);
}

TEST(AddOnsTest, ASynchronizedSeedRestartsTheRandomSource) {
    GameHarness harness;
    harness.Boot(std::make_shared<PlimGlobalInfo>());
    PlimArvex::SetSynchronizedRandomSeed(42);
    EXPECT_TRUE(PlimArvex::synchronizedRandomSeed);
    const float first = platform::Random::Value();
    // The draw above has moved the source on, so seeding again with the same number must rewind
    // it. The values are compared exactly, because an equal seed replays the same sequence and any
    // difference would let two synchronized games drift apart.
    PlimArvex::SetSynchronizedRandomSeed(42);
    EXPECT_EQ(platform::Random::Value(), first);
}

}  // namespace
}  // namespace arvex::test
