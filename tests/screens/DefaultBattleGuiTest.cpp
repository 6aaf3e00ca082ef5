// The default battle HUD driven through the manager's events with widgets made in code: the shown
// life and its bars, the timer, alert texts and their placeholders, the announcer, won-round images
// and their error lines, one advertisement per round announcement, and the sample template.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fighter/PlimControlsScript.h"
#include "match/PlimArvex.h"
#include "platform/AssetPaths.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"
#include "platform/net/Ads.h"
#include "platform/ui/RectTransform.h"
#include "screens/PlimDefaultBattleGUI.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

using platform::Image;
using platform::LogLevel;
using platform::Text;

// The RectTransform is added along with the widget because the alert test reads positions from it.
// The scene object holds the widget, and the caller gets a borrowed pointer.
template <class Widget>
Widget* MakeWidget(const std::string& name) {
    platform::SceneObject* object = platform::Scene::CreateObject(name);
    object->AddComponent<platform::RectTransform>();
    return object->AddComponent<Widget>();
}

// The 2 by 2 texture is only a filler: the tests tell sprites apart by name, through SpriteOf.
std::shared_ptr<platform::Sprite> MakeSprite(const std::string& name) {
    return platform::Sprite::Create(std::make_shared<platform::Texture>(2, 2), name);
}

// The handle is filled at once, so playing it reads no file. The name is what the recording device
// notes and what PlayedClips returns.
platform::AssetHandle<platform::AudioClip> Clip(const std::string& name) {
    platform::AssetHandle<platform::AudioClip> clip(name);
    clip.Fill(std::make_shared<platform::AudioClip>(name));
    return clip;
}

// Builds a complete HUD in code, with two fighters and a selected stage, and shows it before each
// test. The tests then raise events on PlimArvex or step DoFixedUpdate themselves, and read the
// results from the widgets, the log and the recording audio device.
class DefaultBattleGuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.Boot("screens/global.json");
        config = PlimArvex::config.get();
        config->gameGUI->defaultFadeDuration = 0;
        // The configuration hands its characters out as const, but the tests must write names,
        // life and gauge. The cast leaves the HUD and the tests looking at the same objects.
        character1 = const_cast<PlimCharacterInfo*>(config->characters[0].get());
        character2 = const_cast<PlimCharacterInfo*>(config->characters[1].get());
        character1->characterName = "Rook";
        character2->characterName = "Vex";
        config->player1Character.Select(character1);
        config->player2Character.Select(character2);
        config->selectedStage.Select(&config->stages[0]);
        config->currentRound = 1;
        // The step counts in the tests rest on this value: two seconds are 100 steps.
        platform::Time::SetFixedDeltaTime(0.02f);

        hud = platform::Scene::CreateObject("HUD")->AddComponent<PlimDefaultBattleGUI>();
        for (auto* gui : {&hud->player1GUI, &hud->player2GUI}) {
            gui->name = MakeWidget<Text>("Name");
            gui->lifeBar = MakeWidget<Image>("Life");
            gui->gaugeMeter = MakeWidget<Image>("Gauge");
            gui->alert.text = MakeWidget<Text>("Alert");
            // Both ends of the slide share the height 10, so following x from -300 to 40 is
            // enough.
            gui->alert.initialPosition = {-300, 10, 0};
            gui->alert.finalPosition = {40, 10, 0};
            // Three images cover a match of three rounds when every round is shown. When only won
            // rounds are shown, two are used and the third is spare.
            for (int i = 0; i < 3; ++i) gui->wonRoundsImages.emplace_back(MakeWidget<Image>("Won"));
        }
        hud->mainAlert.text = MakeWidget<Text>("Main Alert");
        hud->timer = MakeWidget<Text>("Timer");
        hud->wonRounds.NotFinishedRounds = MakeSprite("empty");
        hud->wonRounds.WonRounds = MakeSprite("won");
        hud->wonRounds.LostRounds = MakeSprite("lost");
        // The announcer's options are optional and start out absent. Each test fills in the clips
        // it wants to hear on top of this empty set.
        hud->announcer.options.emplace();

        fighter1 = MakeFighter(1, character1);
        fighter2 = MakeFighter(2, character2);
        // The fighters refer to each other, so both must be made before either link can be set.
        fighter1->opControlsScript = fighter2;
        fighter2->opControlsScript = fighter1;
        // Showing comes last, once the widgets, sprites and fighters it may need are in place.
        hud->OnShow();
    }

    void TearDown() override {
        // The events are static and outlive the HUD, so its handlers must be removed. Some tests
        // have already hidden it, and hiding is not repeated for them.
        if (hud->IsVisible()) hud->OnHide();
    }

    // A fighter that is only a record holder: its Start never runs, since no frame passes.
    static PlimControlsScript* MakeFighter(int player, PlimCharacterInfo* character) {
        auto* fighter = platform::Scene::CreateObject("Fighter")->AddComponent<PlimControlsScript>();
        fighter->myInfo = character;
        // Player 1 is registered in PlimArvex's first slot and any other number in the second,
        // where code that knows only the player finds the fighter.
        fighter->playerNum = player;
        (player == 1 ? PlimArvex::p1ControlsScript : PlimArvex::p2ControlsScript) = fighter;
        return fighter;
    }

    // Life is refilled from lifePoints first, so a test that wants another maximum must set it
    // before this call. The event is raised directly, which runs its listeners without going
    // through FireGameBegins.
    void BeginGame() {
        character1->currentLifePoints = static_cast<float>(character1->lifePoints);
        character2->currentLifePoints = static_cast<float>(character2->lifePoints);
        PlimArvex::OnGameBegin.Raise(character1, character2, &config->stages[0]);
    }

    // Names come back in the order the sounds were started, counted from the last time the
    // device's calls were cleared.
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> clips;
        for (const auto& call : Device().calls) clips.push_back(call.clip);
        return clips;
    }
    static platform::RecordingAudioDevice& Device() {
        // Casting to a reference throws if the current device is not the recording one, so a wrong
        // setup fails here and not with an empty list.
        return dynamic_cast<platform::RecordingAudioDevice&>(platform::AudioDevice::Current());
    }

    // The whole text must match, numbers included, so the same message with another expected or
    // found count is not counted.
    int ErrorLines(const std::string& text) {
        const auto entries = game.log().Entries();
        return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const platform::LogEntry& entry) {
            return entry.level == LogLevel::Error && entry.text == text;
        }));
    }

    // A missing sprite gives an empty name, which lets the tests compare an unused image like any
    // other. The image itself must exist.
    static std::string SpriteOf(const platform::Ref<Image>& image) {
        return image->sprite ? image->sprite->name() : "";
    }

    GameHarness game;
    PlimGlobalInfo* config = nullptr;
    PlimCharacterInfo* character1 = nullptr;
    PlimCharacterInfo* character2 = nullptr;
    PlimControlsScript* fighter1 = nullptr;
    PlimControlsScript* fighter2 = nullptr;
    PlimDefaultBattleGUI* hud = nullptr;
};

TEST_F(DefaultBattleGuiTest, TheTimerRoundsHalvesToTheEvenSecondAndNeverShowsMinusZero) {
    // 9.5 and 8.5 lie halfway and go to their even neighbours, 10 and 8, where rounding halves up
    // would show 9 for the second. Both -0.4 and -0.5 round to a negative zero, which must lose
    // its sign before it becomes text, while -1.6 keeps its sign as "-2".
    const struct {
        float timeLeft;
        const char* shown;
    } cases[] = {{9.5f, "10"}, {8.5f, "8"}, {8.6f, "9"}, {0.5f, "0"}, {-0.4f, "0"}, {-0.5f, "0"}, {-1.6f, "-2"}, {99, "99"}};
    for (const auto& c : cases) {
        PlimArvex::OnTimer.Raise(c.timeLeft);
        EXPECT_EQ(hud->timer->text, c.shown) << c.timeLeft;
    }
}

TEST_F(DefaultBattleGuiTest, AtGameBeginsTheTimerShowsTheRoundTimeAndTheBarsAreFull) {
    // The opening text keeps the fraction: 60.5 is shown as it stands, while the same value sent
    // through OnTimer would be rounded to 60.
    config->roundOptions->timer = 60.5f;
    character1->maxGaugePoints = 100;
    // 25 of 100 gives 0.25, which a float holds exactly, so the fill can be compared without a
    // tolerance.
    character1->currentGaugePoints = 25;
    character2->maxGaugePoints = 0;  // a fighter without a gauge reads as empty, not as a division by zero
    BeginGame();
    EXPECT_EQ(hud->timer->text, "60.5");
    EXPECT_EQ(hud->player1GUI.name->text, "Rook");
    EXPECT_EQ(hud->player2GUI.name->text, "Vex");
    EXPECT_EQ(hud->player1GUI.lifeBar->fillAmount(), 1);
    EXPECT_EQ(hud->player1GUI.gaugeMeter->fillAmount(), 0.25f);
    EXPECT_EQ(hud->player2GUI.gaugeMeter->fillAmount(), 0);

    // A second beginning applies the changed options to the same HUD. The timer and gauge objects
    // are switched off, not just blanked.
    config->roundOptions->hasTimer = false;
    config->gameGUI->hasGauge = false;
    BeginGame();
    EXPECT_FALSE(hud->timer->gameObject()->activeSelf());
    EXPECT_FALSE(hud->player1GUI.gaugeMeter->gameObject()->activeSelf());
}

TEST_F(DefaultBattleGuiTest, TheShownLifeFallsAndRisesAtItsSpeedsAndStopsExactlyOnTheRealLife) {
    // Set before BeginGame, which takes it as both the current life and the whole bar.
    character1->lifePoints = 1000;
    BeginGame();
    character1->currentLifePoints = 700;
    int steps = 0;
    // The loop waits for the shown life to equal the real one exactly. The limit of 100 turns a
    // value that steps past or stops short into a failed count instead of an endless loop.
    while (hud->player1.targetLife != 700 && steps < 100) {
        hud->DoFixedUpdate();
        ++steps;
    }
    // A drop of 300 in 30 steps is 10 points a step, or 500 a second at 0.02 s a step.
    EXPECT_EQ(steps, 30);
    EXPECT_FLOAT_EQ(hud->player1GUI.lifeBar->fillAmount(), 0.7f);

    character1->currentLifePoints = 1000;
    for (steps = 0; hud->player1.targetLife != 1000 && steps < 100; ++steps) hud->DoFixedUpdate();
    // Rising is faster than falling: the same 300 points take 17 steps. They do not divide evenly
    // into whole steps, so the last one must be cut short to land on 1000.
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(hud->player1GUI.lifeBar->fillAmount(), 1);

    // A life above the whole bar (a training refill past it) stays a full bar; an empty whole reads 0.
    character1->currentLifePoints = 1500;
    // Sixty steps are more than the climb from 1000 to 1500 needs. The ratio would then be 1.5,
    // and the fill has to be held at 1.
    for (int i = 0; i < 60; ++i) hud->DoFixedUpdate();
    EXPECT_EQ(hud->player1GUI.lifeBar->fillAmount(), 1);
    // The whole life is the divisor of the fill, so zero needs its own answer.
    hud->player2.totalLife = 0;
    hud->DoFixedUpdate();
    EXPECT_EQ(hud->player2GUI.lifeBar->fillAmount(), 0);
}

TEST_F(DefaultBattleGuiTest, PlayerAlertsFillBothComboPlaceholdersSlideInAndClearAfterTwoSeconds) {
    // A reference to the very entry that is selected, so the later change to its combo text is the
    // one the HUD reads.
    LanguageOptions& language = config->languages[0];
    config->selectedLanguage.Select(&language);
    // The lines are given out of order, and the HUD is shown again because sorting happens in
    // OnShow, which SetUp ran while the list was empty.
    hud->announcer.options->combos = {{Clip("combo-3.wav"), 3}, {Clip("combo-0.wav"), 0}, {Clip("combo-5.wav"), 5}};
    hud->OnShow();
    std::vector<int> order;
    for (const ComboAnnouncer& line : hud->announcer.options->combos) order.push_back(line.hits);
    EXPECT_EQ(order, (std::vector<int>{5, 3, 0})) << "largest first, so the first line a count reaches is the largest";
    BeginGame();

    // These fighters never fought, so the count is 0 (the sample battle's juggle counts real hits).
    PlimArvex::OnNewAlert.Raise(language.combo, character1);
    EXPECT_EQ(hud->player1GUI.alert.text->text, "0 hit combo!");
    // A count of 0 reaches neither 5 nor 3, so the search ends at the line for 0. A count of 4
    // would pass over 5 and stop at 3.
    EXPECT_EQ(PlayedClips().back(), "combo-0.wav");
    // No step has run since the alert was raised, so the text still stands at the start of its
    // slide.
    EXPECT_EQ(hud->player1GUI.alert.text->GetComponent<platform::RectTransform>()->anchoredPosition(), glm::vec2(-300, 10));

    // The language's own text is changed and then raised, so the alert still equals the combo
    // line. That match is what gets the character and combo placeholders filled.
    language.combo = "%character%: %combo% hits in round %round%";
    config->currentRound = 2;
    PlimArvex::OnNewAlert.Raise(language.combo, character2);
    EXPECT_EQ(hud->player2GUI.alert.text->text, "Vex: 0 hits in round 2");

    // A move's own text keeps its fighter placeholders; only the round is filled.
    PlimArvex::OnNewAlert.Raise("%character% %combo% %round%", character1);
    EXPECT_EQ(hud->player1GUI.alert.text->text, "%character% %combo% 2");

    // The alert raised last for player 1 restarted the two seconds, so counting begins here. After
    // 99 steps 1.98 s have passed.
    for (int i = 0; i < 99; ++i) hud->DoFixedUpdate();
    EXPECT_FALSE(hud->player1GUI.alert.text->text.empty()) << "two seconds are 100 steps of 0.02 s";
    const glm::vec2 slid = hud->player1GUI.alert.text->GetComponent<platform::RectTransform>()->anchoredPosition();
    // The slide has reached its end while the text is still showing, with a small tolerance for
    // the summed float steps.
    EXPECT_NEAR(slid.x, 40, 0.01f);
    // The step whose count reaches zero still shows it (float steps may leave a sliver); the next clears it.
    for (int i = 0; i < 3; ++i) hud->DoFixedUpdate();
    EXPECT_TRUE(hud->player1GUI.alert.text->text.empty());
}

TEST_F(DefaultBattleGuiTest, ParryAndCounterHitPlayTheirEffectSoundsEvenWithTheAnnouncerMuted) {
    // A parry has two sounds from two places: the effect belongs to the block options and the
    // spoken line to the announcer. Muting must silence only the second.
    config->blockOptions->parrySound = Clip("parry-effect.wav");
    // The counter hit options may be absent, so they are created before a sound is put into them.
    config->counterHitOptions.emplace();
    config->counterHitOptions->sound = Clip("counter-effect.wav");
    hud->announcer.options->parry = Clip("announcer-parry.wav");
    BeginGame();
    // Sounds started by the beginning of the game are dropped, so the full list can be compared
    // below.
    Device().calls.clear();
    // The event carries no kind, only text and character, so the HUD knows a parry by its wording.
    // The default language text serves here because no other has been selected.
    PlimArvex::OnNewAlert.Raise(LanguageOptions{}.parry, character1);
    // The order counts as well: the announcer speaks first and the effect follows.
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"announcer-parry.wav", "parry-effect.wav"}));

    Device().calls.clear();
    hud->muteAnnouncer = true;
    PlimArvex::OnNewAlert.Raise(LanguageOptions{}.parry, character1);
    PlimArvex::OnNewAlert.Raise(LanguageOptions{}.counterHit, character2);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"parry-effect.wav", "counter-effect.wav"}));
}

TEST_F(DefaultBattleGuiTest, EachRoundAnnouncementStaysTwoSecondsAndAsksForOneAdvertisement) {
    hud->announcer.options->round2 = Clip("round-2.wav");
    hud->announcer.options->finalRound = Clip("final-round.wav");
    hud->announcer.options->fight = Clip("fight.wav");
    BeginGame();
    // The request counter is shared by the whole program, so the test measures the increase and
    // not the total.
    const int adsBefore = platform::Ads::interstitialRequests();

    // The configuration's round is set together with the event's argument, so both name the same
    // round whichever one the HUD reads.
    config->currentRound = 2;
    PlimArvex::OnRoundBegins.Raise(2);
    EXPECT_EQ(hud->mainAlert.text->text, "Round 2");
    EXPECT_EQ(hud->mainAlertTimer, 2);
    EXPECT_EQ(PlayedClips().back(), "round-2.wav");
    config->currentRound = 3;
    PlimArvex::OnRoundBegins.Raise(3);
    // The match has three rounds, so the third is announced as the final one, with its own clip in
    // place of a numbered line.
    EXPECT_EQ(hud->mainAlert.text->text, "Final Round");
    EXPECT_EQ(PlayedClips().back(), "final-round.wav");
    EXPECT_EQ(platform::Ads::interstitialRequests(), adsBefore + 2);

    // With no character the text goes to the main alert and not to a player's. It stays for one
    // second, half as long as a round announcement.
    PlimArvex::OnNewAlert.Raise("Fight!", nullptr);
    EXPECT_EQ(hud->mainAlertTimer, 1);
    EXPECT_EQ(PlayedClips().back(), "fight.wav");
    PlimArvex::OnTimeOver.Raise();
    EXPECT_EQ(hud->mainAlert.text->text, "Time Over");
    // A minute keeps the text up until a later alert replaces it.
    EXPECT_EQ(hud->mainAlertTimer, 60);
    // Still two: neither "Fight!" nor the time-over text asks for an advertisement.
    EXPECT_EQ(platform::Ads::interstitialRequests(), adsBefore + 2);
}

TEST_F(DefaultBattleGuiTest, WonRoundImagesFollowTheWinnerAndADrawnRoundIsSkippedWithTheErrorLine) {
    BeginGame();
    // Two wins decide a match of three, so the first two images start with the empty sprite. The
    // third gets no sprite at all.
    for (const auto& image : hud->player1GUI.wonRoundsImages) EXPECT_EQ(SpriteOf(image), image == hud->player1GUI.wonRoundsImages[2] ? "" : "empty");
    EXPECT_FALSE(hud->player1GUI.wonRoundsImages[2]->enabled) << "three rounds need two images";

    // The count is raised before the event because it picks the image: one win fills index 0, two
    // wins fill index 1.
    fighter2->roundsWon = 1;
    PlimArvex::OnRoundEnds.Raise(character2, character1);
    fighter2->roundsWon = 2;
    // Full life makes this a perfect round as well as the deciding one, so two texts compete for
    // the main alert.
    character2->currentLifePoints = static_cast<float>(character2->lifePoints);
    PlimArvex::OnRoundEnds.Raise(character2, character1);
    EXPECT_EQ(SpriteOf(hud->player2GUI.wonRoundsImages[0]), "won");
    EXPECT_EQ(SpriteOf(hud->player2GUI.wonRoundsImages[1]), "won");
    // The loser's image stays as it was, because lost rounds are not marked when only won rounds
    // are shown.
    EXPECT_EQ(SpriteOf(hud->player1GUI.wonRoundsImages[0]), "empty");
    // A perfect round that wins the match ends on the victory text.
    EXPECT_EQ(hud->mainAlert.text->text, "Vex wins!");

    // A round ended with nobody's round count raised (a time-over draw) names no image.
    fighter1->roundsWon = 0;
    PlimArvex::OnRoundEnds.Raise(character1, character2);
    EXPECT_EQ(ErrorLines("Player 1: not enough \"Won Rounds\" Images not found! Expected:0 / Found: 3\n"
                         "Make sure you have set the images correctly in the Editor"),
              1);

    // Every round of the match has an image: the fourth round of a draw-lengthened match has none.
    hud->wonRounds.VisibleImages = PlimDefaultBattleGUI::VisibleImagesMode::AllRounds;
    // With every round shown, the round number picks the image and the win count no longer does.
    // Round 4 asks for a fourth image where three exist.
    config->currentRound = 4;
    PlimArvex::OnRoundEnds.Raise(character1, character2);
    EXPECT_EQ(ErrorLines("Player 1: not enough \"Won Rounds\" Images not found! Expected:4 / Found: 3\n"
                         "Make sure you have set the images correctly in the Editor"),
              1);
    config->currentRound = 3;
    PlimArvex::OnRoundEnds.Raise(character1, character2);
    // Round 3 fills index 2 for both players, and here the loser gets a sprite of its own.
    EXPECT_EQ(SpriteOf(hud->player1GUI.wonRoundsImages[2]), "won");
    EXPECT_EQ(SpriteOf(hud->player2GUI.wonRoundsImages[2]), "lost");
}

TEST_F(DefaultBattleGuiTest, MissingRoundSpritesAndTooFewImagesAreReportedOnceEach) {
    const struct {
        const char* missing;
        PlimDefaultBattleGUI::VisibleImagesMode mode;
        std::string error;
    } cases[] = {
        {"NotFinishedRounds", PlimDefaultBattleGUI::VisibleImagesMode::WonRounds,
         "\"Not Finished Rounds\" Sprite not found! Make sure you have set the sprite correctly in the Editor"},
        {"WonRounds", PlimDefaultBattleGUI::VisibleImagesMode::WonRounds,
         "\"Won Rounds\" Sprite not found! Make sure you have set the sprite correctly in the Editor"},
        {"LostRounds", PlimDefaultBattleGUI::VisibleImagesMode::AllRounds,
         "\"Lost Rounds\" Sprite not found! If you want to display Lost Rounds, make sure you have set the sprite "
         "correctly in the Editor"},
    };
    for (const auto& c : cases) {
        auto& rounds = hud->wonRounds;
        // The whole set is rebuilt for each row, so the sprite taken away in the row before is
        // back and just one is missing.
        rounds = {MakeSprite("empty"), MakeSprite("won"), MakeSprite("lost"), c.mode};
        // A std::string makes the comparisons below compare text rather than pointers.
        std::string missing = c.missing;
        (missing == "NotFinishedRounds" ? rounds.NotFinishedRounds : missing == "WonRounds" ? rounds.WonRounds : rounds.LostRounds) = nullptr;
        game.log().Clear();
        BeginGame();
        EXPECT_EQ(ErrorLines(c.error), 1) << c.missing;
        // The total is checked too, so a missing sprite may not bring further errors with it.
        EXPECT_EQ(game.log().Count(LogLevel::Error), 1) << c.missing;
    }

    hud->wonRounds = {MakeSprite("empty"), MakeSprite("won"), MakeSprite("lost"), PlimDefaultBattleGUI::VisibleImagesMode::AllRounds};
    // Showing every round of three needs three images, and player 2 is left with two. Player 1
    // keeps three, so the message must name the right player.
    hud->player2GUI.wonRoundsImages.resize(2);
    game.log().Clear();
    BeginGame();
    EXPECT_EQ(ErrorLines("Player 2: not enough \"Won Rounds\" Images not found! Expected:3 / Found: 2\n"
                         "Make sure you have set the images correctly in the Editor"),
              1);
}

TEST_F(DefaultBattleGuiTest, TheTrainingInputDisplayKeepsTheTenNewestRowsLaidOutFromEachSide) {
    // Three presses with one lacking an icon should give two images a row, which the positions
    // below confirm.
    std::vector<InputReferences> pressed(3);
    pressed[0].activeIcon = platform::AssetHandle<platform::Texture>("icons/punch.png");
    pressed[0].activeIcon.Fill(std::make_shared<platform::Texture>(16, 8));
    pressed[2].activeIcon = pressed[0].activeIcon;  // pressed[1] has no icon and shows nothing
    BeginGame();

    PlimArvex::OnInput.Raise(pressed, 1);
    // The game mode has not been set to training yet, so this press must leave no row behind.
    EXPECT_TRUE(hud->player1InputIcons.empty()) << "only the training room shows presses";

    PlimArvex::gameMode = GameMode::TrainingRoom;
    config->trainingModeOptions.inputInfo = true;
    PlimArvex::OnInput.Raise(pressed, 1);
    // A Ref is kept instead of a raw pointer because it can still be asked whether its object
    // exists after the row is dropped.
    const platform::Ref<Image> oldest = hud->player1InputIcons.at(0).at(0);
    EXPECT_EQ(oldest->gameObject()->name, "Player 1 - Button Press");
    // With the press above this makes twelve rows for player 1. Player 2 gets two, so the limit is
    // seen to count for each side separately.
    for (int i = 0; i < 11; ++i) PlimArvex::OnInput.Raise(pressed, 1);
    for (int i = 0; i < 2; ++i) PlimArvex::OnInput.Raise(pressed, 2);
    // A frame passes before the counts and the old reference are checked, giving the destruction
    // of dropped objects time to take effect.
    game.RunFrames(1);
    EXPECT_EQ(hud->player1InputIcons.size(), 10u) << "twelve rows made, the ten newest kept";
    EXPECT_EQ(hud->player2InputIcons.size(), 2u);
    EXPECT_FALSE(oldest) << "the oldest row's objects are destroyed";

    const auto* first = hud->player1InputIcons[0][0]->GetComponent<platform::RectTransform>();
    const auto* second = hud->player1InputIcons[0][1]->GetComponent<platform::RectTransform>();
    EXPECT_EQ(first->anchorMin(), glm::vec2(0, 0.8f));
    // The 16 by 8 icon is drawn at twice its size.
    EXPECT_EQ(second->sizeDelta(), glm::vec2(32, 16));
    // The second icon starts one icon width, 32, from the first, so the press without an icon
    // leaves no gap.
    EXPECT_EQ(second->anchoredPosition(), glm::vec2(32, 0));
    // Rows divide a height of 0.75 into elevenths: the row at index 9 lies about 0.614 below 0.8,
    // near 0.186.
    EXPECT_FLOAT_EQ(hud->player1InputIcons[9][0]->GetComponent<platform::RectTransform>()->anchorMin().y, 0.8f - 0.75f * 9 / 11);
    const auto* mirrored = hud->player2InputIcons[0][1]->GetComponent<platform::RectTransform>();
    // Player 2's rows mirror the first player's: anchor and pivot sit on the right edge, and the
    // offset runs to the left.
    EXPECT_EQ(mirrored->anchorMax(), glm::vec2(1, 0.8f));
    EXPECT_EQ(mirrored->pivot(), glm::vec2(1, 0.5f));
    EXPECT_EQ(mirrored->anchoredPosition(), glm::vec2(-32, 0));

    const platform::Ref<Image> shown = hud->player2InputIcons[0][0];
    // Hiding must destroy the icons as well as forget them, since they were made while the HUD
    // ran. TearDown then finds it hidden and leaves it alone.
    hud->OnHide();
    game.RunFrames(1);
    EXPECT_TRUE(hud->player1InputIcons.empty() && hud->player2InputIcons.empty());
    EXPECT_FALSE(shown);
}

TEST_F(DefaultBattleGuiTest, AHudWithNoWidgetsGoesThroughAWholeGameReportingOnlyItsRoundSprites) {
    // The full HUD is hidden first, otherwise it would answer the same events and its output would
    // mix with that of the bare one.
    hud->OnHide();
    hud = platform::Scene::CreateObject("Bare HUD")->AddComponent<PlimDefaultBattleGUI>();
    hud->OnShow();
    game.log().Clear();
    BeginGame();
    PlimArvex::OnRoundBegins.Raise(1);
    PlimArvex::OnNewAlert.Raise("Fight!", nullptr);
    PlimArvex::OnNewAlert.Raise(LanguageOptions{}.combo, character1);
    PlimArvex::OnTimer.Raise(42.f);
    hud->DoFixedUpdate();
    PlimArvex::OnTimeOver.Raise();
    // Two wins decide the match, so the end of the round also takes the victory path without any
    // widget to write to.
    fighter1->roundsWon = 2;
    PlimArvex::OnRoundEnds.Raise(character1, character2);
    hud->SelectOption(1, 1);
    hud->OnHide();
    // The total equals the count of the one expected message below, so no absent widget adds an
    // error.
    EXPECT_EQ(game.log().Count(LogLevel::Error), 2) << "the missing sprite, at game begins and at round ends";
    EXPECT_EQ(ErrorLines("\"Not Finished Rounds\" Sprite not found! Make sure you have set the sprite correctly in the Editor"), 2);
}

TEST_F(DefaultBattleGuiTest, TheSampleTemplateBuildsEveryWidgetWithoutComplaint) {
    game.log().Clear();
    // The template and its files are looked up under the source tree's assets, so the root is set
    // before anything is instantiated.
    platform::AssetPaths::SetRoot(SourceDir() / "assets");
    platform::SceneObject* made = platform::Scene::Instantiate("screens/battle-hud.json");
    // These checks stop the test, because the lines after them use the pointer.
    ASSERT_NE(made, nullptr);
    auto* sample = made->GetComponent<PlimDefaultBattleGUI>();
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(game.log().Count(LogLevel::Warning) + game.log().Count(LogLevel::Error), 0);
    for (const auto* gui : {&sample->player1GUI, &sample->player2GUI}) {
        EXPECT_TRUE(gui->name && gui->lifeBar && gui->gaugeMeter && gui->alert.text);
        EXPECT_EQ(gui->wonRoundsImages.size(), 3u);
        EXPECT_TRUE(std::all_of(gui->wonRoundsImages.begin(), gui->wonRoundsImages.end(), [](const auto& image) { return bool(image); }));
    }
    ASSERT_TRUE(sample->timer && sample->mainAlert.text && sample->announcer.options);
    // The announcer has a line for every call, each one a file of the sample game.
    const AnnouncerOptions& announcer = *sample->announcer.options;
    // Names are collected first, so a single loop can check each of them against the disk.
    std::vector<std::string> lines;
    for (const auto* clip : {&announcer.round1, &announcer.round2, &announcer.round3, &announcer.otherRounds,
                             &announcer.finalRound, &announcer.fight, &announcer.player1Wins, &announcer.player2Wins,
                             &announcer.perfect, &announcer.firstHit, &announcer.counterHit, &announcer.parry,
                             &announcer.timeOver})
        lines.push_back(clip->name());
    // Combo lines live in a list of their own and are added to the same check.
    for (const ComboAnnouncer& combo : announcer.combos) lines.push_back(combo.audio.name());
    EXPECT_GE(announcer.combos.size(), 2u);
    for (const std::string& line : lines)
        EXPECT_TRUE(!line.empty() && std::filesystem::is_regular_file(SourceDir() / "assets" / line)) << "\"" << line << "\"";
    EXPECT_TRUE(sample->wonRounds.NotFinishedRounds && sample->wonRounds.WonRounds && sample->wonRounds.LostRounds);
    EXPECT_EQ(sample->pauseScreen.name(), "screens/pause.json");
}

}  // namespace
}  // namespace arvex::test
