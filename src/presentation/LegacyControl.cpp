/*
 * Keeps a list of clip records beside the states of a legacy animation component and routes
 * playing, speed and position through the current record. Calls that take a key resolve it through
 * GetAnimationData first. With overrideAnimatorUpdate off, SetSpeed writes the speed into the
 * component's states and the component advances them; with it on, only globalSpeed changes and
 * DoFixedUpdate adds to the current state's time. Awake has to find the component before clips are
 * added, because a record added without one gets no state to play.
 */
#include "presentation/LegacyControl.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/Gui.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "presentation/DebugPanelLines.h"

namespace arvex {

using platform::WrapMode;

void LegacyControl::Awake() { animationComponent = GetComponent<platform::LegacyAnimation>(); }

void LegacyControl::Start() {
    if (animations.empty() || !animations.front()) {
        platform::Log::Warning("No animation found!");
        return;
    }
    currentAnimationData = animations.front();
    // At speed 0 the component's own update adds nothing to a state's time, so DoFixedUpdate is
    // the one that moves it.
    if (overrideAnimatorUpdate)
        if (auto* component = animationComponent.get())
            for (const auto& state : component->states()) state->speed = 0.0f;
}

// --- registry ---------------------------------------------------------------------------------

void LegacyControl::AddClip(const std::shared_ptr<platform::AnimationClip>& clip, const std::string& name, float speed,
                            WrapMode wrapMode) {
    if (GetAnimationData(name)) platform::Log::Warning("An animation with the name '" + name + "' already exists.");
    platform::LegacyAnimation* component = animationComponent.get();
    // Default is resolved here, before the record is filled, so record and state carry the same
    // mode. Without a component it stays Default.
    if (wrapMode == WrapMode::Default && component) wrapMode = component->wrapMode;

    auto record = std::make_shared<PlimLegacyAnimationData>();
    // A null clip still yields a record, with no clip copy in it; lookups by name can find it.
    FillClipRecord(*record, clip ? clip->Copy() : nullptr, name, speed, wrapMode);
    if (component) {
        const auto state = component->AddClip(clip, name);
        state->speed = speed;
        state->wrapMode = wrapMode;
        record->animState = component->GetState(name);  // the newest of that name: the one just added
    }
    auto next = animations;
    next.push_back(std::move(record));
    animations = std::move(next);
}

void LegacyControl::AddClip(const std::shared_ptr<platform::AnimationClip>& clip, const std::string& name) {
    const platform::LegacyAnimation* component = animationComponent.get();
    AddClip(clip, name, 1.0f, component ? component->wrapMode : WrapMode::Default);
}

void LegacyControl::RemoveClip(const Key& key) {
    // Only the list changes: the state stays on the component, and a removed record that is
    // current stays current.
    const auto record = GetAnimationData(key);
    if (!record) return;
    std::vector<std::shared_ptr<PlimLegacyAnimationData>> next;
    std::copy_if(animations.begin(), animations.end(), std::back_inserter(next), [&](const auto& r) { return r != record; });
    animations = std::move(next);
}

std::shared_ptr<PlimLegacyAnimationData> LegacyControl::GetAnimationData(const Key& key) const {
    // A record key is returned as it is, without a check that the record is still in the list.
    if (key.kind == Key::Kind::Record) return key.record;
    for (const auto& record : animations) {
        if (!record) continue;
        // A clip key matches by address against the record's own copy, not against the clip that
        // was handed to AddClip. The null test keeps an empty key from matching a record that has
        // no clip.
        if (key.kind == Key::Kind::Name ? record->clipName == key.name : key.clip && record->clip.get() == key.clip)
            return record;
    }
    return nullptr;
}

// --- playing ----------------------------------------------------------------------------------

void LegacyControl::Play(const Key& key, float blendingTime, float normalizedTime) {
    const auto record = GetAnimationData(key);
    if (!record) return;
    if (currentAnimationData) {
        // The outgoing record drops its temporary speed. This comes before line-up of the new one,
        // so replaying the current record also restarts it at its original speed: original 1,
        // slowed to 0.5 by SetNormalizedSpeed, it plays at 1 again. A record that was not current
        // keeps a speed set beforehand.
        currentAnimationData->speed = currentAnimationData->originalSpeed;
        currentAnimationData->normalizedSpeed = 1.0f;
    }
    currentAnimationData = record;
    platform::LegacyAnimation* component = animationComponent.get();
    const auto state = record->animState.lock();
    // Without a component or a live state the record still becomes current and its speed still
    // becomes the global one; there is just nothing to pose.
    if (component && state) {
        if (blendingTime == 0.0f) component->Play(state);
        else component->CrossFade(state, blendingTime);
        // Set after Play or CrossFade has started the state. NaN and infinity become 0, but finite
        // values pass unclamped, unlike in SetCurrentClipPosition.
        state->SetNormalizedTime(std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
    }
    SetSpeed(record->speed);
    if (component) component->Sample();
}

void LegacyControl::Stop() {
    // currentAnimationData is left alone, so IsPlaying asked with that record still answers true
    // after a stop.
    if (auto* component = animationComponent.get()) component->Stop();
}

void LegacyControl::Stop(const std::string& name) {
    if (auto* component = animationComponent.get()) component->Stop(name);
}

// --- speed ------------------------------------------------------------------------------------

void LegacyControl::SetSpeed(float speed) {
    globalSpeed = speed;
    // The states have to keep their zero speed in this mode, or the component would advance them
    // on top of DoFixedUpdate.
    if (overrideAnimatorUpdate) return;
    if (auto* component = animationComponent.get())
        for (const auto& state : component->states()) state->speed = speed;
}

void LegacyControl::SetSpeed(const Key& key, float speed) {
    const auto record = GetAnimationData(key);
    if (!record) return;
    SetRecordSpeed(*record, speed);
    // A record that is not current only stores its speed; Play applies it later.
    if (record == currentAnimationData) SetSpeed(speed);
}

void LegacyControl::SetNormalizedSpeed(const Key& key, float factor) {
    const auto record = GetAnimationData(key);
    if (!record) return;
    record->normalizedSpeed = factor;
    // The factor applies to the original speed, not the present one, so repeated calls do not
    // compound: original 2 with factor 0.5 gives 1, however often it is called.
    record->speed = record->originalSpeed * factor;
    if (record == currentAnimationData) SetSpeed(record->speed);
}

float LegacyControl::GetSpeed(const Key& key) const {
    const auto record = GetAnimationData(key);
    return record ? record->speed : 0.0f;
}

float LegacyControl::GetNormalizedSpeed(const Key& key) const {
    const auto record = GetAnimationData(key);
    return record ? record->normalizedSpeed : 0.0f;
}

void LegacyControl::RestoreSpeed() {
    // Brings the global speed back after Pause. It also writes that one speed into every state, so
    // the loop below must come second to give each state its own record's speed again; a state
    // with no record keeps the global one.
    if (currentAnimationData) SetSpeed(currentAnimationData->speed);
    if (overrideAnimatorUpdate) return;
    if (auto* component = animationComponent.get())
        for (const auto& state : component->states())
            if (const auto record = GetAnimationData(state->name)) state->speed = record->speed;
}

// --- queries ----------------------------------------------------------------------------------

bool LegacyControl::IsPlaying(const Key& key) const {
    const auto record = GetAnimationData(key);
    // The null test matters: an empty record key would otherwise equal an empty
    // currentAnimationData and count as playing.
    if (key.kind != Key::Kind::Name) return record && record == currentAnimationData;
    if (record && record == currentAnimationData && record->wrapMode == WrapMode::ClampForever) return true;
    const platform::LegacyAnimation* component = animationComponent.get();
    return component && component->IsPlaying(key.name);
}

std::shared_ptr<platform::AnimationState> LegacyControl::CurrentState() const {
    // Null when nothing is current, the component is gone or the state has expired, so callers
    // test the result before each use.
    if (!currentAnimationData || !animationComponent) return nullptr;
    return currentAnimationData->animState.lock();
}

float LegacyControl::GetCurrentClipPosition() const {
    const auto state = CurrentState();
    return state ? state->normalizedTime() : 0.0f;
}

void LegacyControl::SetCurrentClipPosition(float normalizedTime, bool pause) {
    // Non-finite input has to be caught before the clamp, because std::clamp hands NaN straight
    // through. Thus 1.4 becomes 1, while NaN and infinity become 0.
    if (const auto state = CurrentState())
        state->SetNormalizedTime(std::isfinite(normalizedTime) ? std::clamp(normalizedTime, 0.0f, 1.0f) : 0.0f);
    if (pause) globalSpeed = 0.0f;
}

// --- stepping ---------------------------------------------------------------------------------

void LegacyControl::DoFixedUpdate() {
    platform::LegacyAnimation* component = animationComponent.get();
    if (!component || !component->isPlaying() || !overrideAnimatorUpdate) return;
    // A step of 0.02 s at global speed 1.5 adds 0.03 s; at 0, after Pause, the time stands still
    // and the same pose is sampled again.
    if (const auto state = CurrentState()) state->time += platform::Time::fixedDeltaTime() * globalSpeed;
    component->Sample();
}

// --- debug panel ------------------------------------------------------------------------------

void LegacyControl::OnGUI() {
    if (!debugMode) return;
    const float width = static_cast<float>(platform::Screen::width());
    // Both rectangles are placed from the right edge: on a screen 1280 wide the box starts at 940
    // and the group at 950, which insets the text by 10 and drops it 20 below the box's top.
    platform::Gui::Box({width - 340.0f, 40.0f, 340.0f, 300.0f}, "Animation Data");
    platform::Gui::BeginGroup({width - 330.0f, 60.0f, 400.0f, 300.0f});
    DebugPanelLines lines;
    lines.Add("Global Speed: " + DebugNumber(globalSpeed));
    lines.Add("Current Animation Data");
    if (const auto& current = currentAnimationData) {
        lines.Add("-Clip Name: " + current->clipName);
        lines.Add("-Speed: " + DebugNumber(current->speed));
        lines.Add("-Normalized Speed: " + DebugNumber(current->normalizedSpeed));
    }
    lines.Add("Animation State");
    if (const auto state = CurrentState()) {
        lines.Add("-Time: " + DebugNumber(state->time));
        lines.Add("-Normalized Time: " + DebugNumber(state->normalizedTime()));
        lines.Add("-Lengh: " + DebugNumber(state->length()));
        lines.Add("-Speed: " + DebugNumber(state->speed));
    }
    platform::Gui::EndGroup();
}

}  // namespace arvex
