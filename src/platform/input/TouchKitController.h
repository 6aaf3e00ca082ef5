#pragma once
// The touch controls drawn over a battle: a floating stick and round buttons and rectangular
// zones, each answering under the input name it is authored with. Placed by a template (the
// configuration's touch-kit template) and registered as "TouchKitController", so the game finds it
// by class name. Positions are fractions of the screen from the bottom-left corner, y up; radii
// are fractions of the screen height, so a circle stays round on any screen.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "platform/Component.h"
#include "platform/FieldVisitor.h"
#include "platform/input/NamedInputReader.h"

namespace arvex::platform {

struct TouchStick {
    std::string horizontalAxis;
    std::string verticalAxis;
    glm::vec4 zone{0, 0, 0.5f, 0.6f};  // x, y, width, height: a touch beginning here takes the stick
    float radius = 0.12f;              // full deflection this far from where the touch began

    void VisitFields(FieldVisitor& v) {
        v("horizontalAxis", horizontalAxis);
        v("verticalAxis", verticalAxis);
        v("zone", zone);
        v("radius", radius);
    }
};

struct TouchButton {
    std::string name;
    std::string label;
    glm::vec2 center{0.8f, 0.2f};
    float radius = 0.07f;

    void VisitFields(FieldVisitor& v) {
        v("name", name);
        v("label", label);
        v("center", center);
        v("radius", radius);
    }
};

struct TouchZone {
    std::string name;
    std::string label;
    glm::vec4 rect{0, 0, 0, 0};  // x, y, width, height

    void VisitFields(FieldVisitor& v) {
        v("name", name);
        v("label", label);
        v("rect", rect);
    }
};

class TouchKitController : public Component, public NamedInputReader {
public:
    TouchStick stick;
    std::vector<TouchButton> buttons;
    std::vector<TouchZone> zones;

    // The stick's deflection on its axis ([-1, 1], y up); names the kit does not have read 0, as a
    // kit laid out without some input simply never gives it.
    float GetAxis(const std::string& name) override;
    // -1, 0 or 1: the direction of the deflection.
    float GetAxisRaw(const std::string& name) override;
    // A live touch lies on a button or zone of that name (or did, and no step has read it yet).
    bool GetButton(const std::string& name) override;

    void VisitFields(FieldVisitor& v) override;

protected:
    void Update() override;
    void OnGUI() override;

private:
    // Reads the touches once a frame, whichever comes first: a query or the kit's own Update.
    void Refresh();
    static std::string DeviceName(const std::string& name);
    void NoteHeld() const;

    std::int64_t refreshedFrame_ = -1;
    int stickTouch_ = -1;  // the id of the touch holding the stick, -1 when free
    glm::vec2 stickOrigin_{0, 0};  // pixels
    glm::vec2 stickValue_{0, 0};
    std::vector<std::string> held_;
};

void RegisterInputTypes();

}  // namespace arvex::platform
