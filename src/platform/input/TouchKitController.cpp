/*
 * Turns the frame's touches into a stick deflection and a list of held names, answers the game's
 * queries from them and draws the controls. The queries, Update and OnGUI start with Refresh,
 * which works once a frame, so they share one reading whichever comes first. Axes are answered
 * from the stored deflection, while buttons and zones are written to the input devices and read
 * back from there. Layout and touches are compared in pixels from the bottom-left, and only
 * drawing flips them.
 */
#include "platform/input/TouchKitController.h"

#include <algorithm>
#include <cmath>

#include "platform/Gui.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/TypeRegistry.h"
#include "platform/input/Input.h"

namespace arvex::platform {
namespace {

glm::vec2 ScreenSize() {
    // At least one pixel each way, so the layout still scales by a positive size when the screen
    // reports none.
    return {static_cast<float>(std::max(1, Screen::width())), static_cast<float>(std::max(1, Screen::height()))};
}

// A fractional rectangle (x, y, width, height from the bottom-left) in pixels.
glm::vec4 ToPixels(const glm::vec4& rect, glm::vec2 screen) {
    return {rect.x * screen.x, rect.y * screen.y, rect.z * screen.x, rect.w * screen.y};
}

bool Inside(const glm::vec4& pixels, glm::vec2 point) {
    return point.x >= pixels.x && point.x <= pixels.x + pixels.z && point.y >= pixels.y && point.y <= pixels.y + pixels.w;
}

// Label text: a fortieth of the screen height (18 pixels at 720), never below 12.
constexpr float kLabelHeight = 0.025f;
constexpr int kMinLabelPixels = 12;

bool Live(const Touch& touch) { return touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled; }

float Direction(float value) { return value > 0 ? 1.0f : value < 0 ? -1.0f : 0.0f; }

// The GUI draws from the top-left, y down.
GuiRect GuiRectOf(glm::vec2 bottomLeft, glm::vec2 size, glm::vec2 screen) {
    // On a screen 720 high, a box 100 high whose bottom edge is at 50 gets the top edge 720 - 50 -
    // 100 = 570.
    return GuiRect{bottomLeft.x, screen.y - bottomLeft.y - size.y, size.x, size.y};
}

// A control's box with its label centred in it, wrapped to its width, at a size read at a glance
// over a fight on any screen.
void DrawControl(const GuiRect& rect, const std::string& label, glm::vec2 screen) {
    Gui::Box(rect, "");
    GuiStyle style;
    style.fontSize = std::max(kMinLabelPixels, static_cast<int>(std::lround(kLabelHeight * screen.y)));
    style.alignment = TextAnchor::MiddleCenter;
    Gui::Label(rect, label, style);
}

}  // namespace

void TouchKitController::VisitFields(FieldVisitor& v) {
    v("stick", stick);
    v("buttons", buttons);
    v("zones", zones);
}

void TouchKitController::Refresh() {
    // The mark starts at -1, so frame 0 is refreshed too.
    if (refreshedFrame_ == Time::frameCount()) return;
    refreshedFrame_ = Time::frameCount();
    held_.clear();
    stickValue_ = {0, 0};
    if (!isActiveAndEnabled()) {
        // Hidden controls hold nothing, and a finger still down when they come back starts anew.
        stickTouch_ = -1;
        // held_ is empty at this point, so this writes a release for each named control; otherwise
        // one held when the kit was hidden would stay down on the devices.
        NoteHeld();
        return;
    }
    const glm::vec2 screen = ScreenSize();
    // Kept to a pixel or more because the deflection is divided by it.
    const float stickRadius = std::max(1.0f, stick.radius * screen.y);
    bool stickSeen = false;
    for (const Touch& touch : Input::touches()) {
        if (touch.id == stickTouch_) {
            stickSeen = Live(touch);
            if (!stickSeen) continue;
            // With the default radius on a screen 720 high, full deflection is 0.12 * 720 = 86.4
            // pixels: a finger 43.2 to the right reads 0.5. One twice the radius away reads 2 and
            // is scaled back to length 1, which keeps its direction.
            glm::vec2 deflection = (touch.position - stickOrigin_) / stickRadius;
            if (const float length = glm::length(deflection); length > 1) deflection /= length;
            stickValue_ = deflection;
            continue;
        }
        if (!Live(touch)) continue;
        // Only a touch that begins in the zone takes a free stick; one that slides in does not. It
        // is then kept from the buttons and zones below, and the deflection stays 0 for this first
        // frame.
        if (touch.phase == TouchPhase::Began && stickTouch_ < 0 && Inside(ToPixels(stick.zone, screen), touch.position)) {
            stickTouch_ = touch.id;
            stickOrigin_ = touch.position;
            stickSeen = true;
            continue;
        }
        // Tested by position in each live frame, so a finger may slide from one control to the
        // next, and where controls overlap it holds them all.
        for (const TouchButton& button : buttons)
            if (glm::length(touch.position - button.center * screen) <= button.radius * screen.y) held_.push_back(button.name);
        for (const TouchZone& zone : zones)
            if (Inside(ToPixels(zone.rect, screen), touch.position)) held_.push_back(zone.name);
    }
    // Covers both a stick touch that ended and one no longer in the list, so the stick cannot stay
    // taken by a finger that is gone.
    if (!stickSeen) stickTouch_ = -1;
    NoteHeld();
}

// Through the devices, so a tap shorter than a step keeps its press and release as keys do.
std::string TouchKitController::DeviceName(const std::string& name) { return "TouchKit:" + name; }

// Writes releases as well as presses, since the devices keep a name held until told otherwise. The
// lookup is by name, so two controls sharing one are held when either is touched.
void TouchKitController::NoteHeld() const {
    const auto note = [this](const std::string& name) {
        if (!name.empty()) Input::devices().SetHeld(DeviceName(name), std::find(held_.begin(), held_.end(), name) != held_.end());
    };
    for (const TouchButton& button : buttons) note(button.name);
    for (const TouchZone& zone : zones) note(zone.name);
}

float TouchKitController::GetAxis(const std::string& name) {
    Refresh();
    // An axis left without a name is an empty string, and the check keeps an empty query from
    // matching it.
    if (!name.empty() && name == stick.horizontalAxis) return stickValue_.x;
    if (!name.empty() && name == stick.verticalAxis) return stickValue_.y;
    return 0;
}

float TouchKitController::GetAxisRaw(const std::string& name) { return Direction(GetAxis(name)); }

bool TouchKitController::GetButton(const std::string& name) {
    // Has to come before the query, as it writes this frame's state to the devices that GetKey
    // reads.
    Refresh();
    return !name.empty() && Input::GetKey(DeviceName(name));
}

void TouchKitController::Update() { Refresh(); }

void TouchKitController::OnGUI() {
    Refresh();
    // Controls nobody can touch would only hide the fight.
    if (!Input::multiTouchSupported()) return;
    const glm::vec2 screen = ScreenSize();
    const float stickRadius = stick.radius * screen.y;
    // A held stick is drawn where the finger came down, with a knob a third of its size; the
    // deflection's length is at most 1, so the knob's centre stays within the stick's radius. A
    // free stick is shown in the middle of its zone.
    if (stickTouch_ >= 0) {
        const glm::vec2 knob = stickOrigin_ + stickValue_ * stickRadius;
        // Taking the scalar radius from a vector lowers both components, which gives the box's
        // bottom-left corner.
        Gui::Box(GuiRectOf(stickOrigin_ - stickRadius, glm::vec2(2 * stickRadius), screen), "");
        Gui::Box(GuiRectOf(knob - stickRadius / 3, glm::vec2(2 * stickRadius / 3), screen), "");
    } else {
        const glm::vec4 zone = ToPixels(stick.zone, screen);
        const glm::vec2 centre{zone.x + zone.z / 2, zone.y + zone.w / 2};
        Gui::Box(GuiRectOf(centre - stickRadius, glm::vec2(2 * stickRadius), screen), "");
    }
    for (const TouchButton& button : buttons) {
        const float radius = button.radius * screen.y;
        DrawControl(GuiRectOf(button.center * screen - radius, glm::vec2(2 * radius), screen), button.label, screen);
    }
    for (const TouchZone& zone : zones) {
        const glm::vec4 pixels = ToPixels(zone.rect, screen);
        DrawControl(GuiRectOf({pixels.x, pixels.y}, {pixels.z, pixels.w}, screen), zone.label, screen);
    }
}

void RegisterInputTypes() { TypeRegistry::Register<TouchKitController>("TouchKitController"); }

}  // namespace arvex::platform
