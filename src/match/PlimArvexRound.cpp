// The round clock, time over, round casting and pause.
#include "match/PlimArvex.h"

#include <algorithm>
#include <cmath>

#include "fighter/PlimControlsScript.h"
#include "platform/Time.h"

namespace arvex {
namespace {
// A fighter's life as a share of its own maximum; a maximum of 0 counts as no life left.
float LifeRatio(const PlimControlsScript& fighter) {
    const PlimCharacterInfo* info = fighter.myInfo;
    if (info == nullptr || info->lifePoints == 0) return 0;
    return info->currentLifePoints / static_cast<float>(info->lifePoints);
}

// The whole seconds of a clock value, truncated toward zero; values no int can hold (an authored
// clock of 1e10 s, NaN) are clamped rather than converted out of range.
int WholeSeconds(float seconds) {
    if (!(seconds == seconds)) return 0;
    return static_cast<int>(std::clamp(std::trunc(seconds), -2.0e9f, 2.0e9f));
}

// A configuration without round options plays by the default ones.
const RoundOptions& Rounds(const PlimGlobalInfo& config) { return OptionsOrDefault(config.roundOptions); }
}  // namespace

void PlimArvex::SetTimer(float seconds) {
    timer = seconds;
    intTimer = WholeSeconds(seconds);
    OnTimer.Raise(timer);
}

void PlimArvex::ResetTimer() { SetTimer(Rounds(*config).timer); }

float PlimArvex::GetTimer() { return timer; }
void PlimArvex::PauseTimer() { timerPaused = true; }
void PlimArvex::PlayTimer() { timerPaused = false; }

void PlimArvex::StepRoundClock() {
    const RoundOptions& rounds = Rounds(*config);
    if (rounds.hasTimer && timer > 0 && !timerPaused) {
        const bool frozen = gameMode == GameMode::TrainingRoom && config->trainingModeOptions.freezeTime;
        if (!frozen) timer -= platform::Time::fixedDeltaTime() * rounds.timerSpeed * 0.01f;
        // One whole second a step at most, so a very fast clock catches up a second per step.
        if (timer < static_cast<float>(intTimer)) {
            --intTimer;
            OnTimer.Raise(timer);
        }
    }
    if (timer < 0) timer = 0;
    if (intTimer < 0) intTimer = 0;

    PlimControlsScript* p1 = GetPlayer1ControlsScript();
    PlimControlsScript* p2 = GetPlayer2ControlsScript();
    // Without a second fighter there is nobody to compare with, so there is no time over.
    if (timer != 0 || p1 == nullptr || p2 == nullptr || config->lockMovements) return;
    const float r1 = LifeRatio(*p1);
    const float r2 = LifeRatio(*p2);
    PauseTimer();
    config->lockMovements = true;
    config->lockInputs = true;
    FireTimeOver();
    platform::BoundAction decision = r1 > r2    ? platform::BoundAction::Bind(p2, &PlimControlsScript::EndRound)
                                     : r1 == r2 ? platform::BoundAction::Bind(p1, &PlimControlsScript::NewRound)
                                                : platform::BoundAction::Bind(p1, &PlimControlsScript::EndRound);
    DelaySynchronizedAction(std::move(decision), 3.0f);
}

void PlimArvex::CastNewRound() {
    if (newRoundCast) return;
    PlimControlsScript* p1 = GetPlayer1ControlsScript();
    PlimControlsScript* p2 = GetPlayer2ControlsScript();
    if (p1 == nullptr || p2 == nullptr || !p1->introPlayed() || !p2->introPlayed()) return;
    FireRoundBegins(config->currentRound);
    DelaySynchronizedAction(platform::BoundAction::Bind(p1, &PlimControlsScript::startFight), 2.0f);
    newRoundCast = true;
}

void PlimArvex::ResetRoundCast() { newRoundCast = false; }

void PlimArvex::PauseGame(bool pause) {
    if (pause && platform::Time::timeScale() == 0) return;
    platform::Time::SetTimeScale(pause ? 0 : config->gameSpeed);
    OnGamePaused.Raise(pause);
}

}  // namespace arvex
