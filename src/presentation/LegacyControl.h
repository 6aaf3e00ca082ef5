#pragma once
// The legacy clip player of a character model. It keeps one record per registered clip on the
// model's legacy clip component, in which every clip is a named state with its own time, speed and
// wrap mode, and a global speed. When the fighting layer drives the animation
// (overrideAnimatorUpdate) the component's states stand still and each simulation step moves the
// current clip on by the step times the global speed. No mirror, no default record, no events:
// blending is a parameter of Play.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/LegacyAnimation.h"
#include "presentation/AnimationPlayer.h"

namespace arvex {

// One registered clip of the legacy player.
struct PlimLegacyAnimationData {
    std::shared_ptr<platform::AnimationClip> clip;  // the player's own copy, named like the record
    std::string clipName;                           // also the name of its animation state
    float speed = 1.0f;
    platform::WrapMode wrapMode = platform::WrapMode::Default;
    float length = 0.0f;
    float originalSpeed = 1.0f;
    float normalizedSpeed = 1.0f;
    // Weak: a stance rebuild takes the component, and its states, away.
    std::weak_ptr<platform::AnimationState> animState;
};

class LegacyControl : public platform::Component {
public:
    using Key = AnimationKey<PlimLegacyAnimationData>;

    std::vector<std::shared_ptr<PlimLegacyAnimationData>> animations;  // registration order; replaced, never changed in place
    bool debugMode = false;
    bool overrideAnimatorUpdate = false;
    platform::Ref<platform::LegacyAnimation> animationComponent;
    std::shared_ptr<PlimLegacyAnimationData> currentAnimationData;
    float globalSpeed = 1.0f;

    // Registry. A taken name is warned about; the new record is added all the same and lookups
    // keep finding the earlier one.
    void AddClip(const std::shared_ptr<platform::AnimationClip>& clip, const std::string& name, float speed,
                 platform::WrapMode wrapMode);
    void AddClip(const std::shared_ptr<platform::AnimationClip>& clip, const std::string& name);
    void RemoveClip(const Key& key);
    std::shared_ptr<PlimLegacyAnimationData> GetAnimationData(const Key& key) const;

    // Makes the record current at the normalized time, at once (blend 0) or cross-faded over
    // blendingTime seconds, and shows its pose in the same step.
    void Play(const Key& key, float blendingTime, float normalizedTime);

    // Speed. In the hand-stepped mode only the global speed counts.
    void SetSpeed(float speed);
    void SetSpeed(const Key& key, float speed);
    void SetNormalizedSpeed(const Key& key, float factor);
    float GetSpeed() const { return globalSpeed; }
    float GetSpeed(const Key& key) const;            // 0 for a name never registered
    float GetNormalizedSpeed(const Key& key) const;  // 0 for a name never registered
    void RestoreSpeed();
    void Pause() { globalSpeed = 0.0f; }

    // A record: whether it is the current one. A name: the current ClampForever record counts even
    // after its end; otherwise the component says whether the state of that name plays.
    bool IsPlaying(const Key& key) const;
    float GetCurrentClipPosition() const;
    void SetCurrentClipPosition(float normalizedTime, bool pause = false);
    void Stop();
    void Stop(const std::string& name);

    // One simulation step: the current clip moves on by hand when the fighting layer drives it.
    void DoFixedUpdate();

protected:
    void Awake() override;
    void Start() override;
    // The debug panel, while debugMode is set.
    void OnGUI() override;

private:
    std::shared_ptr<platform::AnimationState> CurrentState() const;
};

}  // namespace arvex
