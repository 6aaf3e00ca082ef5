#pragma once
// Animator controllers: a layer 0 of named states whose motions are placeholder clips, plus how
// the layer shows them (mirrored, reversed). The four the game loads, "controller1" to
// "controller4", are built in code: each has the states "State1" and "State2" with placeholders
// of the same names. An override controller puts real clips in place of the placeholders.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace arvex::platform {

class AnimatorController {
public:
    // "controller1" normal, "controller2" mirrored, "controller3" reversed, "controller4" both;
    // null for any other name.
    static std::shared_ptr<const AnimatorController> Load(std::string_view name);

    AnimatorController(std::string name, std::vector<std::string> states, bool mirror, bool reverse);

    const std::string& name() const { return name_; }
    const std::vector<std::string>& states() const { return states_; }
    bool HasState(std::string_view state) const;
    // The placeholder clip name a state shows (each state's motion is named after the state).
    const std::string& MotionOf(std::string_view state) const;
    bool mirror() const { return mirror_; }
    bool reverse() const { return reverse_; }

private:
    std::string name_;
    std::vector<std::string> states_;
    bool mirror_;
    bool reverse_;
};

class AnimatorOverrideController {
public:
    explicit AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller);

    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
    // The real clip shown in place of a placeholder; null when none is set.
    void Set(const std::string& placeholder, std::shared_ptr<AnimationClip> clip);
    const std::shared_ptr<AnimationClip>& Get(std::string_view placeholder) const;
    // The clip a state of the controller shows.
    const std::shared_ptr<AnimationClip>& ClipOf(std::string_view state) const;

private:
    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, std::shared_ptr<AnimationClip>, std::less<>> clips_;
};

}  // namespace arvex::platform
