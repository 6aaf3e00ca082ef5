/*
 * Plays one state, or two during a cross-fade, and writes the blended pose to the bones. Play and
 * CrossFade set up current_ and next_, Update moves their times and the fade, and Evaluate turns
 * them into weighted clip samples for the BoneBinding. The engine drives it through two hooks
 * added in Awake: one advances the animator, the other writes the last pose again. next_ is set
 * only while current_ is, and replaces it when the fade ends.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Engine.h"
#include "platform/FieldVisitor.h"
#include "platform/Log.h"
#include "platform/SceneObject.h"

namespace arvex::platform {
void Animator::Awake() {
    Engine::AddAnimationAdvance(BoundCall<void(float)>::Bind(this, &Animator::AdvanceByEngine));
    Engine::AddPostAnimation(BoundAction::Bind(this, &Animator::ReapplyPose));
}

void Animator::VisitFields(FieldVisitor& visitor) {
    visitor("speed", speed);
    visitor("applyRootMotion", applyRootMotion);
}

void Animator::AdvanceByEngine(float deltaTime) {
    if (isActiveAndEnabled()) Update(deltaTime);
}

void Animator::ReapplyPose() {
    // Tests the object and not the component's enabled flag, so a disabled animator stepped by
    // hand still gets its pose written again each frame.
    if (gameObject() && gameObject()->activeInHierarchy()) bones_.Reapply();
}

void Animator::SetAvatar(std::shared_ptr<const Avatar> avatar) {
    avatar_ = std::move(avatar);
    // The rest poses are part of the binding, so the next Evaluate must bind again to pick up the
    // new avatar.
    bones_.Invalidate();
}

void Animator::SetController(std::shared_ptr<const AnimatorOverrideController> controller) {
    controller_ = std::move(controller);
    // Old state names may not exist in the new controller. Evaluate relies on this reset: a set
    // current_ means that Accepts has seen a controller behind the override controller.
    current_.reset();
    next_.reset();
}

bool Animator::Accepts(std::string_view state, int layer) const {
    if (layer != 0 && layer != -1) return false;
    if (controller_ && controller_->controller() && controller_->controller()->HasState(state)) return true;
    Log::Warning("Animator on '" + (gameObject() ? gameObject()->name : std::string()) + "' has no state '" +
                 std::string(state) + "'");
    return false;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!Accepts(state, layer)) return;
    next_.reset();
    current_ = Playback{std::string(state), 0.0f};
    // The length depends on the state's clip, so the time is filled in after the Playback exists.
    // Without a clip the length is 0 and so is the time.
    current_->time = normalizedTime * LengthOf(*current_);
    Evaluate();
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, int layer, float normalizedTime) {
    if (!Accepts(state, layer)) return;
    // A fade interrupted by another continues from the state that was fading in.
    if (next_) current_ = std::exchange(next_, std::nullopt);
    // Measured on the state being faded out, after the exchange above: 0.25 of a 2 second clip
    // fades for 0.5 seconds. With nothing playing or no clip it is 0.
    const float duration = current_ ? normalizedDuration * LengthOf(*current_) : 0.0f;
    // Written as a negation so that a NaN duration also takes the immediate path.
    if (!(duration > 0.0f)) {
        Play(state, layer, normalizedTime);
        return;
    }
    next_ = Playback{std::string(state), 0.0f};
    next_->time = normalizedTime * LengthOf(*next_);
    // No pose is evaluated here; the fade first shows at the next Update, whose advance already
    // counts towards it.
    fadeElapsed_ = 0.0f;
    fadeDuration_ = duration;
}

void Animator::Update(float deltaTime) {
    // Negative speeds count as 0. The fade below uses the same scaled time, so a speed of 2 also
    // halves a fade's real duration.
    const float advance = deltaTime * std::max(speed, 0.0f);
    if (current_) current_->time += advance;
    if (next_) {
        next_->time += advance;
        fadeElapsed_ += advance;
        if (fadeElapsed_ >= fadeDuration_) current_ = std::exchange(next_, std::nullopt);
    }
    Evaluate();
}

const AnimationClip* Animator::ClipOf(const Playback& playback) const {
    return controller_ ? controller_->ClipOf(playback.state).get() : nullptr;
}

float Animator::LengthOf(const Playback& playback) const {
    const AnimationClip* clip = ClipOf(playback);
    return clip ? clip->length() : 0.0f;
}

float Animator::FadeWeight() const {
    // Linear share of the state fading in: 0.1 seconds into a 0.25 second fade gives 0.4, which
    // leaves 0.6 for the state fading out.
    return next_ && fadeDuration_ > 0.0f ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 0.0f;
}

std::vector<Animator::ClipWeight> Animator::GetCurrentAnimatorClipInfo(int layer) const {
    std::vector<ClipWeight> clips;
    if ((layer != 0 && layer != -1) || !controller_) return clips;
    const float fadeIn = FadeWeight();
    // States without a clip are left out, so the list can be empty, and during a fade the weights
    // may then sum to less than 1.
    if (current_)
        if (const auto& clip = controller_->ClipOf(current_->state)) clips.push_back({clip, next_ ? 1.0f - fadeIn : 1.0f});
    if (next_)
        if (const auto& clip = controller_->ClipOf(next_->state)) clips.push_back({clip, fadeIn});
    return clips;
}

Animator::StateInfo Animator::Describe(const std::optional<Playback>& playback) const {
    if (!playback) return {};
    const float length = LengthOf(*playback);
    return StateInfo{playback->state, length > 0.0f ? playback->time / length : 0.0f, length};
}

Animator::StateInfo Animator::GetCurrentAnimatorStateInfo(int) const { return Describe(current_); }
Animator::StateInfo Animator::GetNextAnimatorStateInfo(int) const { return Describe(next_); }
bool Animator::IsInTransition(int) const { return next_.has_value(); }

void Animator::Rebind() { bones_.Bind(*transform(), avatar_); }

void Animator::Evaluate() {
    if (!current_ || !controller_) return;
    // Binding waits until the first pose is needed, so the bones below the object must exist by
    // then; ones added later need a Rebind.
    if (!bones_.bound()) Rebind();
    const bool reverse = controller_->controller()->reverse();
    std::vector<ClipSample> samples;
    const float fadeIn = FadeWeight();
    auto add = [&](const Playback& playback, float weight) {
        const AnimationClip* clip = ClipOf(playback);
        // For a 2 second clip, state time 0.5 in a reversed controller samples clip time 1.5.
        if (!clip) return;
        // A reversed state at normalized t shows clip time L x (1 - t).
        samples.push_back({clip, clip->WrapTime(reverse ? clip->length() - playback.time : playback.time), weight});
    };
    add(*current_, next_ ? 1.0f - fadeIn : 1.0f);
    if (next_) add(*next_, fadeIn);
    // With no clip to show, the bones keep the pose written last.
    if (!samples.empty()) bones_.Show(samples, controller_->controller()->mirror(), applyRootMotion);
}

}  // namespace arvex::platform
