#pragma once
// A value between `minValue` and `maxValue`, rounded when `wholeNumbers`. `onValueChanged` runs
// only on a real change (a screen writing the value back from its handler then ends the loop);
// the silent setters let a screen set limits and value without any event.
#include "platform/BoundAction.h"
#include "platform/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace arvex::platform {

class Slider : public Selectable {
public:
    BoundCall<void(float)> onValueChanged;
    Ref<RectTransform> fillRect;    // stretched from the left to the value
    Ref<RectTransform> handleRect;  // placed at the value

    float value() const { return value_; }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // 0 to 1 across the range; 0 when the range is empty.
    float normalizedValue() const;

    // Clamped (and rounded); an event when the stored value changes. A value that is not a number
    // is ignored.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The limits keep the value inside them, with an event when that moves it.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool whole);
    void SetRangeWithoutNotify(float minValue, float maxValue);
    void SetWholeNumbersWithoutNotify(bool whole);

    void OnPointerDown(glm::vec2 screenPoint) override { SetFromPointer(screenPoint); }
    void OnPointerDrag(glm::vec2 screenPoint) override { SetFromPointer(screenPoint); }
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    float Constrained(float value) const;
    void Store(float value, bool notify);
    void SetFromPointer(glm::vec2 screenPoint);
    void ShowValue();

    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers_ = false;
    float value_ = 0;
    WidgetEvent onValueChangedEvent_;
};

}  // namespace arvex::platform
