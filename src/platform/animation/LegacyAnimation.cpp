/*
 * Plays named animation states and blends the enabled ones into one pose. The engine's advance
 * call leads through AdvanceByEngine to Advance, which moves times and fades, and from there to
 * Sample, which shows the pose and then rests the states that have ended. Play, CrossFade and Stop
 * only write state fields, so their effect on the bones waits for the next Sample. A state counts
 * as playing purely by its enabled flag.
 */
#include "platform/animation/LegacyAnimation.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/SceneObject.h"

namespace arvex::platform {

void LegacyAnimation::Awake() {
    Engine::AddAnimationAdvance(BoundCall<void(float)>::Bind(this, &LegacyAnimation::AdvanceByEngine));
    Engine::AddPostAnimation(BoundAction::Bind(this, &LegacyAnimation::ReapplyPose));
}

void LegacyAnimation::AdvanceByEngine(float deltaTime) {
    if (isActiveAndEnabled()) Advance(deltaTime);
}

// Asks only whether the object is active, not whether this component is enabled, so a disabled
// component on an active object still has its pose reapplied.
void LegacyAnimation::ReapplyPose() {
    if (gameObject() && gameObject()->activeInHierarchy()) bones_.Reapply();
}

std::shared_ptr<AnimationState> LegacyAnimation::AddClip(std::shared_ptr<AnimationClip> stateClip, const std::string& name) {
    auto state = std::make_shared<AnimationState>();
    state->name = name;
    state->clip = std::move(stateClip);
    states_.push_back(state);
    return state;
}

std::shared_ptr<AnimationState> LegacyAnimation::GetState(std::string_view name) const {
    const auto found = std::find_if(states_.rbegin(), states_.rend(), [&](const auto& state) { return state->name == name; });
    return found == states_.rend() ? nullptr : *found;
}

// Compares pointers, not names, so a state held by another component is refused. Null is refused
// too, which is how an unknown name passed on from GetState ends in false.
bool LegacyAnimation::Owns(const std::shared_ptr<AnimationState>& state) const {
    return state && std::find(states_.begin(), states_.end(), state) != states_.end();
}

WrapMode LegacyAnimation::ModeOf(const AnimationState& state) const {
    const WrapMode mode = state.wrapMode == WrapMode::Default ? wrapMode : state.wrapMode;
    return mode == WrapMode::Default ? WrapMode::Once : mode;
}

void LegacyAnimation::Rest(AnimationState& state) {
    state.enabled = false;
    state.time = 0.0f;
    state.weight = 0.0f;
    state.fadeSpeed_ = 0.0f;
}

bool LegacyAnimation::Play(std::string_view name) { return Play(GetState(name)); }

bool LegacyAnimation::Play(const std::shared_ptr<AnimationState>& target) {
    if (!Owns(target)) return false;
    for (const auto& state : states_)
        if (state != target) Rest(*state);
    // Time is left alone: a rested state starts from 0, while one already playing goes on from
    // where it is.
    target->enabled = true;
    target->weight = 1.0f;
    target->fadeSpeed_ = 0.0f;
    return true;
}

bool LegacyAnimation::Play() {
    if (!clip) return false;
    if (!GetState(clip->name())) AddClip(clip, clip->name());
    return Play(clip->name());
}

void LegacyAnimation::CrossFade(std::string_view name, float seconds) { CrossFade(GetState(name), seconds); }

void LegacyAnimation::CrossFade(const std::shared_ptr<AnimationState>& target, float seconds) {
    if (!Owns(target)) return;
    // Negated so that NaN takes the immediate path too, along with zero and negative lengths; the
    // division below then always has a positive divisor.
    if (!(seconds > 0.0f)) {
        Play(target);
        return;
    }
    for (const auto& state : states_) {
        const bool in = state == target;
        if (!in && !state->enabled) continue;
        state->enabled = true;
        state->fadeTarget_ = in ? 1.0f : 0.0f;
        // The rate spans a full 0 to 1: a 0.25 second fade gives 4 per second, so a state fading
        // out from weight 0.5 reaches 0 after 0.125 seconds.
        state->fadeSpeed_ = 1.0f / seconds;
    }
}

void LegacyAnimation::Stop() {
    for (const auto& state : states_) Rest(*state);
}

void LegacyAnimation::Stop(std::string_view name) {
    if (auto state = GetState(name)) Rest(*state);
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
    auto state = GetState(name);
    return state && state->enabled;
}

bool LegacyAnimation::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& state) { return state->enabled; });
}

void LegacyAnimation::Sample() {
    std::vector<ClipSample> samples;
    for (const auto& state : states_)
        if (state->enabled && state->clip)
            samples.push_back({state->clip.get(), WrapClipTime(ModeOf(*state), state->length(), state->time), state->weight});
    if (!samples.empty()) {
        if (!bones_.bound()) bones_.Bind(*transform(), nullptr);
        bones_.Show(samples, false, true);
    }
    // A player stepping by hand writes times and samples; ends are seen at every such change.
    for (const auto& state : states_) {
        if (!state->enabled) continue;
        const bool faded = state->fadeSpeed_ == 0.0f && state->fadeTarget_ == 0.0f && state->weight == 0.0f;
        // The end itself still counts as inside: a 2 second clip at 2.0 keeps playing and at 2.01
        // has ended. Rest clears the time, so this must follow the pose shown above.
        const bool pastEnd = state->time > state->length() || state->time < 0.0f;
        if (faded || (pastEnd && ModeOf(*state) == WrapMode::Once)) Rest(*state);
    }
}

void LegacyAnimation::Advance(float deltaTime) {
    for (const auto& state : states_) {
        if (!state->enabled) continue;
        state->time += deltaTime * state->speed;
        if (state->fadeSpeed_ > 0.0f) {
            const float step = deltaTime * state->fadeSpeed_;
            // Clamping lands exactly on the target, which the equality test below relies on. With
            // a step of 0.4 towards 1, the weight goes 0, 0.4, 0.8, 1.
            state->weight = state->weight < state->fadeTarget_ ? std::min(state->weight + step, state->fadeTarget_)
                                                               : std::max(state->weight - step, state->fadeTarget_);
            if (state->weight == state->fadeTarget_) state->fadeSpeed_ = 0.0f;
        }
    }
    Sample();
}

}  // namespace arvex::platform
