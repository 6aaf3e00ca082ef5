#pragma once
// A fighter: the control state machine of one of the two fighter objects of a battle. It sets
// itself up when it starts (its own copy of the character, the model, the companions) and the
// manager steps it once a simulation step through DoFixedUpdate; everything a fighter does during
// a step is ordered from there.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "content/CharacterRecords.h"
#include "content/Enums.h"
#include "content/GlobalInfo.h"
#include "content/HitRecords.h"
#include "fighter/MoveInstance.h"
#include "fighter/PlimMoveSetScript.h"
#include "fighter/PlimProjectileMoveScript.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SceneObject.h"

namespace arvex {

namespace platform {
class Renderer;
class ScreenText;
class Shader;
}

class PlimAbstractInputController;
class PlimCameraScript;
class PlimHeadLookScript;
class PlimHitBoxesScript;
class PlimPhysicsScript;

class PlimControlsScript : public platform::Component {
public:
    // ---- State the other parts of the fighter, the manager, the AI and the HUD read ----
    platform::Ref<platform::SceneObject> character;  // the model, a child of the fighter object
    platform::Ref<platform::SceneObject> opponent;
    // The fighter's own copy of its character; also what config.playerNCharacter points at.
    PlimCharacterInfo* myInfo = nullptr;
    PlimCharacterInfo* opInfo = nullptr;
    int mirror = 0;  // -1 left of the opponent, +1 right
    FighterState currentState = FighterState::Stand;
    FighterSubState currentSubState = FighterSubState::Resting;
    bool isBlocking = false;
    bool blockStunned = false;
    float stunTime = 0;
    float normalizedDistance = 0;
    float normalizedJumpArc = 0;
    platform::Ref<platform::ScreenText> debugger;
    float potentialParry = 0;
    bool potentialBlock = false;
    bool firstHit = false;
    int roundsWon = 0;
    bool isDead = false;
    std::shared_ptr<MoveInstance> currentMove;
    std::shared_ptr<MoveInstance> storedMove;
    float shakeDensity = 0;
    std::optional<PullIn> activePullIn;
    platform::Ref<PlimControlsScript> opControlsScript;
    BasicMoveId currentBasicMove = BasicMoveId::Idle;
    platform::Ref<PlimAbstractInputController> inputController;
    float horizontalForce = 0;
    std::vector<platform::Ref<PlimProjectileMoveScript>> projectiles;
    const CharacterDebugInfo* debugInfo = nullptr;
    int playerNum = 0;

    int comboHits() const { return comboHits_; }
    float comboDamage() const { return comboDamage_; }
    float comboHitDamage() const { return comboHitDamage_; }
    bool introPlayed() const { return introPlayed_; }
    float facingAngle() const { return facingAngle_; }  // the Y angle the model turns to
    const std::string& aiDebugger() const { return aiDebugger_; }
    void aiDebugger(std::string text) { aiDebugger_ = std::move(text); }
    PlimPhysicsScript* Physics() const { return myPhysicsScript.get(); }
    PlimMoveSetScript* MoveSet() const { return myMoveSetScript.get(); }
    PlimHitBoxesScript* HitBoxes() const { return myHitBoxesScript.get(); }
    // Set up without a character record or model: it is never stepped into doing anything.
    bool inert() const { return inert_; }

    // ---- The step and what it orders ----
    virtual void DoFixedUpdate();

    // Input to moves.
    void ProcessInputs(PlimAbstractInputController* controller);
    bool TryStoreMove(CommandInput input);
    bool TryStoreMove(const std::vector<CommandInput>& inputs);
    bool IsDirectionNeutral(const PlimAbstractInputController* controller) const;
    void ExecuteBufferedMove();
    // Every execution plays a fresh copy named after the move it copies: an authored move (by its
    // asset) or another execution's copy. The shorter forms pass false for the missing flags.
    void CastMove(const DataRef<PlimMoveInfo>& move, bool overrideCurrentMove = false, bool forceGrounded = false,
                  bool castWarning = false);
    void CastMove(const MoveInstance* move, bool overrideCurrentMove = false, bool forceGrounded = false,
                  bool castWarning = false);
    void KillCurrentMove();
    // A clip the character lacks is said once per fighter, not at every move or step that wants it.
    void ReportMissing(const std::string& message) const;

    // One step of the running move.
    void ReadMove(MoveInstance* move);

    // ---- Hits, blocks, stun, life, rounds and facing: the combat work fills these ----
    void GetHit(Hit& hit, int remainingFrames, const glm::vec3& location);
    float GetHitFreezingTime(HitStrength strength) const;
    float GetHitAnimationSpeed(HitStrength strength) const;
    void GetHitBlocking(Hit& hit, int remainingFrames, const glm::vec3& location);
    void GetHitParry(Hit& hit, int remainingFrames, const glm::vec3& location);
    void CheckBlocking(bool flag);
    bool TestBlockStances(HitType hitType) const;
    bool TestParryStances(HitType hitType) const;
    bool ValidateHit(const Hit& hit) const;
    void ApplyStun();
    virtual void EndRound();
    virtual void NewRound();
    virtual void startFight();
    void ResetData(bool resetLife);
    void SetMoveToOutro();
    void ForceMirror(bool flag);
    void CheckMirror(float speed, bool force);
    void UpdateRotation();
    void InvertRotation();
    virtual void ToggleHeadLook(bool flag);
    void HitPause(float animationSpeed);
    void HitUnpause();
    // A cinematic's speeds for this fighter and its opponent at once.
    void OverrideAnimationSpeed(float mySpeed, float opSpeed);
    void OverrideAnimationSpeed(bool active, float speed);
    void ShakeCharacter();
    void ShakeCamera();
    void ReleaseCamera();
    // The reaction clip of a basic move for a hit: its extra clips by the hit's strength.
    std::string GetHitAnimationName(const BasicMoveInfo& move, const Hit& hit) const;

    // Gauge and training refills.
    void AddGauge(float points);
    void RemoveGauge(float points);
    void RefillLife();
    void RefillGauge();
    // The end of a move's slow motion.
    void RestoreTimeScale();

    // Life, knock-out and rounds (the physics area). True when the fighter is out.
    bool ApplyDamage(float damage);
    bool ApplyDamage(float damage, bool doesntKill);
    // Knocked down away from the attacker: the seconds it stays down, stand-up included.
    float ApplyKnockdown(const SubKnockdownOptions& options);
    void StartNewRound();
    void StartNewRoundAfterFade();
    void FinishMatch();
    void EndSlowMotionKO();
    void FixRotation();

    // The debug text of this player, as the step writes it when debug mode is on.
    std::string DebugText() const;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // Set-up and the parts of the step.
    bool SetUpPlayer();
    void SetUpModel();
    void SetUpHeadLook(platform::SceneObject& model);
    void CaptureOpponent();
    void StepTrainingRefills();
    void StepIntro();
    void CastInputEvent();
    void StepBackToIdle();
    void StepRestingClips();
    void StepBodyPush();
    void StepShakes();

    // Move playback pieces.
    void StartMove(MoveInstance& move);
    void ApplyFacingChanges(const PlimMoveInfo& move);
    void UndoFacingChanges();
    void FireFrameEvents(MoveInstance& move);
    void CastProjectile(const MoveInstance& move, Projectile& projectile);
    void CastOpponentOverride(OpponentOverride& entry);
    void StartCameraMovement(CameraMovement& movement);
    void StartCameraClip(CameraMovement& movement);
    void StepInvincibility(const MoveInstance& move);
    void StepBlockArea(const MoveInstance& move);
    void StepCancelWindows(MoveInstance& move);
    // False when the move ended the step (a throw or a tech took over).
    bool StepHits(MoveInstance& move);
    void LandHitEffects(Hit& hit);
    void PullSelfIn(const PullIn& pullSelfIn);
    void StartPullIn(glm::vec3 offset, const PullIn& settings);
    void SetSlowMotion(const SlowMoEffect& effect);

    // Hit reception, blocks and parries.
    bool CounterMoveTakesHit(const Hit& hit);
    void PullIntoAttacker(const PullIn& pullEnemyIn);
    const BasicMoveInfo& ChooseHitReaction(const Hit& hit, bool& knockDown, bool& air);
    void LogMissingClip(const BasicMoveInfo& move, const char* message) const;
    void PlayHitEffect(const HitTypeOptions& effect, const glm::vec3& contactPoint, bool mirrored);
    void QueueResetHit(float seconds);
    void PushAway(const Hit& hit, float vertical);
    void SetReactionSpeed(const BasicMoveInfo& reaction, float seconds);
    void ReactToHit(const Hit& hit, const BasicMoveInfo& reaction, bool launched, float lift);
    void PlayGuardReaction(const BasicMoveInfo& reaction, const Hit& hit, const char* missing);
    void HighlightParry(platform::SceneObject* target, bool on);
    void RemoveParryHighlight();

    // Input pieces.
    void CastCopy(std::shared_ptr<MoveInstance> copy, bool overrideCurrentMove, bool forceGrounded, bool castWarning);
    bool StoreFound(std::shared_ptr<MoveInstance> found);
    bool ProcessDirection(PlimAbstractInputController& controller, InputReferences& reference, float axis);
    bool ProcessButton(PlimAbstractInputController& controller, InputReferences& reference);
    void TryGroundJump();
    bool CanTapParry() const;
    float StepSeconds() const;
    float BufferSeconds() const;

    PlimGlobalInfo& config() const;
    bool grounded() const;

    // The facing changes a move applied when it started, undone exactly when it ends.
    struct FacingChanges {
        bool invertedRotation = false;
        bool forcedMirror = false;
        bool forcedMirrorRight = false;
    };
    // The execution whose first tick has run, so a move's start (its clip, gauge, air count,
    // facing) happens once per execution whatever its frame counter reads.
    std::weak_ptr<MoveInstance> startedMove_;
    FacingChanges appliedFacing_;

    std::unique_ptr<PlimCharacterInfo> ownedInfo_;
    const PlimCharacterInfo* authoredInfo_ = nullptr;
    bool inert_ = false;
    mutable std::set<std::string> reportedMissing_;

    platform::Ref<PlimPhysicsScript> myPhysicsScript;
    platform::Ref<PlimPhysicsScript> opPhysicsScript;
    platform::Ref<PlimMoveSetScript> myMoveSetScript;
    platform::Ref<PlimHitBoxesScript> myHitBoxesScript;
    platform::Ref<PlimHitBoxesScript> opHitBoxesScript;
    platform::Ref<PlimCameraScript> cameraScript;
    platform::Ref<PlimHeadLookScript> headLookScript;
    platform::Ref<platform::SceneObject> cameraParent;
    float facingAngle_ = 0;
    std::string currentHitAnimation;
    float hitStunDeceleration = 0;
    int airJuggleHits = 0;
    bool shakeCharacterOnHit = false;
    bool shakeCameraOnHit = false;
    bool bodyCollidersIgnored = false;
    StandUpOptions standUpOverride = StandUpOptions::None;
    // The model's materials as they were on the first step, each with its renderer, so the parry
    // highlight restores exactly the materials it changed.
    struct MaterialCapture {
        platform::Ref<platform::Renderer> renderer;
        std::size_t index = 0;
        const platform::Shader* shader = nullptr;
        Color color{};
    };
    std::vector<MaterialCapture> originalMaterials;
    // The captures the parry highlight changed (indexes into originalMaterials), restored exactly.
    std::vector<std::size_t> parryChangedMaterials;
    bool parryHighlighted = false;
    bool playingOutro = false;
    float restingTimer = 0;
    float storedMoveTime = 0;

    // Stun, facing and rounds (the physics area).
    void ReleaseStun();
    void ClearStunAndCombo();
    void StepStandUpClip();
    PlimControlsScript* Opponent() const { return opControlsScript.get(); }

    int comboHits_ = 0;
    float comboDamage_ = 0;
    float comboHitDamage_ = 0;
    std::string aiDebugger_;
    bool introPlayed_ = false;
};

}  // namespace arvex
