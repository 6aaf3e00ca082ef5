#pragma once
// The legacy clip component: every clip it is given is a named state with its own time, speed,
// weight and wrap mode. Playing states advance by frame time x speed (a player that steps clips
// by hand gives them speed 0 and writes their time), cross-fades run on frame time even at
// speed 0, and the enabled states' weighted pose is shown after each change. A clip's channel on
// its file's root node moves the object itself (a camera move on its parent object).
//
// Ends, at each change of time: Once (and Default) past either end stops the state on its last
// pose, ClampForever holds that pose and keeps playing, Loop and PingPong go on.
//
// Every AddClip adds a state, even under a name already taken; a name then stands for the newest
// state that carries it, and a caller that holds a state plays exactly that one.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/BoneBinding.h"

namespace arvex::platform {

class AnimationState {
public:
    std::string name;
    std::shared_ptr<AnimationClip> clip;
    float time = 0.0f;     // seconds, unbounded
    float speed = 1.0f;    // may be negative
    float weight = 0.0f;
    WrapMode wrapMode = WrapMode::Default;  // Default: the component's
    bool enabled = false;  // playing

    float length() const { return clip ? clip->length() : 0.0f; }
    float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
    void SetNormalizedTime(float t) { time = t * length(); }

private:
    friend class LegacyAnimation;
    float fadeTarget_ = 0.0f;
    float fadeSpeed_ = 0.0f;  // weight per second; 0 when not fading
};

class LegacyAnimation : public Component {
public:
    std::shared_ptr<AnimationClip> clip;   // the default clip, played by Play()
    WrapMode wrapMode = WrapMode::Default;  // for states of mode Default; Default itself plays once

    // A new state under the name showing the clip, returned.
    std::shared_ptr<AnimationState> AddClip(std::shared_ptr<AnimationClip> stateClip, const std::string& name);
    // The newest state of that name; null when there is none.
    std::shared_ptr<AnimationState> GetState(std::string_view name) const;
    const std::vector<std::shared_ptr<AnimationState>>& states() const { return states_; }

    // Plays the state at once at full weight and stops the others; false when there is none.
    bool Play(std::string_view name);
    bool Play(const std::shared_ptr<AnimationState>& state);
    bool Play();  // the default clip
    // Fades the state in and every other playing state out over `seconds`.
    void CrossFade(std::string_view name, float seconds = 0.3f);
    void CrossFade(const std::shared_ptr<AnimationState>& state, float seconds);
    // Stopped states rest at time 0 with no weight.
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;

    // Shows the playing states' pose at once, then stops those that have ended.
    void Sample();
    // One frame: times, fades, the pose, then the ends.
    void Advance(float deltaTime);

protected:
    void Awake() override;

private:
    void AdvanceByEngine(float deltaTime);
    void ReapplyPose();
    WrapMode ModeOf(const AnimationState& state) const;
    bool Owns(const std::shared_ptr<AnimationState>& state) const;
    static void Rest(AnimationState& state);

    std::vector<std::shared_ptr<AnimationState>> states_;
    BoneBinding bones_;
};

}  // namespace arvex::platform
