#pragma once
// The input asset (config/input.json): the named axes and buttons the game asks the input manager
// for. Device names are those of DeviceState.h.
#include <string>
#include <string_view>
#include <vector>

#include "platform/FieldVisitor.h"

namespace arvex::platform {

struct InputAxis {
    std::string name;
    // Keys: negative pushes toward -1, positive toward +1; either of a pair will do.
    std::string negativeKey;
    std::string positiveKey;
    std::string altNegativeKey;
    std::string altPositiveKey;
    // A pad axis ("Pad1LeftX"), read past its dead zone; empty: keys only.
    std::string padAxis;
    float gravity = 3;      // units a second back toward 0 once the keys are released
    float sensitivity = 3;  // units a second toward a held key's end
    float deadZone = 0.001f;
    bool snap = true;  // pressing the opposite way starts from 0 rather than sliding through it
    bool invert = false;

    void VisitFields(FieldVisitor& v) {
        v("name", name);
        v("negativeKey", negativeKey);
        v("positiveKey", positiveKey);
        v("altNegativeKey", altNegativeKey);
        v("altPositiveKey", altPositiveKey);
        v("padAxis", padAxis);
        v("gravity", gravity);
        v("sensitivity", sensitivity);
        v("deadZone", deadZone);
        v("snap", snap);
        v("invert", invert);
    }
};

struct InputButton {
    std::string name;
    std::string key;  // a key, mouse or pad button
    std::string altKey;

    void VisitFields(FieldVisitor& v) {
        v("name", name);
        v("key", key);
        v("altKey", altKey);
    }
};

struct InputAsset {
    std::vector<InputAxis> axes;
    std::vector<InputButton> buttons;

    void VisitFields(FieldVisitor& v) {
        v("axes", axes);
        v("buttons", buttons);
    }
};

// Reads an input asset under the asset root. A missing or unparsable file is an error naming it
// (false, `out` untouched); bad fields are reported with their path and keep their defaults.
bool LoadInputAsset(std::string_view assetName, InputAsset& out);

}  // namespace arvex::platform
