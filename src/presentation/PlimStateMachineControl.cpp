/*
 * Start puts the default record on the animator directly and raises no event; every later switch
 * goes through TransitionToAnimation, which builds the controller, resets the counters and raises
 * OnAnimationBegin. DoFixedUpdate then counts the current record towards its length and decides on
 * loop, end or return to the default. Records are shared by pointer between the list, the default
 * and currentAnimationData, so a change made through a key also reaches the record that is
 * playing. Awake has to run before Start, because Start builds on the controller loaded there. The
 * animator may be gone at each point of use.
 */
#include "presentation/PlimStateMachineControl.h"

#include <algorithm>
#include <cmath>

#include "content/Enums.h"
#include "platform/Engine.h"
#include "platform/Gui.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "presentation/DebugPanelLines.h"

namespace arvex {

using platform::WrapMode;

// One set of events serves all players, and a handler is given just the record, so it has to work
// out for itself which character the record belongs to.
AnimationDataEvent PlimStateMachineControl::OnAnimationBegin;
AnimationDataEvent PlimStateMachineControl::OnAnimationEnd;
AnimationDataEvent PlimStateMachineControl::OnAnimationLoop;

namespace {

// The events are static: a fresh engine starts with no subscribers.
[[maybe_unused]] const bool joinedEngineReset = (platform::Engine::AddResetHook([] {
    PlimStateMachineControl::OnAnimationBegin.Clear();
    PlimStateMachineControl::OnAnimationEnd.Clear();
    PlimStateMachineControl::OnAnimationLoop.Clear();
}), true);

// These names serve both as the override's slots and as the state names given to Play and
// CrossFade, so they have to match the states inside the loaded controllers.
const char* const kFadedOutState = "State1";
const char* const kCurrentState = "State2";

// A record registered with speed 0 has no playback time (every switch divides by its speed):
// it is shown frozen, and the divisions take 1.
float PlaybackRate(const AnimationData& record) {
    const float rate = std::abs(record.originalSpeed);
    return rate > 0.0f ? rate : 1.0f;
}

std::shared_ptr<platform::AnimationClip> CopyOf(const platform::AnimationClip* clip) {
    return clip ? clip->Copy() : nullptr;
}

}  // namespace

void AnimationDataEvent::Remove(const AnimationDataHandler& handler) {
    // Takes out the first equal handler alone: one that was added twice is still called once. An
    // unknown handler changes nothing.
    auto found = std::find(handlers_.begin(), handlers_.end(), handler);
    if (found != handlers_.end()) handlers_.erase(found);
}

void AnimationDataEvent::Raise(AnimationData& data) const {
    // Because the loop runs over the copy, a handler added or removed during a raise counts from
    // the next raise on.
    const std::vector<AnimationDataHandler> handlers = handlers_;  // a handler may unsubscribe
    for (const auto& handler : handlers) handler(data);
}

void PlimStateMachineControl::Awake() {
    animator = GetComponent<platform::Animator>();
    normalController = platform::AnimatorController::Load("controller1");
    mirrorController = platform::AnimatorController::Load("controller2");
    reverseController = platform::AnimatorController::Load("controller3");
    mirrorReverseController = platform::AnimatorController::Load("controller4");
    for (const auto& record : animations) {
        // Default is resolved to a real mode here, before it is handed to the clip.
        if (record->wrapMode == WrapMode::Default) record->wrapMode = defaultWrapMode;
        // DoFixedUpdate reads the mode from the clip, not from the record, so the clip must carry
        // it too.
        if (record->clip) record->clip->SetWrapMode(record->wrapMode);
    }
}

void PlimStateMachineControl::Start() {
    // Without a default of its own, the player borrows the first registered record's clip, speed
    // and wrap mode.
    if (!defaultAnimation->clip && !animations.empty()) {
        const AnimationData& first = *animations.front();
        SetDefaultClip(first.clip.get(), "Default", first.speed, first.wrapMode, false);
    }
    if (!defaultAnimation->clip) return;
    for (const auto& record : animations)
        if (record->clip == defaultAnimation->clip) {
            // The default needs a clip object of its own. Stop looks the default up by clip
            // pointer, and GetAnimationData searches the registered records first, so a shared
            // clip would lead it to the registered record; a wrap mode set on one would also show
            // on the other.
            defaultAnimation->clip = defaultAnimation->clip->Copy();
            break;
        }

    auto override = std::make_shared<platform::AnimatorOverrideController>(normalController);
    // Nothing has played before, so both states show the default clip.
    override->Set(kFadedOutState, defaultAnimation->clip);
    override->Set(kCurrentState, defaultAnimation->clip);
    currentAnimationData = defaultAnimation;
    // SetCurrentClipPosition plays whatever state the record names, so the name must be set before
    // the position can be changed.
    defaultAnimation->stateName = kCurrentState;
    defaultAnimation->length = defaultAnimation->clip->length();
    if (auto* a = animator.get()) {
        a->SetController(override);
        a->Play(kCurrentState, 0, 0.0f);
        if (overrideRootMotion) a->applyRootMotion = defaultAnimation->applyRootMotion;
    }
    SetSpeed(defaultAnimation->speed);
}

// --- switching --------------------------------------------------------------------------------

void PlimStateMachineControl::Play(const Key& key) { Play(key, currentMirror); }

void PlimStateMachineControl::Play(const Key& key, bool mirror) {
    auto record = GetAnimationData(key);
    // A record's transitionDuration may be -1, which TransitionToAnimation resolves.
    const float blend = key.kind == Key::Kind::Record && record ? record->transitionDuration : 0.0f;
    TransitionToAnimation(record, blend, 0.0f, mirror);
}

void PlimStateMachineControl::Play(const Key& key, float blendingTime, float normalizedTime, bool mirror) {
    TransitionToAnimation(GetAnimationData(key), blendingTime, normalizedTime, mirror);
}

void PlimStateMachineControl::CrossFade(const Key& key, float blendingTime) {
    TransitionToAnimation(GetAnimationData(key), blendingTime, 0.0f, currentMirror);
}

void PlimStateMachineControl::CrossFade(const Key& key, float blendingTime, float normalizedTime, bool mirror) {
    TransitionToAnimation(GetAnimationData(key), blendingTime, normalizedTime, mirror);
}

void PlimStateMachineControl::Stop() {
    // Without a default clip the lookup finds nothing, and the transition leaves the current
    // record playing.
    TransitionToAnimation(GetAnimationData(defaultAnimation->clip.get()), defaultTransitionDuration, 0.0f, currentMirror);
}

void PlimStateMachineControl::SetMirror(bool mirror, float blendingTime, bool force) {
    if (!currentAnimationData || (mirror == currentMirror && !force)) return;
    // The current record is both the one left and the one entered, so the same clip fades from one
    // mirror side to the other at the same position.
    TransitionToAnimation(currentAnimationData, blendingTime == 0.0f ? defaultTransitionDuration : blendingTime,
                          GetCurrentClipPosition(), mirror);
}

const std::shared_ptr<const platform::AnimatorController>& PlimStateMachineControl::ControllerFor(bool mirror,
                                                                                                 float originalSpeed) const {
    // Speed 0 counts as forwards. The choice rests on originalSpeed, so a later change to the
    // record's speed alone does not swap the controller.
    const bool reverse = originalSpeed < 0.0f;
    if (mirror) return reverse ? mirrorReverseController : mirrorController;
    return reverse ? reverseController : normalController;
}

void PlimStateMachineControl::TransitionToAnimation(const std::shared_ptr<AnimationData>& record, float blendingTime,
                                                    float normalizedTime, bool mirror) {
    // A key that found nothing, or a record without a clip, leaves the current animation and its
    // counters untouched.
    if (!record || !record->clip) return;
    // Read before the controller is replaced; the outgoing clip is set back to this position for
    // the fade.
    const float previousPosition = GetCurrentClipPosition();
    currentMirror = mirror;

    auto override = std::make_shared<platform::AnimatorOverrideController>(ControllerFor(mirror, record->originalSpeed));
    if (currentAnimationData) override->Set(kFadedOutState, currentAnimationData->clip);
    override->Set(kCurrentState, record->clip);

    float blend = blendingTime;
    // A blend of -1 means unspecified: the record being left is asked first, and if it holds -1
    // too, defaultTransitionDuration decides. An outgoing record with 0.3 gives 0.3; one with -1
    // gives 0.15 while the default is unchanged.
    if (blend == -1.0f && currentAnimationData) blend = currentAnimationData->transitionDuration;
    if (blend == -1.0f) blend = defaultTransitionDuration;
    const float rate = PlaybackRate(*record);

    platform::Animator* a = animator.get();
    if (a) a->SetController(override);
    // With no current record there is nothing to fade from, so even a positive blend starts at
    // once.
    if (blend <= 0.0f || !currentAnimationData) {
        if (a) a->Play(kCurrentState, 0, normalizedTime);
    } else {
        // The state name has to change before the position is set, since SetCurrentClipPosition
        // plays the state named in the record. This puts the outgoing clip into the fading state
        // where it had got to, and the cross-fade starts from there.
        currentAnimationData->stateName = kFadedOutState;
        SetCurrentClipPosition(previousPosition);
        // A blend of 0.3 at original speed 2 is asked for as 0.15.
        if (a) a->CrossFade(kCurrentState, blend / rate, 0, normalizedTime);
    }

    // Read anew on each switch, because positions and the end test are measured against the
    // record's length and not the clip's.
    record->length = record->clip->length();
    record->secondsPlayed = record->length * normalizedTime / rate;
    record->normalizedTime = normalizedTime;
    if (overrideRootMotion && a) a->applyRootMotion = record->applyRootMotion;
    SetSpeed(record->originalSpeed);

    // The outgoing record is put back to its original speed and a play count of 0, so that its
    // next run can reach its end event again. On a mirror change this is the same record as the
    // new one.
    if (currentAnimationData) {
        currentAnimationData->speed = currentAnimationData->originalSpeed;
        currentAnimationData->normalizedSpeed = 1.0f;
        currentAnimationData->timesPlayed = 0;
    }
    currentAnimationData = record;
    // Must follow the fade set-up above: when a record replaces itself, it was given the fading
    // state's name there and needs this one back.
    record->stateName = kCurrentState;
    // Raised last, so handlers find the new record current and its counters set.
    OnAnimationBegin.Raise(*record);
}

// --- speed ------------------------------------------------------------------------------------

void PlimStateMachineControl::SetAnimatorSpeed(float speed) {
    if (auto* a = animator.get()) a->speed = speed;
}

void PlimStateMachineControl::SetSpeed(float speed) { SetAnimatorSpeed(std::abs(speed)); }

void PlimStateMachineControl::SetSpeed(const Key& key, float speed) {
    auto record = GetAnimationData(key);
    if (!record) return;
    // The speed is stored on the record whether or not it is playing; the animator hears of it
    // just when the record is current.
    SetRecordSpeed(*record, speed);
    if (record == currentAnimationData) SetSpeed(speed);
}

void PlimStateMachineControl::SetNormalizedSpeed(const Key& key, float factor) {
    auto record = GetAnimationData(key);
    if (!record) return;
    // The factor applies to originalSpeed, so repeated calls do not compound: original speed 1.5
    // with factor 0.5 gives 0.75 however often it is set.
    record->normalizedSpeed = factor;
    record->speed = record->originalSpeed * factor;
    if (record == currentAnimationData) SetSpeed(record->speed);
}

float PlimStateMachineControl::GetSpeed() const {
    const auto* a = animator.get();
    // Without an animator the speed reads 0, which also makes DoFixedUpdate's count stand still.
    return a ? a->speed : 0.0f;
}

float PlimStateMachineControl::GetSpeed(const Key& key) const {
    auto record = GetAnimationData(key);
    return record ? record->speed : 0.0f;
}

float PlimStateMachineControl::GetNormalizedSpeed(const Key& key) const {
    auto record = GetAnimationData(key);
    return record ? record->normalizedSpeed : 0.0f;
}

void PlimStateMachineControl::RestoreSpeed() {
    if (currentAnimationData) SetSpeed(currentAnimationData->speed);
}

void PlimStateMachineControl::Play() { RestoreSpeed(); }
void PlimStateMachineControl::Rewind() {
    if (currentAnimationData) SetSpeed(-currentAnimationData->speed);
}
// The record's own speed is left alone, so RestoreSpeed can bring it back. The count of seconds
// stops as well, since it advances by the animator's speed.
void PlimStateMachineControl::Pause() { SetAnimatorSpeed(0.0f); }

// --- registry ---------------------------------------------------------------------------------

void PlimStateMachineControl::AddClip(const platform::AnimationClip* clip, const std::string& name, float speed,
                                      WrapMode wrapMode) {
    // A duplicate is reported but still added. Lookup by name goes in registration order and keeps
    // finding the earlier record.
    if (GetAnimationData(name)) platform::Log::Warning("An animation with the name '" + name + "' already exists.");
    auto record = std::make_shared<AnimationData>();
    if (wrapMode == WrapMode::Default) wrapMode = defaultWrapMode;
    FillClipRecord(*record, CopyOf(clip), name, speed, wrapMode);
    auto next = animations;
    next.push_back(std::move(record));
    animations = std::move(next);
}

void PlimStateMachineControl::AddClip(const platform::AnimationClip* clip, const std::string& name) {
    AddClip(clip, name, 1.0f, defaultWrapMode);
}

void PlimStateMachineControl::RemoveClip(const Key& key) {
    auto record = GetAnimationData(key);
    // Removing a record does not stop it: currentAnimationData shares ownership, so a playing
    // record runs on. The default record is not in the list and cannot be removed this way.
    if (!record) return;
    std::vector<std::shared_ptr<AnimationData>> next;
    std::copy_if(animations.begin(), animations.end(), std::back_inserter(next), [&](const auto& r) { return r != record; });
    animations = std::move(next);
}

void PlimStateMachineControl::SetDefaultClip(const platform::AnimationClip* clip, const std::string& name, float speed,
                                             WrapMode wrapMode, bool /*mirror: the default record keeps none*/) {
    // The default record stays the same object and changes its fields, so a current pointer to it
    // sees the new clip. The animator's controller is not rebuilt here; the clip is shown from the
    // next switch or Start.
    defaultAnimation->clip = CopyOf(clip);
    if (defaultAnimation->clip) defaultAnimation->clip->SetWrapMode(wrapMode);
    defaultAnimation->clipName = name;
    defaultAnimation->speed = defaultAnimation->originalSpeed = speed;
    // Leaves the blend open, so playing this record by a record key falls back as described in
    // TransitionToAnimation.
    defaultAnimation->transitionDuration = -1.0f;
    defaultAnimation->wrapMode = wrapMode;
}

std::shared_ptr<AnimationData> PlimStateMachineControl::GetAnimationData(const Key& key) const {
    // A record key is returned as it is, registered or not, and may be null.
    if (key.kind == Key::Kind::Record) return key.record;
    auto matches = [&key](const AnimationData& record) {
        // A null clip pointer matches nothing; otherwise it would find a record that has no clip.
        return key.kind == Key::Kind::Name ? record.clipName == key.name : key.clip && record.clip.get() == key.clip;
    };
    for (const auto& record : animations)
        if (matches(*record)) return record;
    // Checked last, so a registered record wins over the default when both have the same name.
    if (matches(*defaultAnimation)) return defaultAnimation;
    return nullptr;
}

void PlimStateMachineControl::SetWrapMode(const Key& key, WrapMode mode) {
    auto record = GetAnimationData(key);
    if (!record) return;
    // Both copies of the mode are needed: IsPlaying with a weight reads the record's,
    // DoFixedUpdate the clip's.
    record->wrapMode = mode;
    if (record->clip) record->clip->SetWrapMode(mode);
}

// --- queries ----------------------------------------------------------------------------------

bool PlimStateMachineControl::IsPlaying(const Key& key) const {
    auto record = GetAnimationData(key);
    return record && record == currentAnimationData;
}

bool PlimStateMachineControl::IsPlaying(const Key& key, float weight) const {
    auto record = GetAnimationData(key);
    if (!record || !currentAnimationData) return false;
    if (record == currentAnimationData) return !(record->wrapMode == WrapMode::Once && record->timesPlayed >= 1);
    const auto* a = animator.get();
    if (!a) return false;
    // During a cross-fade the outgoing clip still counts while it weighs enough: at weight 0.3 it
    // passes a limit of 0.25 but not one of 0.5.
    for (const auto& shown : a->GetCurrentAnimatorClipInfo(0))
        if (shown.clip == record->clip && shown.weight >= weight) return true;
    return false;
}

std::string PlimStateMachineControl::GetCurrentClipName() const {
    return currentAnimationData ? currentAnimationData->clipName : std::string();
}
float PlimStateMachineControl::GetCurrentClipTime() const {
    return currentAnimationData ? currentAnimationData->secondsPlayed : 0.0f;
}
float PlimStateMachineControl::GetCurrentClipLength() const {
    return currentAnimationData ? currentAnimationData->length : 0.0f;
}
int PlimStateMachineControl::GetCurrentClipPlayCount() const {
    return currentAnimationData ? currentAnimationData->timesPlayed : 0;
}

float PlimStateMachineControl::GetCurrentClipPosition() const {
    // Length 0 would divide by zero; such a clip reports its start.
    if (!currentAnimationData || !(currentAnimationData->length > 0.0f)) return 0.0f;
    return currentAnimationData->secondsPlayed / currentAnimationData->length;
}

void PlimStateMachineControl::SetCurrentClipPosition(float normalizedTime, bool pause) {
    if (!currentAnimationData) return;
    // NaN would pass straight through clamp, so values that are not finite become 0.
    const float t = std::isfinite(normalizedTime) ? std::clamp(normalizedTime, 0.0f, 1.0f) : 0.0f;
    currentAnimationData->secondsPlayed = t * currentAnimationData->length;
    currentAnimationData->normalizedTime = t;
    if (auto* a = animator.get()) {
        a->Play(currentAnimationData->stateName, 0, t);
        // A step of zero time applies the new pose at once without moving the clip on.
        a->Update(0.0f);
    }
    if (pause) Pause();
}

// --- debug panel ------------------------------------------------------------------------------

void PlimStateMachineControl::OnGUI() {
    if (!debugMode) return;
    const float width = static_cast<float>(platform::Screen::width());
    platform::Gui::Box({width - 340.0f, 40.0f, 340.0f, 400.0f}, "Animation Data");
    platform::Gui::BeginGroup({width - 330.0f, 60.0f, 400.0f, 400.0f});
    DebugPanelLines lines;
    if (const auto* a = animator.get()) {
        const auto shown = a->GetCurrentAnimatorClipInfo(0);
        for (size_t i = 0; i < shown.size(); ++i) {
            const auto& clip = *shown[i].clip;
            // Layer 0 lists the state fading out first, then the one fading in.
            const auto state = i == 0 ? a->GetCurrentAnimatorStateInfo(0) : a->GetNextAnimatorStateInfo(0);
            lines.Add(clip.name());
            lines.Add("-Wrap Mode: " + std::string(EnumName(clip.wrapMode())));
            lines.Add(std::string("-Is Playing: ") +
                      (currentAnimationData && currentAnimationData->clip == shown[i].clip ? "True" : "False"));
            lines.Add("-Blend Weight: " + DebugNumber(shown[i].weight));
            lines.Add("-Normalized Time: " + DebugNumber(state.normalizedTime));
            lines.Add("-Length: " + DebugNumber(clip.length()));
            lines.Add("----");
        }
    }
    lines.Add("Global Speed Speed: " + DebugNumber(GetSpeed()));
    lines.Add("--Current Animation Data--");
    if (const auto& current = currentAnimationData) {
        lines.Add("-Clip Name: " + current->clipName);
        lines.Add("-Speed: " + DebugNumber(current->speed));
        lines.Add("-Normalized Speed: " + DebugNumber(current->normalizedSpeed));
        lines.Add("-Times Played: " + std::to_string(current->timesPlayed));
        lines.Add("-Seconds Played: " + DebugNumber(current->secondsPlayed));
        lines.Add("-Normalized Time: " + DebugNumber(current->normalizedTime));
        lines.Add("-Lengh: " + DebugNumber(current->length));
    }
    // Closes the group opened above; a return between the two would leave it open for whatever is
    // drawn next.
    platform::Gui::EndGroup();
}

// --- stepping ---------------------------------------------------------------------------------

void PlimStateMachineControl::DoFixedUpdate() {
    const float step = platform::Time::fixedDeltaTime();
    if (overrideAnimatorUpdate)
        if (auto* a = animator.get()) {
            // Switched off so that it does not also advance with the rendered frames; the
            // simulation step alone drives it here.
            a->enabled = false;
            a->Update(step);
        }
    // Holds a share of the record, because handlers raised below may make another one current.
    const std::shared_ptr<AnimationData> record = currentAnimationData;
    if (!record || !record->clip) return;

    // Capping at the length is what lets the exact comparison below work: at 0.99 of a 1 second
    // clip, a step of 0.02 would give 1.01 and is cut to exactly 1.
    record->secondsPlayed = std::min(record->secondsPlayed + step * GetSpeed(), record->length);
    // A clip of length 0 counts as finished and reaches its end on the first step.
    record->normalizedTime = record->length > 0.0f ? record->secondsPlayed / record->length : 1.0f;
    if (record->secondsPlayed != record->length) return;

    const WrapMode mode = record->clip->wrapMode();
    if (mode == WrapMode::Loop || mode == WrapMode::PingPong) {
        OnAnimationLoop.Raise(*record);
        // Counted after the event, so a handler sees the number of loops completed before this
        // one.
        ++record->timesPlayed;
        if (mode == WrapMode::PingPong) SetSpeed(Key(record->clipName), -record->speed);
        // Without the return to 0 the next step would find the clip at its end again.
        SetCurrentClipPosition(0.0f);
    } else if (record->timesPlayed == 0) {
        // A finished clip stays at its length and comes through here on each step; timesPlayed
        // keeps the event to one per run.
        OnAnimationEnd.Raise(*record);
        // Set before Play, which resets the outgoing record's count to 0. In the reverse order the
        // count would stay at 1 and the next run would raise no end event.
        record->timesPlayed = 1;
        // With alwaysPlay a Once clip gives way to the default record, while clips of other
        // non-looping modes stay at their end with the animator running. Without it the animator
        // is stopped on the last pose.
        if (mode == WrapMode::Once && alwaysPlay) Play(Key(defaultAnimation), currentMirror);
        else if (!alwaysPlay) SetAnimatorSpeed(0.0f);
    }
}

}  // namespace arvex
