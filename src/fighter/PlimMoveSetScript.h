#pragma once
// A fighter's move set, on its character model: the moves of the current combat stance ordered for
// matching, the stance switch that rebuilds the animation player, basic-move playback, the input
// buffer with move matching, and the front end every animation call of the fighter goes through,
// so the rest of the fighter never asks which animation player the character uses.
#include <concepts>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "content/CharacterRecords.h"
#include "content/DataRef.h"
#include "content/Enums.h"
#include "content/MoveRecords.h"
#include "fighter/MoveInstance.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "presentation/LegacyControl.h"
#include "presentation/PlimStateMachineControl.h"

namespace arvex {

class PlimControlsScript;
class PlimHitBoxesScript;

using MoveList = std::vector<DataRef<PlimMoveInfo>>;

class PlimMoveSetScript : public platform::Component {
public:
    // The current stance's records inside the fighter's own character copy. `moves` and
    // `attackMoves` are the same list: ordering `moves` reorders the copy's attack moves.
    BasicMoves* basicMoves = nullptr;
    MoveList* attackMoves = nullptr;
    MoveList* moves = nullptr;
    int totalAirMoves = 0;  // attack moves started in the current airborne phase
    bool animationPaused = false;
    float overrideNextBlendingValue = -1;  // one-shot blend of the next basic move; -1: none
    std::map<CommandInput, float> chargeValues;
    std::shared_ptr<MoveInstance> intro;  // named "Intro"
    std::shared_ptr<MoveInstance> outro;  // named "Outro"

    // Stances and lists.
    void ChangeMoveStances(CombatStance stance);
    std::shared_ptr<MoveInstance> GetIntro() const;
    std::shared_ptr<MoveInstance> GetOutro() const;
    bool HasMove(const std::string& moveName) const;

    // Basic moves. Every form ends in the four-argument one.
    void PlayBasicMove(const BasicMoveInfo& move);
    template <std::same_as<bool> Replay>
    void PlayBasicMove(const BasicMoveInfo& move, Replay replay) {
        PlayBasicMove(move, move.name, bool{replay});
    }
    void PlayBasicMove(const BasicMoveInfo& move, const std::string& clipName);
    void PlayBasicMove(const BasicMoveInfo& move, const std::string& clipName, bool replay);
    void PlayBasicMove(const BasicMoveInfo& move, const std::string& clipName, float blendingTime);
    void PlayBasicMove(const BasicMoveInfo& move, const std::string& clipName, float blendingTime, bool replay);
    bool IsBasicMovePlaying(const BasicMoveInfo& move) const;
    // `name` for clip 1, `name` + "_2" ... "_6" for a set extra clip, `name` for anything else.
    static std::string GetAnimationString(const BasicMoveInfo& move, int clipNumber);

    // Animation front end, to the player of the character's animationType.
    void PlayAnimation(const std::string& name, float blendingTime);
    void PlayAnimation(const std::string& name, float blendingTime, float normalizedTime);
    bool IsAnimationPlaying(const std::string& name) const;
    bool IsAnimationPlaying(const std::string& name, float weight) const;
    float GetAnimationSpeed() const;
    float GetAnimationSpeed(const std::string& name) const;
    void SetAnimationSpeed(float speed);
    void SetAnimationSpeed(const std::string& name, float speed);
    void SetAnimationNormalizedSpeed(const std::string& name, float speed);
    // Back to the clip's own speed, and the running move's frame put back in step with its clip.
    void RestoreAnimationSpeed();
    float GetAnimationLengh(const std::string& name) const;  // seconds; 0 for a name never registered
    bool AnimationExists(const std::string& name) const;
    float GetCurrentClipPosition() const;
    void SetAnimationPosition(const std::string& name, float position);
    void StopAnimation(const std::string& name);
    void SetStateMachineMirror(bool mirror);
    PlimStateMachineControl* StateMachineControl() const { return stateMachineControl.get(); }
    arvex::LegacyControl* LegacyControl() const { return legacyControl.get(); }

    // Where the clip of `move` stands at `frame`, as a fraction for the player in use (0 when the
    // move has no frames), and in clip seconds.
    float GetAnimationNormalizedTime(int frame, const PlimMoveInfo* move) const;
    float GetAnimationTime(int frame, const PlimMoveInfo* move) const;

    // Matching buffered input to moves. `pressed` holds the inputs of one event; `currentMove` is
    // the fighter's running move (null when none). The result is a fresh copy of the matched move,
    // the fighter's stored move itself when that has the matched name, or null.
    std::shared_ptr<MoveInstance> GetMove(std::vector<CommandInput> pressed, float chargeTime,
                                          const MoveInstance* currentMove, bool inputUp, bool forceExecution = false);
    void ClearLastButtonSequence();
    const std::vector<CommandInput>& lastButtonSequence() const { return lastButtonSequence_; }
    float lastTimePress() const { return lastTimePress_; }

    // Move conditions.
    bool ValidateMoveStances(const PlayerConditions& conditions, const PlimControlsScript* fighter,
                             bool anyWhenStanding = false) const;
    bool ValidadeBasicMove(const PlayerConditions& conditions, const PlimControlsScript* fighter) const;
    // Could the move start now, input aside (asked by the rule-based opponent).
    bool ValidateMoveExecution(const PlimMoveInfo* move) const;
    // The follow-up a cancelable window of `move` starts without input.
    std::shared_ptr<MoveInstance> GetNextMove(const PlimMoveInfo* move) const;
    static std::shared_ptr<MoveInstance> InstantiateMove(const DataRef<PlimMoveInfo>& move);
    static std::shared_ptr<MoveInstance> InstantiateMove(const MoveInstance* move);
    bool HasEnoughGauge(float gaugeUsage) const;
    static bool SearchMove(const std::string& moveName, const MoveList& list);
    // A link whose window, opened early by the execution buffer, holds `frame` lists the move.
    static bool SearchMove(const std::string& moveName, const std::vector<FrameLink>& links, int frame);
    // A cancelable link (one that ignores player conditions, when asked) lists the move.
    static bool SearchMove(const std::string& moveName, const std::vector<FrameLink>& links, bool onlyIgnoringConditions);
    static bool CompareBlockButtons(CommandInput input);
    static bool CompareParryButtons(CommandInput input);

protected:
    void Awake() override;
    void Start() override;

private:
    void RebuildAnimationControl();
    void AddClip(const platform::AssetHandle<platform::AnimationClip>& clip, const std::string& name, float speed,
                 platform::WrapMode wrapMode);
    void RegisterBasicMove(BasicMoveInfo& move, const std::string& name, BasicMoveId id);
    void PlayBasicMoveEffects(const BasicMoveInfo& move);
    void WarnAboutMoves() const;
    void OrderMoves();
    // The player of each kind, when the character uses that kind (read anew at every call).
    bool Uses(AnimationType type) const;
    PlimStateMachineControl* StateMachine() const;
    arvex::LegacyControl* Legacy() const;
    // Calls `use` with the character's player, whichever kind; without one a void call does
    // nothing and a query answers its type's zero.
    template <class Use>
    auto WithPlayer(Use&& use) const {
        using Result = decltype(use(*Legacy()));
        if (auto* player = StateMachine()) return use(*player);
        if (auto* player = Legacy()) return use(*player);
        if constexpr (!std::is_void_v<Result>) return Result{};
    }
    bool MirrorFlag() const;

    std::shared_ptr<MoveInstance> TryMatchMove(const DataRef<PlimMoveInfo>& move, const MoveInstance* currentMove,
                                               std::vector<CommandInput>& pressed, bool inputUp, bool fromSequence,
                                               bool forceExecution);
    bool MatchesSequence(const PlimMoveInfo& move) const;
    bool PassesPlayerConditions(const PlimMoveInfo& move) const;
    void LogButtonSequence(const std::vector<CommandInput>& pressed) const;

    platform::Ref<PlimControlsScript> controlsScript;
    platform::Ref<PlimHitBoxesScript> hitBoxesScript;
    std::vector<CommandInput> lastButtonSequence_;
    float lastTimePress_ = 0;
    platform::Ref<PlimStateMachineControl> stateMachineControl;
    platform::Ref<arvex::LegacyControl> legacyControl;
};

}  // namespace arvex
