#pragma once
// The state-machine animator: plays the states of an (override) controller on layer 0 over the
// bones below its object. States are played or cross-faded by name; a cross-fade's duration
// counts in lengths of the state faded out, its weights are linear and both states advance while
// it lasts. Mirroring and reversal belong to the controller, so switching controllers snaps.
//
// Unless disabled, the engine advances it by each frame's deltaTime; a disabled animator is
// stepped by hand with Update(dt). Either way every frame re-applies its last evaluated pose
// after the animation phase, so late additive bends (head look) never pile up.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/Avatar.h"
#include "platform/animation/BoneBinding.h"

namespace arvex::platform {

class Animator : public Component {
public:
    float speed = 1.0f;            // >= 0: the players pass magnitudes
    bool applyRootMotion = false;  // a clip's channel on the animated object itself moves it

    // The rest pose for bones no clip animates; without one, that of the model file the object
    // (or a parent) was built from, else the bones' poses when first evaluated.
    void SetAvatar(std::shared_ptr<const Avatar> avatar);
    const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }

    // Assigning resets the machine: no state plays until the next Play or CrossFade.
    void SetController(std::shared_ptr<const AnimatorOverrideController> controller);
    const std::shared_ptr<const AnimatorOverrideController>& controller() const { return controller_; }

    // At once, at a normalized time of the state; evaluates the pose. Only layer 0 exists.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0.0f);
    // To `state` over `normalizedDuration` lengths of the current state (at once when nothing
    // plays or the duration is 0), `state` starting at `normalizedTime`.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = 0, float normalizedTime = 0.0f);
    // Advances by dt x speed and evaluates; Update(0) only evaluates. Hiding the component's
    // per-frame Update is meant: that one is the world's private hook, which nothing else calls.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif
    void Update(float deltaTime);
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

    struct ClipWeight {
        std::shared_ptr<AnimationClip> clip;
        float weight = 0.0f;
    };
    // Layer 0's clips with their blend weights: the current state's, and while fading the next one's.
    std::vector<ClipWeight> GetCurrentAnimatorClipInfo(int layer = 0) const;

    struct StateInfo {
        std::string name;           // empty when nothing plays
        float normalizedTime = 0.0f;  // state time / clip length, not wrapped
        float length = 0.0f;
    };
    // The state faded out while fading, else the only one.
    StateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    // The state faded in; empty outside a fade.
    StateInfo GetNextAnimatorStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;

    // The pose of the last evaluation (empty before the first).
    const SkeletonPose& lastPose() const { return bones_.pose(); }
    const Skeleton& skeleton() const { return bones_.skeleton(); }
    // Takes the bones below the object again (done on the first evaluation).
    void Rebind();

    void VisitFields(FieldVisitor& visitor) override;

protected:
    void Awake() override;

private:
    struct Playback {
        std::string state;
        float time = 0.0f;  // state seconds
    };

    void AdvanceByEngine(float deltaTime);
    void ReapplyPose();
    void Evaluate();
    StateInfo Describe(const std::optional<Playback>& playback) const;
    const AnimationClip* ClipOf(const Playback& playback) const;
    float LengthOf(const Playback& playback) const;
    float FadeWeight() const;
    bool Accepts(std::string_view state, int layer) const;

    std::shared_ptr<const AnimatorOverrideController> controller_;
    std::shared_ptr<const Avatar> avatar_;
    std::optional<Playback> current_;
    std::optional<Playback> next_;
    float fadeElapsed_ = 0.0f;
    float fadeDuration_ = 0.0f;
    BoneBinding bones_;
};

}  // namespace arvex::platform
