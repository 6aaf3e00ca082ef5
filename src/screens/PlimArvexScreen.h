#pragma once
// The base of every screen and of the battle HUD. The manager makes a screen from its template under
// the UI canvas, shows it, steps it once a simulation step (once a rendered frame while paused) and
// hides it just before destroying it. Template widgets call the public operations a screen class
// registers by name.
#include <cstdint>

#include "platform/Component.h"
#include "platform/ui/OperationTarget.h"

namespace arvex {

class PlimArvexController;

class PlimArvexScreen : public platform::Component, public platform::OperationTarget {
public:
    bool canvasPreview = true;  // authoring state, never read

    PlimArvexScreen() { RegisterOperation("SelectOption", &PlimArvexScreen::SelectOption); }

    // Overrides call it first: it notes the frame the screen opened in.
    virtual void OnShow();
    virtual void SelectOption(int /*option*/, int /*player*/) {}
    virtual void DoFixedUpdate() {}
    virtual void OnHide() {}
    virtual bool IsVisible() const;

    // Whether the seat's current samples were read after the frame this screen opened in. Until
    // then a press (or a release) belongs to whatever was on screen before, even when its edge is
    // committed only now: the press that confirmed the last screen, a battle's last blows.
    bool TakesInputFrom(const PlimArvexController& seat) const;

    void VisitFields(platform::FieldVisitor& v) override;

private:
    std::int64_t shownFrame_ = -1;
};

}  // namespace arvex
