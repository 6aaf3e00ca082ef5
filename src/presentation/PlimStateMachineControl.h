#pragma once
// The state-machine animation player of a character model. It plays its clip records on the
// model's animator without a state graph of its own: each switch builds a fresh override of
// one of four two-state controllers ("State1" shows the clip that was playing, "State2" the new
// one) and plays or cross-fades to "State2". The controller is picked by the mirror flag and by
// the sign of the new record's original speed, so the animator itself always runs forwards.
// Ends, loops and positions come from the player's own count of seconds played per simulation
// step, never from the animator.
#include <memory>
#include <string>
#include <vector>

#include "platform/BoundAction.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/Animator.h"
#include "presentation/AnimationPlayer.h"

namespace arvex {

using AnimationDataHandler = platform::BoundCall<void(AnimationData&)>;

// A static event of the player: handlers are called in subscription order.
class AnimationDataEvent {
public:
    void Add(AnimationDataHandler handler) { handlers_.push_back(std::move(handler)); }
    void Remove(const AnimationDataHandler& handler);
    void Raise(AnimationData& data) const;
    void Clear() { handlers_.clear(); }

private:
    std::vector<AnimationDataHandler> handlers_;
};

class PlimStateMachineControl : public platform::Component {
public:
    using Key = AnimationKey<AnimationData>;

    std::shared_ptr<AnimationData> defaultAnimation = std::make_shared<AnimationData>();
    std::vector<std::shared_ptr<AnimationData>> animations;  // registration order; replaced, never changed in place
    bool debugMode = false;
    bool alwaysPlay = false;
    bool overrideRootMotion = false;
    bool overrideAnimatorUpdate = false;
    float defaultTransitionDuration = 0.15f;
    platform::WrapMode defaultWrapMode = platform::WrapMode::Loop;
    // Weak: a stance rebuild removes the animator, and this player must then do nothing.
    platform::Ref<platform::Animator> animator;
    std::shared_ptr<const platform::AnimatorController> normalController, mirrorController, reverseController,
        mirrorReverseController;
    std::shared_ptr<AnimationData> currentAnimationData;
    bool currentMirror = false;

    static AnimationDataEvent OnAnimationBegin;  // after every switch, with the new current record
    static AnimationDataEvent OnAnimationEnd;    // once, when a non-looping clip reaches its end
    static AnimationDataEvent OnAnimationLoop;   // each time a Loop or PingPong clip reaches its end

    // Switching. A name or clip form starts at once (blend 0) unless given a blend; a record form
    // blends by the record's transitionDuration. Forms without a mirror flag keep currentMirror.
    void Play(const Key& key);
    void Play(const Key& key, bool mirror);
    void Play(const Key& key, float blendingTime, float normalizedTime, bool mirror);
    void CrossFade(const Key& key, float blendingTime);
    void CrossFade(const Key& key, float blendingTime, float normalizedTime, bool mirror);
    // Blends back to the default record.
    void Stop();
    // Re-plays the current record from its position with another mirror flag; nothing when the
    // flag is already in force (unless forced) or no record is current. Blend 0: the default one.
    void SetMirror(bool mirror, float blendingTime = 0.0f, bool force = false);

    // Speed. The animator runs at the magnitude; the record keeps the sign.
    void SetSpeed(float speed);
    void SetSpeed(const Key& key, float speed);
    void SetNormalizedSpeed(const Key& key, float factor);
    float GetSpeed() const;
    float GetSpeed(const Key& key) const;            // 0 for a name never registered
    float GetNormalizedSpeed(const Key& key) const;  // 0 for a name never registered
    void RestoreSpeed();
    void Play();    // resumes at the current record's speed
    void Rewind();  // the same: only the speed's magnitude reaches the animator
    void Pause();

    // Registry.
    void AddClip(const platform::AnimationClip* clip, const std::string& name, float speed, platform::WrapMode wrapMode);
    void AddClip(const platform::AnimationClip* clip, const std::string& name);
    void RemoveClip(const Key& key);
    void SetDefaultClip(const platform::AnimationClip* clip, const std::string& name, float speed,
                        platform::WrapMode wrapMode, bool mirror);
    std::shared_ptr<AnimationData> GetAnimationData(const Key& key) const;
    void SetWrapMode(const Key& key, platform::WrapMode mode);
    void SetWrapMode(platform::WrapMode mode) { defaultWrapMode = mode; }

    // Queries.
    bool IsPlaying(const Key& key) const;  // the current record, ended or not
    // The current record unless it is a Once clip that has ended; another record while the
    // animator shows its clip on layer 0 with at least that blend weight.
    bool IsPlaying(const Key& key, float weight) const;
    std::shared_ptr<AnimationData> GetCurrentAnimationData() const { return currentAnimationData; }
    std::string GetCurrentClipName() const;
    float GetCurrentClipTime() const;
    float GetCurrentClipLength() const;
    int GetCurrentClipPlayCount() const;
    bool GetMirror() const { return currentMirror; }
    float GetCurrentClipPosition() const;
    void SetCurrentClipPosition(float normalizedTime, bool pause = false);

    // One simulation step: advances the count of seconds played, and the animator too when the
    // fighting layer drives it (overrideAnimatorUpdate).
    void DoFixedUpdate();

protected:
    void Awake() override;
    void Start() override;
    // The debug panel, while debugMode is set.
    void OnGUI() override;

private:
    void TransitionToAnimation(const std::shared_ptr<AnimationData>& record, float blendingTime, float normalizedTime,
                               bool mirror);
    const std::shared_ptr<const platform::AnimatorController>& ControllerFor(bool mirror, float originalSpeed) const;
    void SetAnimatorSpeed(float speed);
};

}  // namespace arvex
