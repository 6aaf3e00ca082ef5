/*
 * Keeps a slider's value inside its range and mirrors it in the anchors of the fill and handle
 * rectangles. Setters and pointer input all end in Store, which constrains the value, saves it,
 * redraws and then notifies when asked to. Changing a limit or the rounding stores the current
 * value again, so it fits the new rule at once.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/SceneObject.h"
#include "platform/ui/Canvas.h"

namespace arvex::platform {

float Slider::Constrained(float value) const {
    // Limits set the wrong way round still bound the value between them, and the range wins over
    // rounding when no whole number lies inside it.
    const float low = std::min(minValue_, maxValue_), high = std::max(minValue_, maxValue_);
    // Between 0.2 and 0.8, a value of 0.6 rounds to 1 and is then clamped to 0.8.
    return std::clamp(wholeNumbers_ ? std::round(value) : value, low, high);
}

float Slider::normalizedValue() const {
    const float range = maxValue_ - minValue_;
    if (!(std::abs(range) > 0)) return 0;
    // Reversed limits still work because both signs flip: from 10 to 0, the value 8 gives -2 / -10
    // = 0.2.
    return std::clamp((value_ - minValue_) / range, 0.0f, 1.0f);
}

void Slider::Store(float value, bool notify) {
    // NaN passes through a clamp and compares unequal even to itself, so once stored it would
    // count as a change every time.
    if (std::isnan(value)) return;
    const float constrained = Constrained(value);
    const bool changed = constrained != value_;
    value_ = constrained;
    // Value and widgets are up to date before the handler runs, so it can read the slider or set
    // it again.
    ShowValue();
    if (changed && notify && onValueChanged) onValueChanged(value_);
}

void Slider::SetValue(float value) { Store(value, true); }
void Slider::SetValueWithoutNotify(float value) { Store(value, false); }

void Slider::SetMinValue(float value) {
    if (std::isnan(value)) return;
    minValue_ = value;
    Store(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (std::isnan(value)) return;
    maxValue_ = value;
    Store(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Store(value_, true);
}

void Slider::SetWholeNumbersWithoutNotify(bool whole) {
    wholeNumbers_ = whole;
    Store(value_, false);
}

void Slider::SetRangeWithoutNotify(float minValue, float maxValue) {
    // Both limits are checked before either is written, so a bad one leaves the old range whole.
    if (std::isnan(minValue) || std::isnan(maxValue)) return;
    minValue_ = minValue;
    maxValue_ = maxValue;
    Store(value_, false);
}

void Slider::SetFromPointer(glm::vec2 screenPoint) {
    auto* rect = GetComponent<RectTransform>();
    const Canvas* canvas = Canvas::Of(*gameObject());
    if (!rect || !canvas) return;
    const UiRect area = rect->worldRect();
    if (!(area.width > 0)) return;
    const float x = canvas->ScreenToCanvas(screenPoint).x;
    const float t = std::clamp((x - area.x) / area.width, 0.0f, 1.0f);
    // With the area starting at 100 and 200 wide, x = 150 gives t = 0.25, which is 2.5 on a range
    // of 0 to 10, or 3 in whole numbers.
    SetValue(minValue_ + (maxValue_ - minValue_) * t);
}

void Slider::ShowValue() {
    const float t = normalizedValue();
    if (fillRect) {
        fillRect->SetAnchorMin({0, fillRect->anchorMin().y});
        fillRect->SetAnchorMax({t, fillRect->anchorMax().y});
    }
    if (handleRect) {
        handleRect->SetAnchorMin({t, handleRect->anchorMin().y});
        handleRect->SetAnchorMax({t, handleRect->anchorMax().y});
    }
}

void Slider::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v("minValue", minValue_);
    v("maxValue", maxValue_);
    v("wholeNumbers", wholeNumbers_);
    v("value", value_);
    v("fillRect", fillRect);
    v("handleRect", handleRect);
    v("onValueChanged", onValueChangedEvent_);
}

void Slider::Awake() {
    Selectable::Awake();
    // Authored values are shown as they are, never announced.
    SetValueWithoutNotify(value_);
    if (auto call = BindWidgetEvent(*this, "onValueChanged", onValueChangedEvent_, OperationTarget::Parameter::Float))
        onValueChanged = BoundCall<void(float)>([call](float value) { call(OperationArgument(value)); });
}

}  // namespace arvex::platform
