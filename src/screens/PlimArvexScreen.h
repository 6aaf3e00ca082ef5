#pragma once
// The base of every screen and of the battle HUD. The manager makes a screen from its template under
// the UI canvas, shows it, steps it once a simulation step (once a rendered frame while paused) and
// hides it just before destroying it. Template widgets call the public operations a screen class
// registers by name.
#include "platform/Component.h"
#include "platform/ui/OperationTarget.h"

namespace arvex {

class PlimArvexScreen : public platform::Component, public platform::OperationTarget {
public:
    bool canvasPreview = true;  // authoring state, never read

    PlimArvexScreen() { RegisterOperation("SelectOption", &PlimArvexScreen::SelectOption); }

    virtual void OnShow() {}
    virtual void SelectOption(int /*option*/, int /*player*/) {}
    virtual void DoFixedUpdate() {}
    virtual void OnHide() {}
    virtual bool IsVisible() const;

    void VisitFields(platform::FieldVisitor& v) override;
};

}  // namespace arvex
