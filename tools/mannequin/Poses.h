#pragma once
// The mannequin's base poses; clips start from these and bend a few bones each.
#include "Pose.h"

namespace arvex::mannequin {

Pose Upright();      // relaxed, arms at the sides: cinematic moves
Pose Stance();       // fighting stance, left side forward, fists up
Pose Crouch();       // crouching guard
Pose Tuck();         // in the air, knees drawn up
Pose AirHit();       // in the air, thrown back by a hit
Pose Lying();        // flat on the back, head away from the opponent, legs toward it
Pose Kneel();        // dazed on both knees
Pose BlockHigh();    // standing, forearms in front of the face
Pose BlockLow();     // standing, forearms guarding the belly and hips
Pose BlockCrouch();  // crouching, forearms in front of the face
Pose BlockAir();     // tucked, forearms crossed in front of the face
Pose HitHigh(double force);  // struck in the face; 1 is a light blow

}  // namespace arvex::mannequin
