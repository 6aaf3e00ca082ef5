/*
 * Turns flags into a look: SetBool only records, and the next Update picks the target state,
 * restarts the tween if it changed and passes the blend to Show. Awake has to save the authored
 * scale before Show first multiplies by it.
 */
#include "platform/ui/WidgetAnimator.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "platform/Time.h"
#include "platform/ui/RectTransform.h"

namespace arvex::platform {
namespace {
WidgetLook Lerp(const WidgetLook& a, const WidgetLook& b, float t) {
    return {a.alpha + (b.alpha - a.alpha) * t, a.color + (b.color - a.color) * t, a.scale + (b.scale - a.scale) * t,
            a.offset + (b.offset - a.offset) * t};
}
}  // namespace

void WidgetAnimator::SetBool(std::string_view flag, bool value) {
    if (auto found = flags_.find(flag); found != flags_.end()) found->second = value;
    else flags_.emplace(std::string(flag), value);
}

bool WidgetAnimator::GetBool(std::string_view flag) const {
    auto found = flags_.find(flag);
    return found != flags_.end() && found->second;
}

std::string_view WidgetAnimator::currentState() const {
    return target_ >= 0 && target_ < static_cast<int>(states.size()) ? std::string_view(states[target_].name) : std::string_view();
}

int WidgetAnimator::TargetState() const {
    for (std::size_t i = 0; i < states.size(); ++i) {
        const auto& conditions = states[i].when;
        // all_of is true for an empty list, so a state without conditions always matches and hides
        // the states after it.
        if (std::all_of(conditions.begin(), conditions.end(), [this](const auto& c) { return GetBool(c.flag) == c.value; }))
            return static_cast<int>(i);
    }
    return -1;
}

void WidgetAnimator::Awake() { baseScale_ = transform()->localScale(); }

void WidgetAnimator::Start() {
    target_ = TargetState();
    Show(target_ >= 0 ? states[target_].look : WidgetLook{});
    // Marks the tween as finished; otherwise the first Update would blend in from the plain look
    // still in from_.
    elapsed_ = transitionDuration;
}

void WidgetAnimator::Update() {
    const int target = TargetState();
    if (target != target_) {
        target_ = target;
        // Starts from the look on screen, so a fade interrupted at alpha 0.4 goes on from 0.4
        // without a jump.
        from_ = look_;
        elapsed_ = 0;
    }
    const WidgetLook& goal = target_ >= 0 ? states[target_].look : WidgetLook{};
    elapsed_ += Time::unscaledDeltaTime();
    // 0.06 s into 0.15 s gives 0.4; a duration of 0 skips the division and jumps to the goal.
    const float t = transitionDuration > 0 ? std::min(1.0f, elapsed_ / transitionDuration) : 1.0f;
    Show(Lerp(from_, goal, t));
}

void WidgetAnimator::Show(const WidgetLook& look) {
    // Only the offset takes part in the layout; alpha, colour and scale are read when drawn.
    const bool moved = look.offset != look_.offset;
    look_ = look;
    // Scales from the saved base, not the current scale, so frames do not compound: base 2 with
    // look 1.1 stays 2.2.
    transform()->SetLocalScale({baseScale_.x * look.scale.x, baseScale_.y * look.scale.y, baseScale_.z});
    if (!moved) return;
    if (auto* rect = GetComponent<RectTransform>()) rect->LayoutSubtree();
}

}  // namespace arvex::platform
