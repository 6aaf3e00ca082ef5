/*
 * Holds the key poses and timings of the intro, outro, attacks and throws, and joins them into one
 * list, group by group. Poses lay joint angles over a base pose, in degrees of pitch, yaw and
 * roll; a negative pitch swings a limb forward and a positive shin pitch folds the knee back. Most
 * attacks go through one helper that fixes the order of their keys and takes the reach times from
 * the active window, while clips with a full turn or no hit list their keys directly. None of the
 * clips loops.
 */
#include "ClipTable.h"
#include "Poses.h"

namespace arvex::mannequin {

namespace {

// An attack: wind-up, the limb at full reach from `begin` to `end` (held still, so any
// frame of the window shows the hit where its hit box is), then recovery to `rest`.
ClipSpec Strike(std::string name, const Pose& rest, std::vector<Key> windUp, const Pose& reach,
                ActiveWindow active, double length, std::string note) {
    // The times must rise strictly: wind-up keys after 0 and before the window, and the window's
    // end before the length. The hook gives 0, 0.15, 0.26, 0.34 and 0.6 s; the jab, with no
    // wind-up, gives 0, 0.07, 0.12 and 0.25 s.
    std::vector<Key> keys{{0.0, rest}};
    for (Key& key : windUp) keys.push_back(std::move(key));
    keys.push_back({active.begin, reach});
    keys.push_back({active.end, reach});
    keys.push_back({length, rest});
    return {.name = std::move(name), .keys = std::move(keys), .active = active, .note = std::move(note)};
}

// The lead (left) arm straight at the opponent from a body turned right.
Pose LeadArmOut(const Pose& base) {
    // Leaves hips and legs out, so the same punch works over a standing, crouching or airborne
    // base.
    return With(base, {
        {"chest", {4, -5, 0}},
        {"leftUpperArm", {-88, 24, 0}},
        {"leftForearm", {-5, 0, 0}},
    });
}

// The rear (right) arm straight at the opponent, hips and chest turned into it.
Pose RearArmOut(const Pose& base) {
    // The listed yaws, -5, 22, -8 and -8, add up to 1 degree: neck and head undo the turn of the
    // body, so the face stays on the opponent. Several punches build on this pose, so a change
    // here reaches the straight, the crouching punch, the downward air punch and the lunge.
    return With(base, {
        {"hips", {0, -5, 0}},
        {"chest", {6, 22, 0}},
        {"neck", {0, -8, 0}},
        {"head", {-8, -8, 0}},
        {"rightUpperArm", {-88, -18, 0}},
        {"rightForearm", {-5, 0, 0}},
        {"leftUpperArm", {-30, 10, 15}},
        {"leftForearm", {-120, 0, 0}},
    });
}

std::vector<ClipSpec> Cinematics() {
    const Pose bow = With(Upright(), {
        {"spine", {25, 0, 0}}, {"chest", {15, 0, 0}}, {"head", {15, 0, 0}},
        {"leftUpperArm", {-35, 0, 5}}, {"leftForearm", {-80, -40, 0}},
        {"rightUpperArm", {-35, 0, -5}}, {"rightForearm", {-80, 40, 0}},
    });
    const Pose fistUp = With(Upright(), {
        {"chest", {-5, 0, 0}}, {"head", {-15, 0, 0}},
        {"rightUpperArm", {-170, 0, -10}}, {"rightForearm", {-15, 0, 0}},
        {"leftUpperArm", {-15, 0, 15}}, {"leftForearm", {-70, 0, 0}},
    });
    // Equal neighbouring poses make the pauses: the bow is held from 0.6 to 1.0 s and the raised
    // fist from 0.9 s to the end. The intro ends in the stance and the outro starts from it, so
    // both join the standing clips without a jump.
    return {
        {.name = "intro",
         .keys = {{0.0, Upright()}, {0.6, bow}, {1.0, bow}, {1.4, Upright()}, {2.0, Stance()}},
         .note = "bows, then takes the fighting stance"},
        {.name = "outro", .keys = {{0.0, Stance()}, {0.4, Upright()}, {0.9, fistUp}, {2.0, fistUp}},
         .note = "victory: right fist raised, held"},
    };
}

std::vector<ClipSpec> StandingAttacks() {
    // The lead hook turns the body to the right, swinging the left shoulder forward.
    const Pose hookWindUp = With(Stance(), {
        {"hips", {0, 0, 0}}, {"chest", {4, 15, 0}}, {"neck", {0, -5, 0}}, {"head", {-8, -10, 0}},
        {"leftUpperArm", {-20, 0, 80}}, {"leftForearm", {-90, 0, 0}},
    });
    // From wind-up to reach the hips go from yaw 0 to -25 and the chest from 15 to -15, a swing of
    // 55 degrees together. Neck and head cancel it: -25 - 15 + 20 + 20 is 0.
    const Pose hookReach = With(Stance(), {
        {"hips", {0, -25, 0}}, {"chest", {8, -15, 0}}, {"neck", {0, 20, 0}}, {"head", {-8, 20, 0}},
        {"leftUpperArm", {-15, 0, 85}}, {"leftForearm", {-95, 0, 0}},
    });
    // Thigh -75 and shin 90 leave the lower leg hanging 15 degrees back, so the snap that follows
    // mostly has to open the knee.
    const Pose chamberFront = With(Stance(), {{"leftThigh", {-75, 0, 6}}, {"leftShin", {90, 0, 0}}});
    // Thigh -72 plus shin 12 points the lower leg 60 degrees forward of straight down from the
    // hips, which keeps the foot low.
    const Pose frontSnap = With(Stance(), {
        {"spine", {-8, 0, 0}}, {"leftThigh", {-72, 0, 4}}, {"leftShin", {12, 0, 0}}, {"leftFoot", {30, 0, 0}},
        {"rightThigh", {0, 0, -6}}, {"rightShin", {10, 0, 0}}, {"rightFoot", {0, 0, 0}},
    });
    const Pose chamberRear = With(Stance(), {
        {"hips", {0, -5, 0}}, {"rightThigh", {-80, 0, -6}}, {"rightShin", {100, 0, 0}},
        {"leftThigh", {-10, 0, 6}}, {"leftShin", {15, 0, 0}}, {"leftFoot", {0, 0, 0}},
    });
    // Thigh -95 plus shin 8 brings the lower leg to 87 degrees, nearly level, while the spine
    // tilts back 15 degrees against it.
    const Pose midKick = With(Stance(), {
        {"hips", {0, 5, 0}}, {"spine", {-15, 0, 0}}, {"chest", {0, 0, 0}},
        {"rightThigh", {-95, 0, -4}}, {"rightShin", {8, 0, 0}}, {"rightFoot", {20, 0, 0}},
        {"leftThigh", {-5, 0, 6}}, {"leftShin", {10, 0, 0}}, {"leftFoot", {0, 0, 0}},
    });
    const Pose roundChamber = With(Stance(), {
        {"hips", {0, 20, -10}}, {"chest", {4, -10, 0}},
        {"rightThigh", {-60, 0, -50}}, {"rightShin", {110, 0, 0}},
        {"leftThigh", {-5, 0, 6}}, {"leftShin", {12, 0, 0}}, {"leftFoot", {0, 0, 0}},
    });
    // The hips turn 70 degrees and the chest, neck and head take back 35, 20 and 15, so the face
    // ends at yaw 0. The thigh's roll of -95 lifts the leg sideways to just past level, and the
    // turned hips bring it round to the front.
    const Pose roundhouse = With(Stance(), {
        {"hips", {0, 70, -25}}, {"spine", {0, 0, 10}}, {"chest", {0, -35, 10}}, {"neck", {0, -20, 0}},
        {"head", {-5, -15, 0}},
        {"rightThigh", {-20, 0, -95}}, {"rightShin", {8, 0, 0}}, {"rightFoot", {30, 0, 0}},
        {"leftThigh", {0, 0, 10}}, {"leftShin", {12, 0, 0}}, {"leftFoot", {0, 0, 0}},
    });
    return {
        Strike("jab", Stance(), {}, LeadArmOut(Stance()), {0.07, 0.12}, 0.25, "light punch: lead-hand jab"),
        Strike("straight", Stance(), {{0.08, With(Stance(), {{"rightUpperArm", {-40, 0, -20}}})}},
               RearArmOut(Stance()), {0.14, 0.22}, 0.4, "medium punch: rear-hand straight"),
        Strike("hook", Stance(), {{0.15, hookWindUp}}, hookReach, {0.26, 0.34}, 0.6,
               "heavy punch: lead-hand hook"),
        Strike("shortKick", Stance(), {{0.06, chamberFront}}, frontSnap, {0.11, 0.17}, 0.35,
               "light kick: low lead-leg snap"),
        Strike("midKick", Stance(), {{0.12, chamberRear}}, midKick, {0.2, 0.28}, 0.5,
               "medium kick: rear-leg front kick to the body"),
        Strike("roundhouse", Stance(), {{0.18, roundChamber}}, roundhouse, {0.3, 0.38}, 0.7,
               "heavy kick: rear-leg roundhouse to the head"),
    };
}

std::vector<ClipSpec> CrouchingAttacks() {
    const Pose crouchLow = With(Crouch(), {{"rightUpperArm", {-10, 0, -10}}, {"rightForearm", {-60, 0, 0}}});
    // Starts from an empty Pose instead of Crouch, so the legs are nearly straight and the body
    // rises out of the crouch. Strike's last key then takes it back down to Crouch.
    const Pose uppercutReach = Shifted(With(Pose{}, {
        {"hips", {0, 10, 0}}, {"spine", {-5, 0, 0}}, {"chest", {-5, 15, 0}}, {"head", {-10, -10, 0}},
        {"rightUpperArm", {-165, -10, 0}}, {"rightForearm", {-25, 0, 0}},
        {"leftUpperArm", {-20, 10, 15}}, {"leftForearm", {-110, 0, 0}},
        {"leftThigh", {-10, 0, 6}}, {"leftShin", {10, 0, 0}},
        {"rightThigh", {10, 0, -6}}, {"rightShin", {5, 0, 0}}, {"rightFoot", {30, 0, 0}},
    }), {0, 0.05, 0.05});
    // The rear leg stays folded under the body (thigh -55, shin 125) while the lead leg opens to
    // 60 degrees forward of straight down.
    const Pose lowPoke = With(Crouch(), {
        {"leftThigh", {-75, 0, 8}}, {"leftShin", {15, 0, 0}}, {"leftFoot", {20, 0, 0}},
        {"rightThigh", {-55, 0, -10}}, {"rightShin", {125, 0, 0}},
    });
    const Pose rearPoke = With(Crouch(), {
        {"hips", {0, 0, 0}}, {"spine", {10, 0, 0}},
        {"rightThigh", {-80, 10, -8}}, {"rightShin", {5, 0, 0}}, {"rightFoot", {15, 0, 0}},
        {"leftThigh", {-90, 0, 12}}, {"leftShin", {125, 0, 0}},
    });
    // One full turn of the hips with the right leg stretched out low; the keys stay a
    // quarter turn or less apart so the spin keeps its direction.
    const auto sweepAt = [](double yaw) {
        // Only the yaw varies, so between two of these keys the body turns as one block. The
        // thigh's roll of -82 puts the leg out to the side, 8 degrees short of level.
        return With(Crouch(), {
            {"hips", {5, yaw, 0}}, {"chest", {10, 0, 0}}, {"head", {-20, 0, 0}},
            {"rightThigh", {-10, 0, -82}}, {"rightShin", {5, 0, 0}}, {"rightFoot", {25, 0, 0}},
            {"leftThigh", {-95, 0, 10}}, {"leftShin", {130, 0, 0}},
            {"leftUpperArm", {-20, 0, 40}}, {"rightUpperArm", {-20, 0, -20}},
        });
    };
    // Unlike the strikes, the sweep does not hold still in its window: it opens at the 0.25 s key
    // with yaw 60 and closes at the 0.33 s key with yaw 120, so the leg moves while it hits.
    // Moving either key means moving the window too. The last key's yaw of 340 is the same heading
    // as the -20 at 0.14 s, which completes the turn.
    return {
        Strike("crouchJab", Crouch(), {}, LeadArmOut(Crouch()), {0.07, 0.12}, 0.25, "light punch, crouching"),
        Strike("crouchPunch", Crouch(), {{0.08, crouchLow}}, RearArmOut(Crouch()), {0.14, 0.22}, 0.4,
               "medium punch, crouching"),
        Strike("uppercut", Crouch(), {{0.12, With(crouchLow, {{"spine", {28, 0, 0}}})}}, uppercutReach, {0.2, 0.3},
               0.7, "heavy punch, crouching: rising uppercut, the launcher"),
        Strike("crouchShortKick", Crouch(), {}, lowPoke, {0.08, 0.14}, 0.35, "light kick, crouching: lead-leg poke"),
        Strike("crouchMidKick", Crouch(), {{0.1, With(Crouch(), {{"rightThigh", {-70, 0, -10}}})}}, rearPoke,
               {0.18, 0.26}, 0.5, "medium kick, crouching: rear-leg poke"),
        {.name = "sweep",
         .keys = {{0.0, Crouch()}, {0.14, sweepAt(-20)}, {0.25, sweepAt(60)}, {0.33, sweepAt(120)},
                  {0.45, sweepAt(200)}, {0.55, sweepAt(280)}, {0.7, With(Crouch(), {{"hips", {0, 340, 0}}})}},
         .active = ActiveWindow{0.25, 0.33},
         .note = "heavy kick, crouching: spinning low sweep (full turn)"},
    };
}

std::vector<ClipSpec> AirAttacks() {
    const Pose hammerUp = With(Tuck(), {
        {"spine", {-10, 0, 0}},
        {"leftUpperArm", {-170, 20, 10}}, {"leftForearm", {-40, 0, 0}},
        {"rightUpperArm", {-170, -20, -10}}, {"rightForearm", {-40, 0, 0}},
    });
    // Spine 25, chest 10 and arms -125 add up to -90, so the hands finish level in front. The
    // wind-up bends the elbows by 40 degrees, and they straighten on the way down.
    const Pose hammerDown = With(Tuck(), {
        {"spine", {25, 0, 0}}, {"chest", {10, 0, 0}},
        {"leftUpperArm", {-125, 15, 5}}, {"leftForearm", {0, 0, 0}},
        {"rightUpperArm", {-125, -15, -5}}, {"rightForearm", {0, 0, 0}},
    });
    // Aims the straight punch below level: the upper arm is given -75 where RearArmOut gives -88,
    // and the spine leans 20 degrees into it.
    const Pose downPunch = With(RearArmOut(Tuck()), {{"spine", {20, 0, 0}}, {"rightUpperArm", {-75, -15, 0}}});
    // The shin's 120 against the thigh's -92 hangs the lower leg 28 degrees back, so the knee
    // leads.
    const Pose knee = With(Tuck(), {{"leftThigh", {-92, 0, 6}}, {"leftShin", {120, 0, 0}}, {"rightThigh", {-20, 0, -6}},
                                    {"rightShin", {60, 0, 0}}});
    const Pose airFront = With(Tuck(), {
        {"spine", {-10, 0, 0}}, {"rightThigh", {-85, 0, -4}}, {"rightShin", {5, 0, 0}}, {"rightFoot", {25, 0, 0}},
        {"leftThigh", {-30, 0, 6}}, {"leftShin", {90, 0, 0}},
    });
    // With the shin at 0 the leg is one straight line, 50 degrees forward of straight down from
    // the hips.
    const Pose diveKick = With(Tuck(), {
        {"hips", {0, -30, 0}}, {"spine", {-15, 0, 0}}, {"chest", {0, 20, 0}},
        {"leftThigh", {-50, 0, 6}}, {"leftShin", {0, 0, 0}}, {"leftFoot", {20, 0, 0}},
        {"rightThigh", {-40, 0, -6}}, {"rightShin", {110, 0, 0}},
    });
    return {
        Strike("airJab", Tuck(), {}, LeadArmOut(Tuck()), {0.07, 0.14}, 0.3, "light punch in the air"),
        Strike("airPunch", Tuck(), {{0.08, With(Tuck(), {{"rightUpperArm", {-30, 0, -25}}})}}, downPunch,
               {0.14, 0.22}, 0.4, "medium punch in the air: downward straight"),
        Strike("airHeavyPunch", Tuck(), {{0.15, hammerUp}}, hammerDown, {0.24, 0.32}, 0.5,
               "heavy punch in the air: two-handed hammer"),
        Strike("airShortKick", Tuck(), {}, knee, {0.08, 0.16}, 0.35, "light kick in the air: knee"),
        Strike("airMidKick", Tuck(), {{0.08, With(Tuck(), {{"rightThigh", {-90, 0, -4}}})}}, airFront,
               {0.14, 0.24}, 0.45, "medium kick in the air: front kick"),
        Strike("airHeavyKick", Tuck(), {{0.12, With(Tuck(), {{"leftThigh", {-100, 0, 6}}})}}, diveKick,
               {0.2, 0.34}, 0.55, "heavy kick in the air: diving kick, lead leg down and forward"),
    };
}

std::vector<ClipSpec> Specials() {
    // Takes the upper arms first, then the forearms, left before right in each pair. Mirrored arms
    // share the pitch and flip the sign of yaw and roll, as in {-150, 15, 10} and {-150, -15,
    // -10}.
    const auto bothArms = [](const Pose& base, Euler left, Euler right, Euler leftForearm, Euler rightForearm) {
        return With(base, {{"leftUpperArm", left}, {"rightUpperArm", right},
                           {"leftForearm", leftForearm}, {"rightForearm", rightForearm}});
    };
    const Pose gatherAtHip = With(bothArms(Stance(), {20, 20, 10}, {25, -10, -20}, {-100, 0, 0}, {-95, 0, 0}),
                                  {{"hips", {0, -40, 0}}, {"chest", {8, 5, 0}}});
    const Pose push = With(bothArms(Stance(), {-85, 12, 0}, {-85, -12, 0}, {-10, 0, 0}, {-10, 0, 0}),
                           {{"hips", {0, -5, 0}}, {"chest", {8, 5, 0}}, {"spine", {12, 0, 0}}});
    const Pose lungeCoil = Shifted(With(Crouch(), {{"rightUpperArm", {-10, 0, -20}}, {"rightForearm", {-100, 0, 0}}}),
                                   {0, 0, -0.05});
    // The z passed to Shifted goes from -0.05 in the coil to 0.2 here, so the lunge covers 0.25
    // within the clip. Strike's last key is the plain Stance, so this shift is gone again by the
    // end.
    const Pose lunge = Shifted(With(RearArmOut(Stance()), {
        {"spine", {18, 0, 0}},
        {"leftThigh", {-55, 0, 6}}, {"leftShin", {55, 0, 0}}, {"leftFoot", {0, 0, 0}},
        {"rightThigh", {35, 0, -6}}, {"rightShin", {10, 0, 0}}, {"rightFoot", {-20, 0, 0}},
    }), {0, 0, 0.2});
    const Pose shoulderCoil = Shifted(With(Stance(), {{"hips", {0, -55, 0}}, {"spine", {-5, 0, 0}}}), {0, 0, -0.05});
    // Hips at yaw -75 bring the left shoulder to the front. The chest gives back 10 degrees and
    // neck and head 30 each, which leaves the face only 5 degrees off the opponent.
    const Pose shoulder = Shifted(With(Stance(), {
        {"hips", {0, -75, 0}}, {"spine", {25, 0, 0}}, {"chest", {10, 10, 0}}, {"neck", {0, 30, 0}}, {"head", {-15, 30, 0}},
        {"leftUpperArm", {-10, 0, 20}}, {"leftForearm", {-120, 0, 0}},
        {"leftThigh", {-55, 0, 6}}, {"leftShin", {55, 0, 0}}, {"leftFoot", {0, 0, 0}},
        {"rightThigh", {35, 0, -6}}, {"rightShin", {10, 0, 0}}, {"rightFoot", {-20, 0, 0}},
    }), {0, 0, 0.25});
    // A backward somersault with the right leg kicking up through the first quarter turn.
    const auto flipAt = [](double pitch, double lift) {
        // The leg's angles are fixed relative to the hips, so it is the changing pitch that
        // carries the kick up and over.
        return Airborne(With(Tuck(), {
            {"hips", {pitch, 0, 0}}, {"spine", {15, 0, 0}},
            {"rightThigh", {-150, 0, -4}}, {"rightShin", {5, 0, 0}}, {"rightFoot", {20, 0, 0}},
        }), {0, lift, 0});
    };
    // Gives the hips 0, so their pitches run 0, -20, -60, -120, -200, -290, -340. No step exceeds
    // 90 degrees; one over 180 would make the interpolation turn the other way.
    const Pose flipCrouch = With(Crouch(), {{"hips", {0, 0, 0}}});
    const Pose grab = bothArms(Stance(), {-80, 15, 0}, {-80, -15, 0}, {-25, 0, 0}, {-25, 0, 0});
    // throwHit starts from this same pose, so it can follow the attempt's held reach without a
    // jump.
    const Pose grabReach = Shifted(With(grab, {{"spine", {15, 0, 0}}, {"leftForearm", {-5, 0, 0}},
                                               {"rightForearm", {-5, 0, 0}}}), {0, 0, 0.05});
    const Pose lift = With(bothArms(Stance(), {-150, 15, 10}, {-150, -15, -10}, {-20, 0, 0}, {-20, 0, 0}),
                           {{"hips", {0, 0, 0}}, {"spine", {-15, 0, 0}}, {"chest", {-10, 0, 0}}, {"head", {-15, 0, 0}}});
    const Pose toss = With(bothArms(Stance(), {-60, 15, 10}, {-60, -15, -10}, {-10, 0, 0}, {-10, 0, 0}),
                           {{"hips", {0, 0, 0}}, {"spine", {30, 0, 0}}, {"chest", {15, 0, 0}}});
    const Pose pushApart = bothArms(Stance(), {-90, 10, 0}, {-90, -10, 0}, {0, 0, 0}, {0, 0, 0});
    const Pose heldUp = Airborne(With(AirHit(), {{"hips", {-30, 0, 0}}}), {0, 0.3, 0.25});
    // The victim tips from a hips pitch of -30 to -100 while the height passed to Airborne goes
    // from 0.3 to 0.55, so the back is already turned down before the slam.
    const Pose overhead = Airborne(With(AirHit(), {{"hips", {-100, 0, 0}}}), {0, 0.55, 0.1});
    const Pose slammed = With(Lying(), {{"leftThigh", {-40, 0, 15}}, {"rightThigh", {-30, 0, -12}}, {"head", {25, 0, 0}}});
    const Pose juggleRise = Airborne(With(Tuck(), {{"rightThigh", {-100, 0, -4}}, {"rightShin", {90, 0, 0}}}), {0, 0.05, 0});
    const Pose juggleReach = Airborne(With(Tuck(), {
        {"hips", {-25, 0, 0}}, {"spine", {5, 0, 0}},
        {"rightThigh", {-140, 0, -4}}, {"rightShin", {5, 0, 0}}, {"rightFoot", {25, 0, 0}},
        {"leftThigh", {-20, 0, 6}}, {"leftShin", {70, 0, 0}},
    }), {0, 0.05, 0});

    // flipKick's window runs from its 0.15 s key to its 0.35 s key, from pitch -20 and lift 0.2 to
    // pitch -120 and lift 0.5, so it covers the rise. throwHit and thrown both last 1.0 s, and the
    // toss at 0.55 s falls between the victim's overhead key at 0.5 s and the slam at 0.7 s; a
    // change of timing in one needs a matching change in the other.
    return {
        Strike("fireball", Stance(), {{0.22, gatherAtHip}}, push, {0.3, 0.4}, 0.8,
               "projectile: two-handed push, cast at the window's start"),
        Strike("dashPunch", Stance(), {{0.1, lungeCoil}}, lunge, {0.25, 0.4}, 0.7,
               "motion special: lunging rear-hand punch"),
        Strike("chargeRush", Stance(), {{0.15, shoulderCoil}}, shoulder, {0.25, 0.55}, 0.8,
               "charge special: lunging shoulder charge"),
        {.name = "flipKick",
         .keys = {{0.0, Stance()}, {0.08, flipCrouch}, {0.15, flipAt(-20, 0.2)}, {0.25, flipAt(-60, 0.4)},
                  {0.35, flipAt(-120, 0.5)}, {0.47, flipAt(-200, 0.45)}, {0.6, flipAt(-290, 0.3)},
                  {0.7, Shifted(With(Crouch(), {{"hips", {-340, 0, 0}}}), {0, 0, 0})}, {0.8, Stance()}},
         .active = ActiveWindow{0.15, 0.35},
         .note = "charge special, anti-air: rising backward somersault kick (full turn)"},
        Strike("throwAttempt", Stance(), {{0.06, grab}}, grabReach, {0.12, 0.2}, 0.5,
               "throw: both hands reach to grab"),
        {.name = "throwHit", .keys = {{0.0, grabReach}, {0.3, lift}, {0.55, toss}, {0.75, toss}, {1.0, Stance()}},
         .note = "throw connects: lifts the opponent overhead and tosses it"},
        {.name = "thrown", .keys = {{0.0, HitHigh(1.0)}, {0.25, heldUp}, {0.5, overhead}, {0.7, slammed}, {1.0, Lying()}},
         .note = "thrown: lifted, carried overhead, slammed on the back"},
        {.name = "throwTech", .keys = {{0.0, grab}, {0.15, pushApart}, {0.5, Stance()}},
         .note = "throw broken: both push apart"},
        Strike("juggleKick", Tuck(), {{0.08, juggleRise}}, juggleReach, {0.15, 0.25}, 0.5,
               "air follow-up after the launcher: rising kick"),
    };
}

}  // namespace

// The group order here is the clip order in the result. Names must be unique across the groups,
// since CheckClips reports a repeat.
std::vector<ClipSpec> MoveClips() {
    std::vector<ClipSpec> clips;
    for (auto group : {Cinematics, StandingAttacks, CrouchingAttacks, AirAttacks, Specials}) {
        // The vector returned by group() lives until this inner loop ends, so its clips can be
        // moved out.
        for (ClipSpec& clip : group()) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace arvex::mannequin
