/*
 * Maps state names to clips in two steps: an AnimatorController turns a state into a placeholder
 * name, and an AnimatorOverrideController looks up the real clip set for that placeholder. Load
 * hands out shared, immutable controllers that differ only in name and in their mirror and reverse
 * flags. Clips are set on the override controller, so the shared ones never change.
 */
#include "platform/animation/AnimatorController.h"

#include <algorithm>

namespace arvex::platform {
namespace {
// MotionOf, Get and ClipOf return references, so a failed lookup needs an object that outlives the
// call.
const std::string kNoName;
const std::shared_ptr<AnimationClip> kNoClip;
}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view name) {
    struct Variant {
        std::string_view name;
        bool mirror;
        bool reverse;
    };
    static constexpr Variant kVariants[] = {
        {"controller1", false, false}, {"controller2", true, false}, {"controller3", false, true}, {"controller4", true, true}};
    // Controllers are immutable, so every animator shares the same four.
    static const std::vector<std::shared_ptr<const AnimatorController>> controllers = [] {
        // Built once, on the first Load; later calls return the same objects, so equal names give
        // equal pointers.
        std::vector<std::shared_ptr<const AnimatorController>> built;
        for (const Variant& v : kVariants)
            built.push_back(std::make_shared<AnimatorController>(std::string(v.name), std::vector<std::string>{"State1", "State2"},
                                                                 v.mirror, v.reverse));
        return built;
    }();
    for (const auto& controller : controllers)
        if (controller->name() == name) return controller;
    return nullptr;
}

AnimatorController::AnimatorController(std::string name, std::vector<std::string> states, bool mirror, bool reverse)
    : name_(std::move(name)), states_(std::move(states)), mirror_(mirror), reverse_(reverse) {}

bool AnimatorController::HasState(std::string_view state) const {
    return std::find(states_.begin(), states_.end(), state) != states_.end();
}

// The reference points into states_, so it is valid only as long as the controller lives.
const std::string& AnimatorController::MotionOf(std::string_view state) const {
    for (const std::string& name : states_)
        if (name == state) return name;
    return kNoName;
}

AnimatorOverrideController::AnimatorOverrideController(std::shared_ptr<const AnimatorController> controller)
    : controller_(std::move(controller)) {}

void AnimatorOverrideController::Set(const std::string& placeholder, std::shared_ptr<AnimationClip> clip) {
    // Setting a placeholder again replaces its clip. A null clip is stored as an entry, and Get
    // then returns null just as for a placeholder never set.
    clips_[placeholder] = std::move(clip);
}

const std::shared_ptr<AnimationClip>& AnimatorOverrideController::Get(std::string_view placeholder) const {
    auto found = clips_.find(placeholder);
    return found == clips_.end() ? kNoClip : found->second;
}

const std::shared_ptr<AnimationClip>& AnimatorOverrideController::ClipOf(std::string_view state) const {
    // For "State2", MotionOf gives the placeholder "State2", and Get finds the clip set under that
    // name.
    return controller_ ? Get(controller_->MotionOf(state)) : kNoClip;
}

}  // namespace arvex::platform
