/*
 * Connects the HUD to the match events when it is shown and disconnects it when it is hidden.
 * OnGameBegin resets both player records and sets isRunning; OnGameEnds clears it and picks the
 * next screen by game mode. The other handlers do nothing here, so a subclass overrides those it
 * needs.
 */
#include "screens/PlimBattleGUI.h"

#include "match/PlimArvex.h"

namespace arvex {
namespace {

// Builds the same pairing of HUD and handler for both directions, so no subscription handle has to
// be kept between OnShow and OnHide.
template <class Event, class Handler>
void Connect(bool subscribe, Event& event, PlimBattleGUI* hud, Handler handler) {
    auto bound = Event::Handler::Bind(hud, handler);
    if (subscribe) event.Subscribe(std::move(bound));
    else event.Unsubscribe(bound);
}

}  // namespace

void PlimBattleGUI::OnShow() {
    PlimArvexScreen::OnShow();
    Listen(true);
}

void PlimBattleGUI::OnHide() {
    // Unsubscribing comes first because the HUD is destroyed soon after it is hidden, and an event
    // must not call it then.
    Listen(false);
    PlimArvexScreen::OnHide();
}

// The handlers are virtual, so binding the base member still reaches a subclass's override. An
// event added to this list is covered for both subscribing and unsubscribing.
void PlimBattleGUI::Listen(bool subscribe) {
    Connect(subscribe, PlimArvex::OnGameBegin, this, &PlimBattleGUI::OnGameBegin);
    Connect(subscribe, PlimArvex::OnGameEnds, this, &PlimBattleGUI::OnGameEnds);
    Connect(subscribe, PlimArvex::OnGamePaused, this, &PlimBattleGUI::OnGamePaused);
    Connect(subscribe, PlimArvex::OnRoundBegins, this, &PlimBattleGUI::OnRoundBegins);
    Connect(subscribe, PlimArvex::OnRoundEnds, this, &PlimBattleGUI::OnRoundEnds);
    Connect(subscribe, PlimArvex::OnLifePointsChange, this, &PlimBattleGUI::OnLifePointsChange);
    Connect(subscribe, PlimArvex::OnNewAlert, this, &PlimBattleGUI::OnNewAlert);
    Connect(subscribe, PlimArvex::OnHit, this, &PlimBattleGUI::OnHit);
    Connect(subscribe, PlimArvex::OnMove, this, &PlimBattleGUI::OnMove);
    Connect(subscribe, PlimArvex::OnTimer, this, &PlimBattleGUI::OnTimer);
    Connect(subscribe, PlimArvex::OnTimeOver, this, &PlimBattleGUI::OnTimeOver);
    Connect(subscribe, PlimArvex::OnInput, this, &PlimBattleGUI::OnInput);
}

void PlimBattleGUI::OnMove(const PlimMoveInfo*, const PlimCharacterInfo*) {}
void PlimBattleGUI::OnNewAlert(const std::string&, const PlimCharacterInfo*) {}
void PlimBattleGUI::OnTimer(float) {}
void PlimBattleGUI::OnInput(const std::vector<InputReferences>&, int) {}
void PlimBattleGUI::OnGamePaused(bool) {}
void PlimBattleGUI::OnLifePointsChange(float, const PlimCharacterInfo*) {}
void PlimBattleGUI::OnHit(const HitBox*, const PlimMoveInfo*, const PlimCharacterInfo*) {}
void PlimBattleGUI::OnRoundBegins(int) {}
void PlimBattleGUI::OnTimeOver() {}
void PlimBattleGUI::OnRoundEnds(const PlimCharacterInfo*, const PlimCharacterInfo*) {}

void PlimBattleGUI::OnGameBegin(const PlimCharacterInfo* player1Character, const PlimCharacterInfo* player2Character,
                                const StageOptions* stage) {
    const auto start = [](PlayerInfo& player, const PlimCharacterInfo* character) {
        player.character = character;
        // Shown and full life start equal, so a life bar begins full; without a character both are
        // 0.
        player.totalLife = player.targetLife = character ? static_cast<float>(character->lifePoints) : 0;
        player.wonRounds = 0;
    };
    start(player1, player1Character);
    start(player2, player2Character);
    if (stage) PlimArvex::PlayMusic(stage->music);
    isRunning = true;
}

void PlimBattleGUI::OnGameEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo*) {
    isRunning = false;
    switch (PlimArvex::gameMode) {
    case GameMode::VersusMode:
        PlimArvex::SwitchScreen(ScreenSwitch::VersusModeAfterBattle);
        break;
    case GameMode::StoryMode:
        // In story mode only a win by player 1's character moves the story on. A null winner or a
        // win by the other side leads to the continue screen.
        if (winner != nullptr && winner == player1.character) PlimArvex::SwitchScreen(ScreenSwitch::WonStoryModeBattle);
        else PlimArvex::SwitchScreen(ScreenSwitch::StoryModeContinue);
        break;
    default:
        PlimArvex::SwitchScreen(ScreenSwitch::MainMenu);
        break;
    }
}

}  // namespace arvex
