#pragma once
// Animates a widget from bool flags ("IsSelected", "IsHidden"). Its states are authored: each names
// the flag values it needs and the look it tweens to (alpha and colour over the subtree, scale,
// and an offset from the laid-out position). The first state whose flags all hold is the target;
// when none holds the widget returns to its plain look. Tweens run on real time, so menus animate
// while the game is paused; the first look is taken at once, so a widget hidden from the start
// never flashes. Disabled, it stops where it is: flags are kept and the look holds.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/FieldVisitor.h"

namespace arvex::platform {

struct WidgetLook {
    float alpha = 1;
    Color color = Color::White();
    glm::vec2 scale{1, 1};
    glm::vec2 offset{0, 0};
};

struct WidgetAnimatorCondition {
    std::string flag;
    bool value = true;
    void VisitFields(FieldVisitor& v) {
        v("flag", flag);
        v("value", value);
    }
};

struct WidgetAnimatorState {
    std::string name;
    std::vector<WidgetAnimatorCondition> when;
    WidgetLook look;
    void VisitFields(FieldVisitor& v) {
        v("name", name);
        v("when", when);
        v("alpha", look.alpha);
        v("color", look.color);
        v("scale", look.scale);
        v("offset", look.offset);
    }
};

class WidgetAnimator : public Component {
public:
    std::vector<WidgetAnimatorState> states;
    float transitionDuration = 0.15f;  // seconds of real time

    void SetBool(std::string_view flag, bool value);
    bool GetBool(std::string_view flag) const;  // false when never set

    // The state being shown or tweened to; empty for the plain look.
    std::string_view currentState() const;
    // The look now, part way through a tween.
    float alpha() const { return look_.alpha; }
    const Color& color() const { return look_.color; }
    glm::vec2 scale() const { return look_.scale; }
    glm::vec2 offset() const { return look_.offset; }

    void VisitFields(FieldVisitor& v) override {
        v("states", states);
        v("transitionDuration", transitionDuration);
    }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    int TargetState() const;
    void Show(const WidgetLook& look);

    std::map<std::string, bool, std::less<>> flags_;
    int target_ = -1;
    WidgetLook from_, look_;
    float elapsed_ = 0;
    glm::vec3 baseScale_{1, 1, 1};
};

}  // namespace arvex::platform
