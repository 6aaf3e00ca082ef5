/*
 * Draws the battle HUD from match events and from state read at each step. Event handlers set
 * texts, sounds, round images and training icons; DoFixedUpdate moves alerts, runs down their
 * timers, eases the shown life, fills the bars and reads the pause button. Alert texts pass from
 * OnNewAlert through AnnounceMessage, which also plays the matching sounds, to
 * FillMessagePlaceholders. Event handlers call their base version first, since it updates the
 * player records used here. The configuration must exist throughout, because Config() dereferences
 * it without a check.
 */
#include "screens/PlimDefaultBattleGUI.h"

#include <algorithm>
#include <cmath>

#include "fighter/PlimControlsScript.h"
#include "input/PlimArvexController.h"
#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/SceneObject.h"
#include "platform/TextForm.h"
#include "platform/Time.h"
#include "platform/net/Ads.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScreenText.h"
#include "platform/ui/UiAssets.h"
#include "screens/AlertText.h"

namespace arvex {
namespace {

using platform::Image;
using platform::Text;

// Alerts stay this long in seconds, unless a newer one replaces them.
constexpr float kAlertSeconds = 2;
// For centre alerts that neither contain "Round" nor equal the language's fight text.
constexpr float kCentreAlertSeconds = 60;
constexpr float kFightAlertSeconds = 1;
// The training display keeps the ten most recent rows.
constexpr std::size_t kMaxInputRows = 10;

void SetText(platform::Text* text, const std::string& value) {
    if (text) text->text = value;
}

// Null for a missing widget as well as for one without a RectTransform, so callers need a single
// check.
platform::RectTransform* RectOf(const platform::Component* widget) {
    return widget ? widget->GetComponent<platform::RectTransform>() : nullptr;
}

void ShowObject(platform::Component* widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

// Parent of the pause menu and the input icons; null when there is no canvas.
platform::Transform* CanvasTransform() {
    platform::Canvas* canvas = PlimArvex::canvas.get();
    return canvas ? &canvas->gameObject()->transform() : nullptr;
}

const PlimGlobalInfo& Config() { return *PlimArvex::config; }

// Gives 0 without round options; OnRoundBegins then treats round 1 and later ones as the final
// round.
int TotalRounds() { return Config().roundOptions ? Config().roundOptions->totalRounds : 0; }

// The step of one shown life toward the real one, never past it.
float MoveLife(float shown, float real, float dt, float downSpeed, float upSpeed) {
    // With 100 shown, 90 real, dt 0.02 and a down speed of 600, the step of 12 would reach 88, and
    // max holds it at 90.
    if (shown > real) return std::max(shown - dt * downSpeed, real);
    if (shown < real) return std::min(shown + dt * upSpeed, real);
    return shown;
}

void PlaceAlert(PlimDefaultBattleGUI::AlertGUI& alert, const glm::vec3& position) {
    if (platform::RectTransform* rect = RectOf(alert.text.get())) rect->SetAnchoredPosition(glm::vec2(position));
}

// Counts an alert's time down; an alert whose time is up is cleared.
void RunAlertTimer(platform::Text* text, float& alertTimer, float dt) {
    // Counting and clearing are separate branches, so the text disappears in the step after the
    // one that brings the timer to 0 or below. The text must not be null.
    if (alertTimer > 0) alertTimer -= dt;
    else if (!text->text.empty()) text->text.clear();
}

}  // namespace

void ComboAnnouncer::VisitFields(platform::FieldVisitor& v) {
    v("audio", audio);
    v("hits", hits);
}

void AnnouncerOptions::VisitFields(platform::FieldVisitor& v) {
    v("announcerName", announcerName);
    v("round1", round1);
    v("round2", round2);
    v("round3", round3);
    v("otherRounds", otherRounds);
    v("finalRound", finalRound);
    v("fight", fight);
    v("player1Wins", player1Wins);
    v("player2Wins", player2Wins);
    v("perfect", perfect);
    v("firstHit", firstHit);
    v("counterHit", counterHit);
    v("parry", parry);
    v("timeOver", timeOver);
    v("combos", combos);
}

void PlimDefaultBattleGUI::AlertGUI::VisitFields(platform::FieldVisitor& v) {
    v("text", text);
    v("initialPosition", initialPosition);
    v("finalPosition", finalPosition);
    v("movementSpeed", movementSpeed);
}

void PlimDefaultBattleGUI::PlayerGUI::VisitFields(platform::FieldVisitor& v) {
    v("name", name);
    v("lifeBar", lifeBar);
    v("gaugeMeter", gaugeMeter);
    v("wonRoundsImages", wonRoundsImages);
    v("alert", alert);
}

int PlimDefaultBattleGUI::WonRoundsGUI::GetNumberOfRoundsImages() const {
    // One image per round in AllRounds mode, otherwise enough for a majority: 3 rounds need 2
    // images, 5 rounds need 3.
    if (VisibleImages == VisibleImagesMode::AllRounds) return TotalRounds();
    return (TotalRounds() + 1) / 2;
}

void PlimDefaultBattleGUI::WonRoundsGUI::VisitFields(platform::FieldVisitor& v) {
    v("NotFinishedRounds", NotFinishedRounds);
    v("WonRounds", WonRounds);
    v("LostRounds", LostRounds);
    v("VisibleImages", VisibleImages);
}

void PlimDefaultBattleGUI::OptionalAnnouncer::VisitFields(platform::FieldVisitor& v) {
    // The visitor needs fields to write into, so a visit creates the options. Where they were
    // never created, the announcer code is skipped.
    if (!options) options.emplace();
    options->VisitFields(v);
}

void PlimDefaultBattleGUI::VisitFields(platform::FieldVisitor& v) {
    PlimBattleGUI::VisitFields(v);
    v("muteAnnouncer", muteAnnouncer);
    v("announcer", announcer);
    v("wonRounds", wonRounds);
    v("player1GUI", player1GUI);
    v("player2GUI", player2GUI);
    v("mainAlert", mainAlert);
    v("info", info);
    v("timer", timer);
    v("lifeDownSpeed", lifeDownSpeed);
    v("lifeUpSpeed", lifeUpSpeed);
    v("pauseScreen", pauseScreen);
}

std::string PlimDefaultBattleGUI::TimerText(float timeLeft) {
    // Converting through a whole number drops the sign of a rounded zero, so the clock never reads "-0".
    const float rounded = std::nearbyint(timeLeft);
    // Infinity and NaN can't be converted to a whole number, so they are shown as 0.
    if (!std::isfinite(rounded)) return "0";
    return std::to_string(static_cast<long long>(rounded));
}

float PlimDefaultBattleGUI::Fraction(float part, float whole) {
    // Covers a zero maximum and non-finite values before clamping: 30 of 120 gives 0.25, 130 of
    // 120 gives 1.
    if (whole == 0 || !std::isfinite(part / whole)) return 0;
    return platform::Clamp01(part / whole);
}

// --- Screen operations ------------------------------------------------------------------------

void PlimDefaultBattleGUI::OnShow() {
    PlimBattleGUI::OnShow();
    isHiding = false;
    SetDebugTexts(Config().debugOptions.debugMode);
    if (announcer.options) {
        // Highest hit count first: AnnounceMessage takes the first entry the combo reaches, which
        // is the best one only in this order.
        std::sort(announcer.options->combos.begin(), announcer.options->combos.end(),
                  [](const ComboAnnouncer& a, const ComboAnnouncer& b) { return a.hits > b.hits; });
    }
}

void PlimDefaultBattleGUI::OnHide() {
    ClearInputDisplay(player1InputIcons);
    ClearInputDisplay(player2InputIcons);
    SetDebugTexts(false);
    // Must be set before OnGamePaused(false), which closes an open pause menu and would otherwise
    // start the stage music again.
    isHiding = true;
    OnGamePaused(false);
    PlimBattleGUI::OnHide();
}

void PlimDefaultBattleGUI::SelectOption(int option, int player) {
    // Options go to the open pause menu; without one they are dropped.
    if (PlimArvexScreen* menu = pauseScreenInstance.get()) menu->SelectOption(option, player);
}

void PlimDefaultBattleGUI::DoFixedUpdate() {
    PlimBattleGUI::DoFixedUpdate();
    // Outside a running game nothing below happens: alerts keep their text and place, Start is not
    // read and the pause menu is not stepped.
    if (!isRunning) return;
    const float dt = platform::Time::fixedDeltaTime();

    // The pairs hold pointers, so the loop changes the member timers and not copies of them.
    for (auto [gui, alertTimer] : {std::pair{&player1GUI, &player1AlertTimer}, std::pair{&player2GUI, &player2AlertTimer}}) {
        Text* text = gui->alert.text.get();
        if (text == nullptr) continue;
        if (platform::RectTransform* rect = RectOf(text)) {
            const glm::vec2 target(gui->alert.finalPosition);
            // Moves a share of the remaining distance each step, so the alert slows as it arrives.
            // With dt 0.02 and speed 5 the share is 0.1: from 100 units away it moves 10, then 9.
            rect->SetAnchoredPosition(platform::Lerp(rect->anchoredPosition(), target, dt * gui->alert.movementSpeed));
        }
        RunAlertTimer(text, *alertTimer, dt);
    }
    if (Text* text = mainAlert.text.get()) RunAlertTimer(text, mainAlertTimer, dt);

    const PlimCharacterInfo* character1 = Config().player1Character.get();
    const PlimCharacterInfo* character2 = Config().player2Character.get();
    // Despite its name, targetLife is the value on display; it follows the character's
    // currentLifePoints at the configured speeds.
    if (character1) player1.targetLife = MoveLife(player1.targetLife, character1->currentLifePoints, dt, lifeDownSpeed, lifeUpSpeed);
    if (character2) player2.targetLife = MoveLife(player2.targetLife, character2->currentLifePoints, dt, lifeDownSpeed, lifeUpSpeed);

    // Start is read only while both characters have life left, so the game can't be paused from
    // here after a knockout, nor at any time in a network game.
    const bool bothStanding = character1 && character2 && character1->currentLifePoints > 0 && character2->currentLifePoints > 0;
    if (bothStanding && PlimArvex::gameMode != GameMode::NetworkGame) {
        const auto pressedStart = [this](PlimArvexController* seat) {
            return seat && TakesInputFrom(*seat) && seat->GetButtonDown(CommandInput::Start);
        };
        // Joined by ||, so both seats pressing Start in the same step toggle the pause once and
        // not twice.
        if (pressedStart(PlimArvex::GetPlayer1Controller()) || pressedStart(PlimArvex::GetPlayer2Controller()))
            PlimArvex::PauseGame(!PlimArvex::isPaused());
    }

    // Filled after the life step above, so the bar shows this step's value.
    if (Image* bar = player1GUI.lifeBar.get()) bar->SetFillAmount(Fraction(player1.targetLife, player1.totalLife));
    if (Image* bar = player2GUI.lifeBar.get()) bar->SetFillAmount(Fraction(player2.targetLife, player2.totalLife));
    if (Config().gameGUI && Config().gameGUI->hasGauge) {
        const auto fillGauge = [](Image* meter, const PlimCharacterInfo* character) {
            if (meter && character)
                meter->SetFillAmount(Fraction(character->currentGaugePoints, static_cast<float>(character->maxGaugePoints)));
        };
        fillGauge(player1GUI.gaugeMeter.get(), character1);
        fillGauge(player2GUI.gaugeMeter.get(), character2);
    }

    // The HUD made this menu and steps it itself. The reference is read only now because the pause
    // toggle above may have changed it.
    if (PlimArvexScreen* menu = pauseScreenInstance.get()) menu->DoFixedUpdate();
}

// --- Alerts and the announcer -----------------------------------------------------------------

void PlimDefaultBattleGUI::PlayAnnouncer(const platform::AssetHandle<platform::AudioClip> AnnouncerOptions::*clip) const {
    if (announcer.options && !muteAnnouncer) PlimArvex::PlaySound((*announcer.options).*clip);
}

void PlimDefaultBattleGUI::ShowPlayerAlert(PlayerGUI& gui, float& alertTimer, const std::string& message, int player) {
    Text* text = gui.alert.text.get();
    if (text == nullptr) return;
    // Each new alert goes back to its start position, from which DoFixedUpdate slides it in again.
    PlaceAlert(gui.alert, gui.alert.initialPosition);
    text->text = AnnounceMessage(message, PlimArvex::GetControlsScript(player));
    alertTimer = kAlertSeconds;
}

void PlimDefaultBattleGUI::ShowCentreAlert(const std::string& message, float duration) {
    Text* text = mainAlert.text.get();
    if (text == nullptr) return;
    // No fighter is passed, so only the round placeholder is filled here. Callers that want a name
    // in a centre text fill it beforehand.
    text->text = AnnounceMessage(message, nullptr);
    mainAlertTimer = duration;
}

void PlimDefaultBattleGUI::OnNewAlert(const std::string& message, const PlimCharacterInfo* character) {
    PlimBattleGUI::OnNewAlert(message, character);
    // Alerts are assigned by comparing record addresses with those kept by OnGameBegin. A null or
    // unknown character falls through to the centre alert.
    if (character != nullptr && character == player1.character) {
        ShowPlayerAlert(player1GUI, player1AlertTimer, message, 1);
    } else if (character != nullptr && character == player2.character) {
        ShowPlayerAlert(player2GUI, player2AlertTimer, message, 2);
    } else if (message.find("Round") != std::string::npos) {
        // Chosen by the word "Round", with that capital, in the message as passed in. Such a
        // message skips the fight comparison below.
        ShowCentreAlert(message, kAlertSeconds);
        // Requested each time an alert takes this branch, not once per match.
        platform::Ads::ShowInterstitial();
        platform::Log::Info("Interstitial advertisement requested with the round announcement");
    } else {
        float duration = kCentreAlertSeconds;
        // Compared before placeholders are filled, so the message must equal the configured text
        // exactly. The fight text stays for 1 second where other texts of this branch stay for 60.
        if (message == AlertLanguage().fight) {
            PlayAnnouncer(&AnnouncerOptions::fight);
            duration = kFightAlertSeconds;
        }
        ShowCentreAlert(message, duration);
    }
}

// Picks the sounds by comparing the message with the language's unfilled texts, so it has to be
// called with the raw text; the filled text is returned.
std::string PlimDefaultBattleGUI::AnnounceMessage(const std::string& message, const PlimControlsScript* fighter) {
    const LanguageOptions& language = AlertLanguage();
    if (message == language.combo) {
        // The hit count is read from the fighter's opponent, the same source FillAlertPlaceholders
        // uses, so the sound fits the number shown.
        const PlimControlsScript* opponent = fighter ? fighter->opControlsScript.get() : nullptr;
        if (announcer.options && !muteAnnouncer && opponent) {
            const auto& combos = announcer.options->combos;
            // With entries for 10, 5 and 3 hits and a combo of 6, the entry for 10 fails and the
            // one for 5 is played. A combo of 2 reaches none and stays silent.
            const auto qualifying = std::find_if(combos.begin(), combos.end(),
                                                 [&](const ComboAnnouncer& entry) { return entry.hits <= opponent->comboHits(); });
            if (qualifying != combos.end()) PlimArvex::PlaySound(qualifying->audio);
        }
    } else if (message == language.parry) {
        PlayAnnouncer(&AnnouncerOptions::parry);
        // Plays even when the announcer is muted or missing, since it belongs to the block
        // options. The counter-hit sound below works the same way.
        if (Config().blockOptions) PlimArvex::PlaySound(Config().blockOptions->parrySound);
    } else if (message == language.counterHit) {
        PlayAnnouncer(&AnnouncerOptions::counterHit);
        if (Config().counterHitOptions) PlimArvex::PlaySound(Config().counterHitOptions->sound);
    } else if (message == language.firstHit) {
        PlayAnnouncer(&AnnouncerOptions::firstHit);
    }
    // Other texts get no fighter, so their combo, number and character placeholders are left in
    // place.
    return FillMessagePlaceholders(message, AlertFilledWithFighter(message) ? fighter : nullptr);
}

std::string PlimDefaultBattleGUI::FillMessagePlaceholders(const std::string& message, const PlimControlsScript* fighter) {
    return FillAlertPlaceholders(message, fighter);
}

// --- Rounds, timer and the end of the game ----------------------------------------------------

void PlimDefaultBattleGUI::OnRoundBegins(int round) {
    PlimBattleGUI::OnRoundBegins(round);
    // Removes player alerts left over from the round before.
    SetText(player1GUI.alert.text.get(), "");
    SetText(player2GUI.alert.text.get(), "");
    // Only rounds before the last are numbered. With 3 rounds in total, rounds 1 and 2 use their
    // own clips and round 3 gets the final round text and clip, so the round3 clip needs a total
    // above 3.
    if (round < TotalRounds()) {
        OnNewAlert(AlertLanguage().round, nullptr);
        switch (round) {
        case 1: PlayAnnouncer(&AnnouncerOptions::round1); break;
        case 2: PlayAnnouncer(&AnnouncerOptions::round2); break;
        case 3: PlayAnnouncer(&AnnouncerOptions::round3); break;
        default: PlayAnnouncer(&AnnouncerOptions::otherRounds); break;
        }
    } else {
        OnNewAlert(AlertLanguage().finalRound, nullptr);
        PlayAnnouncer(&AnnouncerOptions::finalRound);
    }
}

void PlimDefaultBattleGUI::OnTimeOver() {
    PlimBattleGUI::OnTimeOver();
    OnNewAlert(FillMessagePlaceholders(AlertLanguage().timeOver, nullptr), nullptr);
    PlayAnnouncer(&AnnouncerOptions::timeOver);
}

void PlimDefaultBattleGUI::OnTimer(float timeLeft) {
    PlimBattleGUI::OnTimer(timeLeft);
    SetText(timer.get(), TimerText(timeLeft));
}

// Gates the round images alone: when a sprite is missing, callers skip the images and carry on
// with the rest. The lost-round sprite is needed only in AllRounds mode.
bool PlimDefaultBattleGUI::SpritesReady() const {
    if (!wonRounds.NotFinishedRounds) {
        platform::Log::Error("\"Not Finished Rounds\" Sprite not found! Make sure you have set the sprite correctly in the Editor");
        return false;
    }
    if (!wonRounds.WonRounds) {
        platform::Log::Error("\"Won Rounds\" Sprite not found! Make sure you have set the sprite correctly in the Editor");
        return false;
    }
    if (!wonRounds.LostRounds && wonRounds.VisibleImages == VisibleImagesMode::AllRounds) {
        platform::Log::Error("\"Lost Rounds\" Sprite not found! If you want to display Lost Rounds, make sure you have set "
                             "the sprite correctly in the Editor");
        return false;
    }
    return true;
}

void PlimDefaultBattleGUI::ReportMissingImages(int player, int expected, std::size_t found) {
    platform::Log::Error("Player " + std::to_string(player) + ": not enough \"Won Rounds\" Images not found! Expected:" +
                         std::to_string(expected) + " / Found: " + std::to_string(found) +
                         "\nMake sure you have set the images correctly in the Editor");
}

// A round image past the row (a drawn round ending after time over counts a round no image has) or
// before it is reported like a missing image and skipped.
void PlimDefaultBattleGUI::ShowWonRound(int player, int imageIndex, const std::shared_ptr<platform::Sprite>& sprite) {
    const auto& images = (player == 1 ? player1GUI : player2GUI).wonRoundsImages;
    if (imageIndex < 0 || static_cast<std::size_t>(imageIndex) >= images.size()) {
        // The index is turned into a count: index 3 in a row of 3 images reports 4 expected, 3
        // found.
        ReportMissingImages(player, imageIndex + 1, images.size());
        return;
    }
    // An empty entry in the row is passed over without a report.
    if (Image* image = images[static_cast<std::size_t>(imageIndex)].get()) image->sprite = sprite;
}

void PlimDefaultBattleGUI::OnGameBegin(const PlimCharacterInfo* player1Character, const PlimCharacterInfo* player2Character,
                                       const StageOptions* stage) {
    // Has to run first: it sets the life values from which the bars are filled below.
    PlimBattleGUI::OnGameBegin(player1Character, player2Character, stage);

    if (SpritesReady()) {
        const int needed = wonRounds.GetNumberOfRoundsImages();
        for (int player : {1, 2}) {
            const auto& images = (player == 1 ? player1GUI : player2GUI).wonRoundsImages;
            // std::max keeps a negative count from turning into a huge unsigned number in the
            // cast.
            if (images.size() < static_cast<std::size_t>(std::max(needed, 0))) {
                ReportMissingImages(player, needed, images.size());
                // A row that is too short is left untouched, while the other player's row is still
                // set up.
                continue;
            }
            for (std::size_t i = 0; i < images.size(); ++i) {
                Image* image = images[i].get();
                if (image == nullptr) continue;
                // Images beyond the needed number are switched off: with 2 needed and 4 in the
                // row, images 0 and 1 stay on.
                image->enabled = static_cast<int>(i) < needed;
                if (image->enabled) image->sprite = wonRounds.NotFinishedRounds;
            }
        }
    }

    SetText(player1GUI.name.get(), player1Character ? player1Character->characterName : "");
    SetText(player2GUI.name.get(), player2Character ? player2Character->characterName : "");

    if (Text* clock = timer.get()) {
        // Without round options, or with the timer turned off, the clock object is hidden and its
        // text left alone.
        const bool hasTimer = Config().roundOptions && Config().roundOptions->hasTimer;
        ShowObject(clock, hasTimer);
        if (hasTimer) clock->text = platform::ToText(Config().roundOptions->timer);
    }

    // Fills the bars at once, so they are right before the first step runs.
    if (Image* bar = player1GUI.lifeBar.get()) bar->SetFillAmount(Fraction(player1.targetLife, player1.totalLife));
    if (Image* bar = player2GUI.lifeBar.get()) bar->SetFillAmount(Fraction(player2.targetLife, player2.totalLife));

    const bool hasGauge = Config().gameGUI && Config().gameGUI->hasGauge;
    for (auto [meter, character] : {std::pair{player1GUI.gaugeMeter.get(), player1Character},
                                    std::pair{player2GUI.gaugeMeter.get(), player2Character}}) {
        // Without a gauge the whole meter object is deactivated, not merely emptied.
        ShowObject(meter, hasGauge);
        if (hasGauge && meter && character)
            meter->SetFillAmount(Fraction(character->currentGaugePoints, static_cast<float>(character->maxGaugePoints)));
    }
}

void PlimDefaultBattleGUI::OnRoundEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser) {
    PlimBattleGUI::OnRoundEnds(winner, loser);
    const int winnerSide = winner != nullptr && winner == player1.character ? 1 : 2;
    const int loserSide = loser != nullptr && loser == player1.character ? 1 : 2;
    const PlimControlsScript* winnerFighter = PlimArvex::GetControlsScript(winnerSide);
    // Taken from the winning side's fighter, or 0 if it has none. The image index and the match
    // check below both rest on it.
    const int roundsWon = winnerFighter ? winnerFighter->roundsWon : 0;

    if (SpritesReady()) {
        const int needed = wonRounds.GetNumberOfRoundsImages();
        const auto imageCount = [this](int side) { return (side == 1 ? player1GUI : player2GUI).wonRoundsImages.size(); };
        if (wonRounds.VisibleImages == VisibleImagesMode::AllRounds) {
            // Rounds count from 1 and images from 0, so round 2 marks image 1 in both rows, as won
            // on one side and lost on the other.
            const int roundImage = static_cast<int>(Config().currentRound) - 1;
            for (auto [side, sprite] : {std::pair{winnerSide, wonRounds.WonRounds}, std::pair{loserSide, wonRounds.LostRounds}}) {
                if (imageCount(side) >= static_cast<std::size_t>(std::max(needed, 0))) ShowWonRound(side, roundImage, sprite);
                else ReportMissingImages(side, needed, imageCount(side));
            }
        } else if (imageCount(winnerSide) >= static_cast<std::size_t>(std::max(roundsWon, 0))) {
            // In this mode the row counts wins, whichever round they came in: with roundsWon at 1,
            // image 0 is marked. The loser's row does not change.
            ShowWonRound(winnerSide, roundsWon - 1, wonRounds.WonRounds);
        } else {
            ReportMissingImages(winnerSide, needed, imageCount(winnerSide));
        }
    }

    // A majority of the rounds: 3 / 2 is 1, so the second win decides a match of 3.
    const bool wonMatch = roundsWon > TotalRounds() / 2;
    // Exact equality with full life, so a winner who is short by any amount does not count as
    // perfect.
    const bool perfect = winner != nullptr && winner->currentLifePoints == static_cast<float>(winner->lifePoints);
    if (wonMatch) PlayAnnouncer(winnerSide == 1 ? &AnnouncerOptions::player1Wins : &AnnouncerOptions::player2Wins);
    if (perfect) PlayAnnouncer(&AnnouncerOptions::perfect);
    // Filled with the winner's fighter here because centre alerts pass none on. Perfect and
    // victory share the centre text, so when both apply the victory text, raised last, is the one
    // left showing.
    if (perfect) OnNewAlert(FillMessagePlaceholders(AlertLanguage().perfect, winnerFighter), nullptr);
    if (wonMatch) {
        OnNewAlert(FillMessagePlaceholders(AlertLanguage().victory, winnerFighter), nullptr);
        if (Config().roundOptions) PlimArvex::PlayMusic(Config().roundOptions->victoryMusic);
    }
}

void PlimDefaultBattleGUI::OnGameEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser) {
    PlimBattleGUI::OnGameEnds(winner, loser);
    SetText(player1GUI.name.get(), "");
    SetText(player2GUI.name.get(), "");
    SetText(info.get(), "");
    SetText(timer.get(), "");
}

// --- Pause and the training input display -----------------------------------------------------

void PlimDefaultBattleGUI::OnGamePaused(bool paused) {
    PlimBattleGUI::OnGamePaused(paused);
    // Without a pause template the game still pauses, but no menu is made and the music is not
    // restarted.
    if (pauseScreen.name().empty()) return;
    if (paused) {
        platform::SceneObject* made = platform::Scene::Instantiate(pauseScreen.name(), CanvasTransform());
        PlimArvexScreen* menu = made ? made->GetComponent<PlimArvexScreen>() : nullptr;
        // A template without a screen component can't be stepped or hidden later, so its object is
        // destroyed and the instance stays null.
        if (made && menu == nullptr) {
            platform::Log::Error(pauseScreen.name() + ": the template's root carries no screen");
            platform::Scene::Destroy(made);
        }
        pauseScreenInstance = menu;
        if (menu) menu->OnShow();
    } else if (PlimArvexScreen* menu = pauseScreenInstance.get()) {
        // Resuming starts the stage music again; when the HUD itself is closing, isHiding prevents
        // that.
        if (!isHiding && Config().selectedStage.get()) PlimArvex::PlayMusic(Config().selectedStage->music);
        // The menu is hidden while its object still exists; the reference is cleared afterwards,
        // so later steps find no menu.
        menu->OnHide();
        platform::Scene::Destroy(menu->gameObject());
        pauseScreenInstance = nullptr;
    }
}

void PlimDefaultBattleGUI::OnInput(const std::vector<InputReferences>& references, int player) {
    PlimBattleGUI::OnInput(references, player);
    // The display works only in a running training game with inputInfo turned on.
    if (references.empty() || !isRunning || PlimArvex::gameMode != GameMode::TrainingRoom ||
        !Config().trainingModeOptions.inputInfo)
        return;

    std::vector<std::shared_ptr<platform::Sprite>> sprites;
    for (const InputReferences& reference : references) {
        // Inputs without an icon add nothing, and when no sprite results no row is added, so blank
        // inputs don't push older rows out.
        if (reference.activeIcon.name().empty()) continue;
        platform::UiAssets::Fill(reference.activeIcon);
        if (auto sprite = platform::Sprite::Create(reference.activeIcon.shared())) sprites.push_back(std::move(sprite));
    }

    std::vector<IconRow>& rows = player == 1 ? player1InputIcons : player2InputIcons;
    if (!sprites.empty()) {
        IconRow row;
        for (const auto& sprite : sprites) {
            platform::SceneObject* icon =
                platform::Scene::CreateObject("Player " + std::to_string(player) + " - Button Press", CanvasTransform());
            icon->AddComponent<platform::RectTransform>();
            Image* image = icon->AddComponent<Image>();
            image->sprite = sprite;
            row.emplace_back(image);
        }
        rows.push_back(std::move(row));
    }
    // The oldest row is at the front. Its scene objects are destroyed before the row that refers
    // to them is erased.
    while (rows.size() > kMaxInputRows) {
        for (const auto& image : rows.front())
            if (image) platform::Scene::Destroy(image->gameObject());
        rows.erase(rows.begin());
    }

    const bool left = player == 1;
    // All rows are placed again on each input, because removing the oldest one shifts the index of
    // the others.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The index sets the height: row 0 is anchored at 0.8 and row 9, the last one possible, at
        // about 0.19, so newer rows sit lower.
        const float y = platform::Lerp(0.8f, 0.05f, static_cast<float>(i) / 11.0f);
        for (std::size_t j = 0; j < rows[i].size(); ++j) {
            Image* image = rows[i][j].get();
            platform::RectTransform* rect = RectOf(image);
            if (rect == nullptr) continue;
            // Player 1's rows are anchored to the left edge and grow rightwards, player 2's to the
            // right edge and grow leftwards; the pivot below is on the same side.
            rect->SetAnchorMin({left ? 0.0f : 1.0f, y});
            rect->SetAnchorMax({left ? 0.0f : 1.0f, y});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
            const glm::vec2 size(image->preferredWidth() * 200, image->preferredHeight() * 200);
            rect->SetSizeDelta(size);
            rect->SetPivot({left ? 0.0f : 1.0f, 0.5f});
            // The offset is the icon's own width times its place in the row: the second icon, 60
            // wide, sits at 60 for player 1 and at -60 for player 2.
            const float x = size.x * static_cast<float>(j);
            rect->SetAnchoredPosition({left ? x : -x, 0});
        }
    }
}

// Destroys the icon objects before dropping the rows, as these are the references by which the HUD
// finds them. Icons that are already gone are skipped.
void PlimDefaultBattleGUI::ClearInputDisplay(std::vector<IconRow>& rows) const {
    for (const IconRow& row : rows)
        for (const auto& image : row)
            if (image) platform::Scene::Destroy(image->gameObject());
    rows.clear();
}

// The two debug texts belong to PlimArvex, not to the HUD. OnShow sets them by the debug mode and
// OnHide turns them off, so they don't stay on over the next screen.
void PlimDefaultBattleGUI::SetDebugTexts(bool enabled) const {
    if (platform::ScreenText* text = PlimArvex::debugger1.get()) text->enabled = enabled;
    if (platform::ScreenText* text = PlimArvex::debugger2.get()) text->enabled = enabled;
}

}  // namespace arvex
