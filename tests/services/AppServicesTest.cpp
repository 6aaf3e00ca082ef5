// The remote settings, the promotion banner and the more-games button against a local HTTPS
// server: what each answer of the database and of the picture address leaves on screen.
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/EngineTypes.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/net/Ads.h"
#include "platform/net/Analytics.h"
#include "platform/net/Browser.h"
#include "platform/net/Http.h"
#include "platform/ui/Button.h"
#include "platform/ui/RawImage.h"
#include "services/FirebaseIDS.h"
#include "services/LocalHttpsServer.h"
#include "services/Loadcpa.h"
#include "services/OpenMoreGames.h"
#include "screens/ScreenTypes.h"
#include "services/ServiceTypes.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex {
namespace {

using platform::LogLevel;
// The frame counts below translate through this: 30 frames are half a second of game time and 234
// are 3.9 s.
constexpr double kFrame = 1.0 / 60;

class AppServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes googletest skip the test body, so without a server there
        // is one clear message instead of a row of timeouts.
        ASSERT_TRUE(server_.running()) << "the local HTTPS server did not start";
        // The server's certificate comes from its own authority, so that authority must be trusted
        // before any request is made.
        platform::Http::TrustOnlyAuthority(server_.authority());
        platform::RegisterEngineTypes();
        RegisterServiceTypes();
        RegisterScreenTypes();
    }

    // The remote settings as a scene holds them: every value starts at "scene".
    FirebaseIDS* RemoteSettings(const std::string& databasePath) {
        auto* ids = platform::Scene::CreateObject("Remote Settings")->AddComponent<FirebaseIDS>();
        // The marker text makes changes visible: a field that still reads "scene" was not written
        // by the read, and tests wait for it to change.
        for (std::string* field : Values(*ids)) *field = "scene";
        // Set before any frame runs, so the component finds the address when it starts. An empty
        // path leaves it without a database, for tests that fill in the fields by hand.
        ids->linkDataBase = databasePath.empty() ? "" : server_.Address(databasePath);
        return ids;
    }
    // Pointers into the component, valid while it lives. A setting missing from this list gets no
    // marker and is not covered by the check that a failed read changes nothing.
    static std::vector<std::string*> Values(FirebaseIDS& ids) {
        return {&ids.AppId, &ids.BannerAdmob, &ids.InterAdmob, &ids.Reward, &ids.BannerFb, &ids.InterFb,
                &ids.CPA_Banner_Activated, &ids.CPA_Banner_URL, &ids.CPA_URL, &ids.AppLovinSDKkey,
                &ids.ReviewAD, &ids.ReviewAD_URL};
    }

    // The sample game's main menu holds them: banner, more-games button and a second remote-settings
    // component that stays second (the first one keeps `instance`).
    platform::SceneObject* AppServicesTemplate() {
        return platform::Scene::Instantiate("screens/main-menu.json")->transform().Find("App Services")->gameObject();
    }
    static platform::SceneObject* Banner(platform::SceneObject* services) {
        return services->transform().Find("Promotion")->Find("Banner")->gameObject();
    }

    // Frames of 1/60 s until `done`, giving the network real time between them.
    static bool RunUntil(const std::function<bool()>& done) {
        // The limit is real time, not game time, because the network does not follow the frames.
        // Each pass advances the game by 1/60 s however long it really took, so game time and real
        // time drift apart here.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (!done()) {
            // A timeout is reported as false and does not fail the test by itself, so callers wrap
            // the wait in ASSERT_TRUE. If the condition already holds on entry, no frame is run.
            if (std::chrono::steady_clock::now() > deadline) return false;
            platform::Engine::RunFrame(kFrame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    bool RunUntilDownloadEnds() {
        return RunUntil([this] {
            // Ends on either outcome, so a test can wait first and then check which one it was.
            // The whole log is searched, so a line left from an earlier download would end the
            // wait at once; tests that loop over cases clear the log first.
            return log().Contains(LogLevel::Info, "Download succes") || log().Contains(LogLevel::Info, "Download failed");
        });
    }
    static void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) platform::Engine::RunFrame(kFrame);
    }

    platform::Log::Capture& log() { return harness_.log(); }
    // Finds the text anywhere in an entry and at any level, which suits checks that something was
    // not logged at all.
    bool Logged(std::string_view text) {
        for (const auto& entry : harness_.log().Entries())
            if (entry.text.find(text) != std::string::npos) return true;
        return false;
    }

    // Declared before the server, so the server is destroyed first and the harness is still there
    // while it shuts down.
    test::GameHarness harness_{test::SourceDir() / "assets"};
    test::LocalHttpsServer server_;
};

TEST_F(AppServicesTest, BannerShowsTheDownloadedPictureAndAClickOpensThePromotedAddress) {
    FirebaseIDS* ids = RemoteSettings("/good");
    // The settings must have arrived before the menu is created, because the banner decides when
    // it starts and an answer that comes later does not bring it up.
    ASSERT_TRUE(RunUntil([ids] { return ids->CPA_Banner_Activated == "true"; }));
    EXPECT_EQ(ids->AppId, "app-id-7431");
    EXPECT_EQ(ids->ReviewAD_URL, "https://127.0.0.1/review");

    platform::SceneObject* services = AppServicesTemplate();
    ASSERT_TRUE(RunUntilDownloadEnds());
    EXPECT_TRUE(Logged("Download image on progress"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Download succes"));
    platform::SceneObject* banner = Banner(services);
    ASSERT_TRUE(banner->activeSelf());
    const auto& picture = banner->GetComponent<platform::RawImage>()->texture;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 4);
    EXPECT_EQ(picture->height(), 2);

    banner->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(platform::Browser::opened(), std::vector<std::string>{"https://127.0.0.1/promoted"});
    EXPECT_TRUE(log().Contains(LogLevel::Info, "OpenURL"));
    // The fetched ids and keys never reach the log.
    EXPECT_FALSE(Logged("7431"));
}

// What the database holds under "cpa", and what the read leaves in the other fields.
TEST_F(AppServicesTest, OnlyTheExactTextTrueSwitchesTheBannerOn) {
    struct Case {
        const char* database;
        const char* cpa;
    };
    // The database's boolean arrives as the text "True", and "TRUE" arrives as it was stored.
    // Neither equals "true", so the comparison is case-sensitive and a real boolean does not
    // switch the banner on.
    for (const Case& c : {Case{"/boolean", "True"}, Case{"/capitals", "TRUE"}}) {
        SCOPED_TRACE(c.database);
        harness_.log().Clear();
        FirebaseIDS* ids = RemoteSettings(c.database);
        ASSERT_TRUE(RunUntil([ids] { return ids->CPA_Banner_Activated != "scene"; }));
        EXPECT_EQ(ids->CPA_Banner_Activated, c.cpa);

        platform::SceneObject* services = AppServicesTemplate();
        RunFrames(5);
        platform::SceneObject* banner = Banner(services);
        EXPECT_FALSE(banner->activeSelf());
        EXPECT_FALSE(Logged("Download"));
        // Called directly, as a click would, to show that the address stays closed when the banner
        // is off and not just that its button is hidden.
        services->GetComponentInChildren<Loadcpa>()->LoadURLCPA();
        EXPECT_TRUE(platform::Browser::opened().empty());

        platform::Scene::Destroy(services);
        // The first settings component keeps `instance`, so it must be gone before the next case
        // creates its own. Otherwise the banner would be judged by the values of the case before.
        platform::Scene::Destroy(ids->gameObject());
        RunFrames(1);
    }
}

TEST_F(AppServicesTest, AMissingKeyLeavesOnlyItsOwnField) {
    FirebaseIDS* ids = RemoteSettings("/missing");
    ASSERT_TRUE(RunUntil([ids] { return ids->CPA_Banner_Activated == "true"; }));
    // The missing field keeps its marker while its neighbours from the same read are filled, so
    // one absent key does not stop the others.
    EXPECT_EQ(ids->CPA_Banner_URL, "scene");
    EXPECT_EQ(ids->CPA_URL, "https://127.0.0.1/promoted");
    EXPECT_EQ(ids->ReviewAD_URL, "https://127.0.0.1/review");
}

// A read that fails leaves every value as the scene set it, says nothing, and the ad service still
// starts 4 s after the first frame; the loading overlay stands only until the read has ended.
TEST_F(AppServicesTest, AFailedReadKeepsTheSceneValuesAndTheAdServiceStillStarts) {
    FirebaseIDS* ids = RemoteSettings("/malformed");
    platform::SceneObject* loading = platform::Scene::CreateObject("Loading");
    ids->LoadingImage = loading;

    // The first frame starts the ad service's clock but adds no time to it, so the seconds counted
    // further down begin at exactly zero.
    platform::Engine::RunFrame(0);
    EXPECT_TRUE(loading->activeSelf()) << "shown while the read is out";
    // Frames of no game time, so the answer's arrival does not move the ad service's clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (loading->activeSelf() && std::chrono::steady_clock::now() < deadline) {
        platform::Engine::RunFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_FALSE(loading->activeSelf()) << "gone once the read has failed";

    RunFrames(234);  // 3.9 s
    EXPECT_TRUE(platform::Analytics::collectionEnabled());
    EXPECT_TRUE(log().Contains(LogLevel::Info, "its start"));
    EXPECT_FALSE(platform::Ads::initialized());
    // 234 and 12 frames make 246, or 4.1 s. Checking at 3.9 s and 4.1 s brackets the 4 s delay
    // without depending on how sixtieths add up at the exact frame.
    RunFrames(12);  // 4.1 s
    EXPECT_TRUE(platform::Ads::initialized());

    for (std::string* field : Values(*ids)) EXPECT_EQ(*field, "scene");
    EXPECT_EQ(log().Count(LogLevel::Warning) + log().Count(LogLevel::Error), 0);
}

TEST_F(AppServicesTest, AnAnswerArrivingAfterTheBannerStartedLeavesItHidden) {
    platform::SceneObject* services = AppServicesTemplate();
    auto* ids = services->GetComponent<FirebaseIDS>();
    // No other settings exist in this test, so the menu's own component is the one the banner
    // consults. The address is set before the first frame, and the delayed answer then arrives
    // after the banner has started.
    ids->linkDataBase = server_.Address("/slow");
    ASSERT_TRUE(RunUntil([ids] { return ids->CPA_Banner_Activated == "true"; }));
    // Half a second more after the values arrived gives the banner the chance to react, so staying
    // hidden is not just a matter of checking too early.
    RunFrames(30);
    EXPECT_FALSE(Banner(services)->activeSelf());
    EXPECT_FALSE(Logged("Download"));
}

// Every answer of the picture address: only a decodable picture within the limits is shown.
TEST_F(AppServicesTest, OnlyADecodablePictureWithinTheLimitsIsShown) {
    struct Case {
        const char* path;
        bool shown;
    };
    // The two redirect rows lie on either side of the limit: 3 still leads to a picture and 4 is
    // given up. The others fail for different reasons, such as size, content or an error answer,
    // yet all must end as a failed download with the banner hidden.
    const Case cases[] = {
        {"/banner.png", true},        {"/redirect/3", true},      {"/redirect/4", false},
        {"/to-http", false},          {"/big.png", false},        {"/huge.png", false},
        {"/text.png", false},         {"/server-error.png", false}, {"/nowhere.png", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The wait below searches the whole log, so the "Download" line of the previous case would
        // end it before this picture was even requested.
        harness_.log().Clear();
        FirebaseIDS* ids = RemoteSettings("");
        ids->CPA_Banner_Activated = "true";
        ids->CPA_Banner_URL = server_.Address(c.path);
        platform::SceneObject* services = AppServicesTemplate();
        ASSERT_TRUE(RunUntilDownloadEnds());
        EXPECT_EQ(Banner(services)->activeSelf(), c.shown);
        EXPECT_EQ(log().Contains(LogLevel::Info, "Download succes"), c.shown);

        platform::Scene::Destroy(services);
        platform::Scene::Destroy(ids->gameObject());
        RunFrames(1);
    }
}

TEST_F(AppServicesTest, AddressesOtherThanHttpsAreRefusedNamingTheirField) {
    FirebaseIDS* ids = RemoteSettings("");
    ids->CPA_Banner_Activated = "true";
    ids->CPA_Banner_URL = "http://127.0.0.1/banner.png";
    // This one is https and is refused all the same, because it carries a user name before the
    // host. The two fields thus cover two different reasons for refusal.
    ids->CPA_URL = "https://someone@127.0.0.1/promoted";
    platform::SceneObject* services = AppServicesTemplate();
    RunFrames(2);
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "CPA_Banner_URL"));
    EXPECT_TRUE(log().Contains(LogLevel::Info, "Download failed"));
    EXPECT_FALSE(Banner(services)->activeSelf());

    services->GetComponentInChildren<Loadcpa>()->LoadURLCPA();
    // "CPA_URL" is not contained in "CPA_Banner_URL", so the warning from the banner above cannot
    // satisfy this check.
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "CPA_URL"));
    EXPECT_FALSE(log().Contains(LogLevel::Info, "OpenURL"));
    EXPECT_TRUE(platform::Browser::opened().empty());
}

TEST_F(AppServicesTest, ADatabaseThatDoesNotAnswerInTimeIsAFailedRead) {
    platform::HttpLimits limits;
    // Shorter than the server's delay for "/slow". The same path does deliver "true" under the
    // normal limit, as the late-answer test shows, so the timeout is what makes the difference
    // here.
    limits.timeoutSeconds = 1;
    platform::Http::SetLimits(limits);
    FirebaseIDS* ids = RemoteSettings("/slow");
    const auto started = std::chrono::steady_clock::now();
    // There is no change to wait for, so this simply runs frames for 2.5 s of real time, well past
    // the one-second limit. It ends through its own condition, which is why the result is not
    // checked.
    RunUntil([&] { return std::chrono::steady_clock::now() - started > std::chrono::milliseconds(2500); });
    EXPECT_EQ(ids->CPA_Banner_Activated, "scene");
}

// The sample game names no database and no store: nothing loads, so "Loading..." never stands,
// and a button that could open nothing is not offered.
TEST_F(AppServicesTest, WithNothingToLoadOrOpenTheMenuShowsNeitherLoadingNorMoreGames) {
    platform::SceneObject* services = AppServicesTemplate();
    platform::SceneObject* loading = services->transform().Find("Loading")->gameObject();
    platform::SceneObject* moreGames = services->transform().Find("More Games")->gameObject();
    platform::Engine::RunFrame(0);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_FALSE(moreGames->activeSelf());

    // With a store address the button stays.
    platform::SceneObject* withStore = AppServicesTemplate();
    moreGames = withStore->transform().Find("More Games")->gameObject();
    // Set before the new menu's first frame, because that is when the button decides whether it
    // stays; in the first menu it had already hidden itself by then.
    moreGames->GetComponent<OpenMoreGames>()->storeAddress = "https://store.example/apps";
    platform::Engine::RunFrame(0);
    EXPECT_TRUE(moreGames->activeSelf());
}

TEST_F(AppServicesTest, MoreGamesOpensOnlyAnHttpsStoreAddress) {
    platform::SceneObject* services = AppServicesTemplate();
    platform::SceneObject* button = services->transform().Find("More Games")->gameObject();
    auto* moreGames = button->GetComponent<OpenMoreGames>();
    RunFrames(1);

    button->GetComponent<platform::Button>()->Click();  // the sample game names no store
    moreGames->storeAddress = "file:///etc/passwd";
    // The address is read at each click, so changing it between clicks takes effect at once. Of
    // the three clicks, on no address, a file address and an https one, a single entry may reach
    // the browser.
    button->GetComponent<platform::Button>()->Click();
    EXPECT_TRUE(log().Contains(LogLevel::Warning, "storeAddress"));
    moreGames->storeAddress = "https://store.example/apps";
    button->GetComponent<platform::Button>()->Click();
    EXPECT_EQ(platform::Browser::opened(), std::vector<std::string>{"https://store.example/apps"});
}

TEST_F(AppServicesTest, WithoutRemoteSettingsTheBannerStaysAsTheSceneSetIt) {
    platform::SceneObject* promotion = platform::Scene::CreateObject("Promotion");
    platform::SceneObject* banner = platform::Scene::CreateObject("Banner", &promotion->transform());
    // No settings component exists in this test, so there is no value to switch the banner on or
    // off. It keeps the active state it was created with, and a click has no address to open.
    auto* loadcpa = promotion->AddComponent<Loadcpa>();
    loadcpa->Bannercpa = banner;
    RunFrames(2);
    EXPECT_TRUE(banner->activeSelf());
    loadcpa->LoadURLCPA();
    EXPECT_TRUE(platform::Browser::opened().empty());
}

}  // namespace
}  // namespace arvex
