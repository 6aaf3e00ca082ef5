// The manager's delayed actions and event raisers.
#include "match/PlimArvex.h"

#include <algorithm>

#include "platform/Time.h"

namespace arvex {

// Converts at the configuration's effective frame rate. With no configuration loaded it uses the
// rate of a default-constructed PlimGlobalInfo, so an action can be queued that early too.
int PlimArvex::SecondsToQueueSteps(float seconds) {
    const int fps = config ? EffectiveFps(*config) : PlimGlobalInfo{}.fps;
    return platform::Time::SecondsToSteps(static_cast<float>(fps), seconds);
}

void PlimArvex::DelaySynchronizedAction(platform::BoundAction action, float seconds) {
    // While the fixed step is zero or less, the delay is one step whatever the seconds. Both arms
    // of the choice are int, which picks the step overload; a float here would call this same
    // function again.
    DelaySynchronizedAction(std::move(action), platform::Time::fixedDeltaTime() > 0 ? SecondsToQueueSteps(seconds) : 1);
}
// Takes plain literals such as 0.5, which would otherwise be ambiguous between the float and int
// overloads.
void PlimArvex::DelaySynchronizedAction(platform::BoundAction action, double seconds) {
    DelaySynchronizedAction(std::move(action), static_cast<float>(seconds));
}
void PlimArvex::DelaySynchronizedAction(platform::BoundAction action, int steps) {
    DelaySynchronizedAction(DelayedAction{std::move(action), steps});
}
void PlimArvex::DelaySynchronizedAction(DelayedAction delayedAction) {
    // The other overloads all end here. Nothing checks for duplicates, so an action queued twice
    // has two entries.
    synchronizedDelayedActions.push_back(std::move(delayedAction));
}

// Follows the same timing rules as the synchronized queue but fills a separate list, which the two
// Find functions below do not search.
void PlimArvex::DelayLocalAction(platform::BoundAction action, float seconds) {
    DelayLocalAction(std::move(action), platform::Time::fixedDeltaTime() > 0 ? SecondsToQueueSteps(seconds) : 1);
}
void PlimArvex::DelayLocalAction(platform::BoundAction action, double seconds) {
    DelayLocalAction(std::move(action), static_cast<float>(seconds));
}
void PlimArvex::DelayLocalAction(platform::BoundAction action, int steps) {
    DelayLocalAction(DelayedAction{std::move(action), steps});
}
void PlimArvex::DelayLocalAction(DelayedAction delayedAction) { localDelayedActions.push_back(std::move(delayedAction)); }

bool PlimArvex::FindDelaySynchronizedAction(const platform::BoundAction& action) {
    return std::any_of(synchronizedDelayedActions.begin(), synchronizedDelayedActions.end(),
                       [&](const DelayedAction& entry) { return entry.action == action; });
}

bool PlimArvex::FindAndUpdateDelaySynchronizedAction(const platform::BoundAction& action, float seconds) {
    const auto found = std::find_if(synchronizedDelayedActions.begin(), synchronizedDelayedActions.end(),
                                    [&](const DelayedAction& entry) { return entry.action == action; });
    if (found == synchronizedDelayedActions.end()) return false;
    // Replaces the remaining steps of the first matching entry, so the wait starts again from the
    // new delay instead of adding to the old one. On false nothing was queued.
    found->remainingSteps = SecondsToQueueSteps(seconds);
    return true;
}

// Only tells the listeners; the character's currentLifePoints is not written here.
void PlimArvex::SetLifePoints(float lifePoints, const PlimCharacterInfo* character) {
    OnLifePointsChange.Raise(lifePoints, character);
}

void PlimArvex::FireRoundBegins(int round) { OnRoundBegins.Raise(round); }

void PlimArvex::FireAlert(const std::string& text, const PlimCharacterInfo* character) { OnNewAlert.Raise(text, character); }

void PlimArvex::FireHit(const HitBox* hitBox, const PlimMoveInfo* move, const PlimCharacterInfo* character) {
    OnHit.Raise(hitBox, move, character);
}

void PlimArvex::FireMove(const PlimMoveInfo* move, const PlimCharacterInfo* character) { OnMove.Raise(move, character); }

// A battle built without a HUD has no listener here, and then no running game either.
void PlimArvex::FireGameBegins() {
    if (OnGameBegin.empty()) return;
    // Set before the event, so listeners already see a running game.
    gameRunning = true;
    OnGameBegin.Raise(config->player1Character.get(), config->player2Character.get(), config->selectedStage.get());
}

void PlimArvex::FireGameEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser) {
    // Brings back the configured speed, since the battle may end while the time scale is changed,
    // as PauseGame does with 0.
    platform::Time::SetTimeScale(config->gameSpeed);
    gameRunning = false;
    // CastNewRound returns at once while this is set, so the next battle needs it cleared.
    newRoundCast = false;
    // Compares addresses, not names. A null winner gives false, even when player 1 has no
    // character.
    player1WonLastGame = winner != nullptr && winner == config->player1Character.get();
    OnGameEnds.Raise(winner, loser);
}

void PlimArvex::FireRoundEnds(const PlimCharacterInfo* winner, const PlimCharacterInfo* loser) {
    OnRoundEnds.Raise(winner, loser);
}

void PlimArvex::FireTimeOver() { OnTimeOver.Raise(); }

void PlimArvex::CastInput(const std::vector<InputReferences>& references, int player) { OnInput.Raise(references, player); }

}  // namespace arvex
