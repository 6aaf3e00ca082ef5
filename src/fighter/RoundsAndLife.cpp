// Life and the knock-out, the end of a round on the losing fighter, the pause and fade before the
// next one, the per-round reset, the winner's outro and the hand-over of the match result.
#include <algorithm>
#include <cmath>

#include "fighter/FighterConfig.h"
#include "fighter/PlimControlsScript.h"
#include "fighter/PlimHitBoxesScript.h"
#include "fighter/PlimPhysicsScript.h"
#include "match/PlimArvex.h"
#include "platform/BoundAction.h"
#include "platform/Time.h"
#include "presentation/PlimCameraFade.h"
#include "presentation/PlimCameraScript.h"

namespace arvex {

using platform::BoundAction;

namespace {

// The training-room life mode of a player; outside the training room every bar is Normal.
TrainingBarMode TrainingLifeMode(const PlimGlobalInfo& config, int player) {
    // Refill and infinite life set in the options are ignored outside the training room, so they
    // cannot keep a match from ending.
    if (PlimArvex::gameMode != GameMode::TrainingRoom) return TrainingBarMode::Normal;
    return player == 1 ? config.trainingModeOptions.p1Life : config.trainingModeOptions.p2Life;
}

const RoundOptions& Rounds(const PlimGlobalInfo& config) { return OptionsOrDefault(config.roundOptions); }

}  // namespace

// ---- Life ----

bool PlimControlsScript::ApplyDamage(float damage) {
    if (!myInfo) return false;
    PlimGlobalInfo& cfg = config();
    const TrainingBarMode lifeMode = TrainingLifeMode(cfg, playerNum);
    if (lifeMode == TrainingBarMode::Infinite) return false;
    // An opponent already at zero has lost the round, and its own EndRound is on the way. Leaving
    // early then keeps this fighter from losing life and queueing a second EndRound for the same
    // round.
    const bool opponentOut = opInfo && opInfo->currentLifePoints <= 0;
    // A hit after the round is decided changes nothing and marks the struck fighter as out.
    if (myInfo->currentLifePoints <= 0 || opponentOut || (Rounds(cfg).hasTimer && PlimArvex::timer <= 0)) return true;

    // With NaN damage the subtraction below gives NaN, and std::max(0.0f, NaN) returns 0, so one
    // bad value would knock the fighter out. Here it costs no life instead.
    if (!std::isfinite(damage)) damage = 0;
    // The clamp makes a fatal hit land on exactly 0, which the equality tests below depend on: 30
    // life minus 45 damage gives 0, not -15.
    myInfo->currentLifePoints = std::max(0.0f, myInfo->currentLifePoints - damage);
    PlimArvex::SetLifePoints(myInfo->currentLifePoints, myInfo);
    if (lifeMode == TrainingBarMode::Refill) {
        if (myInfo->currentLifePoints == 0) myInfo->currentLifePoints = static_cast<float>(myInfo->lifePoints);
        const BoundAction refill = BoundAction::Bind(this, &PlimControlsScript::RefillLife);
        const float refillTime = cfg.trainingModeOptions.refillTime;
        // A refill still pending is updated with the full refill time, so a string of hits shares
        // one refill instead of queueing one per hit.
        if (!PlimArvex::FindAndUpdateDelaySynchronizedAction(refill, refillTime))
            PlimArvex::DelaySynchronizedAction(refill, refillTime);
    }
    // A refilling bar never reaches the knock-out below, even when the hit emptied it.
    if (lifeMode != TrainingBarMode::Normal) return false;
    if (myInfo->currentLifePoints != 0) return false;

    PlimArvex::PlaySound(myInfo->deathSound);
    PlimArvex::PauseTimer();
    if (Rounds(cfg).slowMotionKO) {
        platform::Time::SetTimeScale(platform::Time::timeScale() * 0.2f);
        PlimArvex::DelaySynchronizedAction(BoundAction::Bind(this, &PlimControlsScript::EndSlowMotionKO), 0.4f);
    } else {
        PlimArvex::DelaySynchronizedAction(BoundAction::Bind(this, &PlimControlsScript::EndRound), 3.0f);
    }
    return true;
}

// Never raises the life of a fighter already below one point.
bool PlimControlsScript::ApplyDamage(float damage, bool doesntKill) {
    // A hit that would kill is cut to leave one point: with 50 life, 80 damage becomes 49. At 0.5
    // life the difference is negative, so the damage becomes 0.
    if (doesntKill && myInfo && damage >= myInfo->currentLifePoints)
        damage = std::max(0.0f, myInfo->currentLifePoints - 1);
    return ApplyDamage(damage);
}

void PlimControlsScript::EndSlowMotionKO() {
    // Sets the configured speed outright rather than undoing the 0.2 factor, so the result does
    // not depend on the scale at the time of the knock-out.
    platform::Time::SetTimeScale(config().gameSpeed);
    PlimArvex::DelaySynchronizedAction(BoundAction::Bind(this, &PlimControlsScript::EndRound), 1.0f);
}

// ---- The end of a round (on the fighter that lost it) ----

void PlimControlsScript::EndRound() {
    PlimGlobalInfo& cfg = config();
    // Both locks are set before the ground test, so they already hold while the round waits for an
    // airborne fighter.
    cfg.lockMovements = true;
    cfg.lockInputs = true;
    PlimControlsScript* op = Opponent();
    const bool opponentAirborne = op && op->Physics() && !op->Physics()->IsGrounded();
    // The round ends once both stand on the ground.
    if (!grounded() || opponentAirborne) {
        // Tries again after each delay until both are down; nothing below has run yet, so
        // repeating the call counts no win twice.
        PlimArvex::DelaySynchronizedAction(BoundAction::Bind(this, &PlimControlsScript::EndRound), 1.0f);
        return;
    }
    // Running moves must end before SetMoveToOutro puts the outro in currentMove, or this would
    // end the outro itself.
    KillCurrentMove();
    if (op) op->KillCurrentMove();
    for (PlimControlsScript* fighter : {this, op})
        if (fighter)
            for (auto& projectile : fighter->projectiles)
                if (projectile) projectile->destroyMe = true;
    if (!op) return;

    ++op->roundsWon;
    PlimArvex::FireRoundEnds(op->myInfo, myInfo);
    const RoundOptions& rounds = Rounds(cfg);
    // The winner needs more than half of the rounds: with 3 in total, one win leads to another
    // round and two end the match.
    if (op->roundsWon > rounds.totalRounds / 2) {
        op->SetMoveToOutro();
        PlimArvex::DelaySynchronizedAction(BoundAction::Bind(this, &PlimControlsScript::FinishMatch), rounds.endGameDelay);
    } else {
        PlimArvex::DelaySynchronizedAction(BoundAction::Bind(this, &PlimControlsScript::NewRound), rounds.newRoundDelay);
    }
}

void PlimControlsScript::NewRound() {
    potentialBlock = false;
    if (PlimControlsScript* op = Opponent()) op->potentialBlock = false;
    if (Rounds(config()).resetPositions)
        PlimCameraFade::StartAlphaFade(platform::Color::Black(), false, 1.0f, 0,
                                       BoundAction::Bind(this, &PlimControlsScript::StartNewRoundAfterFade));
    else
        PlimArvex::DelaySynchronizedAction(BoundAction::Bind(this, &PlimControlsScript::StartNewRound), 2.0f);
}

void PlimControlsScript::StartNewRoundAfterFade() { StartNewRound(); }

void PlimControlsScript::StartNewRound() {
    PlimGlobalInfo& cfg = config();
    cfg.currentRound = cfg.currentRound.get() + 1;
    PlimArvex::ResetTimer();
    // This runs on the loser, whose life is always refilled. The winner keeps what it has left
    // unless resetLifePoints is set.
    ResetData(true);
    if (PlimControlsScript* op = Opponent()) op->ResetData(false);
    const RoundOptions& rounds = Rounds(cfg);
    if (rounds.resetPositions) {
        PlimCameraFade::StartAlphaFade(platform::Color::Black(), true, 2.0f);
        if (PlimArvex::cameraScript) PlimArvex::cameraScript->ResetCam();
    }
    cfg.lockInputs = true;
    PlimArvex::ResetRoundCast();
    PlimArvex::CastNewRound();
    // Lifts the movement lock left by EndRound if the options allow moving before the round
    // begins; inputs were locked again above either way.
    cfg.lockMovements = !rounds.allowMovement;
}

void PlimControlsScript::ResetData(bool resetLife) {
    if (!myInfo) return;
    const RoundOptions& rounds = Rounds(config());
    BasicMoves* basics = myMoveSetScript ? myMoveSetScript->basicMoves : nullptr;
    if (rounds.resetPositions) {
        // The side comes from the object's name, so any name other than "Player1" gets the second
        // start position.
        const bool first = gameObject()->name == "Player1";
        transform()->SetPosition({first ? rounds.p1XPosition : rounds.p2XPosition, 0.009f, 0});
        if (basics) myMoveSetScript->PlayBasicMove(basics->idle, basics->idle.name, 0.0f);
        if (myPhysicsScript) myPhysicsScript->ForceGrounded();
    } else if (currentState == FighterState::Down && grounded() && myMoveSetScript) {
        // The test above needs the state the last round left behind, so it has to come before
        // currentState is set to Stand below.
        myMoveSetScript->PlayAnimation("standUp", 0);
    }
    if (resetLife || rounds.resetLifePoints) myInfo->currentLifePoints = static_cast<float>(myInfo->lifePoints);

    ClearStunAndCombo();
    isDead = false;
    if (myPhysicsScript) {
        myPhysicsScript->isTakingOff = false;
        myPhysicsScript->isLanding = false;
        myPhysicsScript->ResetWeight();
    }
    if (myHitBoxesScript) myHitBoxesScript->HideHitBoxes(false);
    ToggleHeadLook(true);
    currentState = FighterState::Stand;
    currentSubState = FighterSubState::Resting;
}

// ---- The match end ----

// The outro takes over without ending the running move first.
void PlimControlsScript::SetMoveToOutro() {
    currentMove = myMoveSetScript ? myMoveSetScript->GetOutro() : nullptr;
    if (currentMove) {
        // Rewinds the outro so that it plays from its beginning.
        currentMove->currentFrame = 0;
        currentMove->currentTick = 0;
    }
    playingOutro = true;
}

void PlimControlsScript::FinishMatch() {
    // Runs on the loser, so opInfo is the winner and goes first, in the same order as in
    // FireRoundEnds.
    PlimArvex::FireGameEnds(opInfo, myInfo);
    if (PlimArvex::cameraScript) PlimArvex::cameraScript->killCamMove = true;
}

}  // namespace arvex
