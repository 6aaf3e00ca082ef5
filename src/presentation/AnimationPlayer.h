#pragma once
// The animation player contract. Both players of a character model (PlimStateMachineControl,
// LegacyControl) offer these operations under the same names, so the move set plays moves and
// basic moves by name without knowing which player it has:
//   AddClip (clip, name, speed, wrap mode)  registers a private copy of the clip under the name
//   GetAnimationData (name)                 the record registered under the name, or none
//   Play (name, blendingTime, normalizedTime[, mirror])   makes that record current
//   SetSpeed (speed), SetSpeed (name, speed), SetNormalizedSpeed (name, factor),
//   GetSpeed (), GetSpeed (name), RestoreSpeed ()
//   IsPlaying (name)                        whether that clip counts as playing
//   GetCurrentClipPosition (), SetCurrentClipPosition (t)   position as a fraction 0..1
//   Stop                                    back to the default clip / stop clips
//   DoFixedUpdate ()                        one simulation step of bookkeeping
#include <memory>
#include <string>

#include "platform/AssetTypes.h"
#include "platform/animation/AnimationClip.h"

namespace arvex {

// A registered clip record named by the record itself, by its registered name, or by its clip
// copy (records hold copies, so only the copies match).
template <class RecordType>
struct AnimationKey {
    AnimationKey(std::shared_ptr<RecordType> r) : record(std::move(r)), kind(Kind::Record) {}
    AnimationKey(std::string n) : name(std::move(n)), kind(Kind::Name) {}
    AnimationKey(const char* n) : name(n ? n : ""), kind(Kind::Name) {}
    AnimationKey(const platform::AnimationClip* c) : clip(c), kind(Kind::Clip) {}

    enum class Kind { Record, Name, Clip };
    std::shared_ptr<RecordType> record;
    std::string name;
    const platform::AnimationClip* clip = nullptr;
    Kind kind;
};

// One clip record of the state-machine player.
struct AnimationData {
    std::shared_ptr<platform::AnimationClip> clip;  // the player's own copy, named like the record
    std::string clipName;
    float speed = 1.0f;
    float transitionDuration = -1.0f;  // -1: the record gives no blend of its own
    platform::WrapMode wrapMode = platform::WrapMode::Default;  // kept equal to the clip copy's
    bool applyRootMotion = false;
    int timesPlayed = 0;
    float secondsPlayed = 0.0f;
    float length = 0.0f;
    float originalSpeed = 1.0f;  // its sign picks forward or backward playback
    float normalizedSpeed = 1.0f;
    float normalizedTime = 1.0f;
    int stateHash = 0;
    std::string stateName;  // "State2" while current, "State1" while fading out
};

// A new registry record of either player: its own copy of the clip, named and wrapped like the record.
template <class RecordType>
void FillClipRecord(RecordType& record, std::shared_ptr<platform::AnimationClip> copy, const std::string& name, float speed,
                    platform::WrapMode wrapMode) {
    record.clip = std::move(copy);
    if (record.clip) {
        record.clip->SetWrapMode(wrapMode);
        record.clip->SetName(name);
        record.length = record.clip->length();
    }
    record.clipName = name;
    record.speed = record.originalSpeed = speed;
    record.wrapMode = wrapMode;
}

// A record's own speed, and that speed as a factor of the registered one. A record registered
// frozen has no speed to be a factor of: on both players its factor is then the speed itself.
template <class RecordType>
void SetRecordSpeed(RecordType& record, float speed) {
    record.speed = speed;
    record.normalizedSpeed = record.originalSpeed != 0.0f ? speed / record.originalSpeed : speed;
}

}  // namespace arvex
