#pragma once
// An on/off switch. `onValueChanged` runs only when the state really changes; the silent setter
// lets a screen show a stored setting without writing it back.
#include "platform/BoundAction.h"
#include "platform/Ref.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/WidgetEvent.h"

namespace arvex::platform {

class Toggle : public Selectable {
public:
    BoundCall<void(bool)> onValueChanged;
    Ref<Graphic> graphic;  // the check mark: shown while on

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void OnPointerClick() override { SetIsOn(!isOn_); }
    void VisitFields(FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void ShowState();

    bool isOn_ = true;
    WidgetEvent onValueChangedEvent_;
};

}  // namespace arvex::platform
