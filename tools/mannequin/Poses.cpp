/*
 * Builds the base poses as tables of joint angles in degrees, either from the rest pose or on top
 * of another pose from here. With replaces all three angles of a listed bone and leaves unlisted
 * bones as the base has them, so a change to Stance also reaches Crouch, Tuck, the blocks and
 * HitHigh. Poses are grounded unless they pass through Airborne.
 */
#include "Poses.h"

namespace arvex::mannequin {

// The hips turn 20 degrees to the right so the left side leads; chest, neck and head turn
// back so the face looks straight down +z at the opponent.
Pose Stance() {
    // The y angles of hips, chest, neck and head cancel: -20 + 8 + 6 + 6 = 0. The left leg's x
    // angles do too, -28 + 38 - 10 = 0, which keeps that foot level; the right leg's leave 18 + 18
    // - 24 = 12, toes down and heel raised.
    return With(Pose{}, {
        {"hips", {0, -20, 0}},
        {"spine", {6, 0, 0}},
        {"chest", {4, 8, 0}},
        {"neck", {0, 6, 0}},
        {"head", {-8, 6, 0}},
        {"leftUpperArm", {-45, 10, 12}},
        {"leftForearm", {-95, 0, 0}},
        {"rightUpperArm", {-30, 0, -15}},
        {"rightForearm", {-125, 0, 0}},
        {"leftThigh", {-28, 0, 6}},
        {"leftShin", {38, 0, 0}},
        {"leftFoot", {-10, 0, 0}},
        {"rightThigh", {18, 0, -6}},
        {"rightShin", {18, 0, 0}},
        {"rightFoot", {-24, 0, 0}},
    });
}

Pose Upright() {
    return With(Pose{}, {
        {"leftUpperArm", {0, 0, 8}},
        {"leftForearm", {-10, 0, 0}},
        {"rightUpperArm", {0, 0, -8}},
        {"rightForearm", {-10, 0, 0}},
        {"leftThigh", {0, 0, 3}},
        {"rightThigh", {0, 0, -3}},
    });
}

Pose Crouch() {
    // No hips offset is needed: bending the legs raises the feet, and grounding then lowers the
    // hips. The left foot stays level, -80 + 105 - 25 = 0. Chest and head repeat Stance's y angles
    // because an entry replaces the whole triple.
    return With(Stance(), {
        {"spine", {18, 0, 0}},
        {"chest", {10, 8, 0}},
        {"head", {-24, 6, 0}},
        {"leftUpperArm", {-55, 10, 14}},
        {"leftForearm", {-100, 0, 0}},
        {"rightUpperArm", {-40, 0, -15}},
        {"rightForearm", {-120, 0, 0}},
        {"leftThigh", {-80, 0, 10}},
        {"leftShin", {105, 0, 0}},
        {"leftFoot", {-25, 0, 0}},
        {"rightThigh", {-55, 0, -10}},
        {"rightShin", {120, 0, 0}},
        {"rightFoot", {-55, 0, 0}},
    });
}

Pose Tuck() {
    // The arms and neck stay as in Stance. Without grounding the hips sit at 1.0 + 0.05 = 1.05 m,
    // however far the knees are drawn up.
    return Airborne(With(Stance(), {
        {"hips", {0, -10, 0}},
        {"spine", {10, 0, 0}},
        {"chest", {6, 4, 0}},
        {"head", {-12, 6, 0}},
        {"leftThigh", {-85, 0, 8}},
        {"leftShin", {110, 0, 0}},
        {"leftFoot", {20, 0, 0}},
        {"rightThigh", {-60, 0, -8}},
        {"rightShin", {120, 0, 0}},
        {"rightFoot", {20, 0, 0}},
    }), {0, 0.05, 0});
}

Pose AirHit() {
    // The trunk's x angles add up to -55 - 12 - 10 - 10 - 15 = -102, so the head tips back just
    // past horizontal.
    return Airborne(With(Pose{}, {
        {"hips", {-55, 0, 0}},
        {"spine", {-12, 0, 0}},
        {"chest", {-10, 0, 0}},
        {"neck", {-10, 0, 0}},
        {"head", {-15, 0, 0}},
        {"leftUpperArm", {-150, 0, 30}},
        {"leftForearm", {-25, 0, 0}},
        {"rightUpperArm", {-140, 0, -35}},
        {"rightForearm", {-30, 0, 0}},
        {"leftThigh", {-30, 0, 8}},
        {"leftShin", {50, 0, 0}},
        {"leftFoot", {30, 0, 0}},
        {"rightThigh", {-10, 0, -8}},
        {"rightShin", {35, 0, 0}},
        {"rightFoot", {30, 0, 0}},
    }), {0, 0.1, -0.1});
}

Pose Lying() {
    // Turning the hips by -90 about x points the spine along -z and the legs along +z. Grounding
    // brings the body down from hip height.
    return With(Pose{}, {
        {"hips", {-90, 0, 0}},
        {"spine", {-2, 0, 0}},
        {"head", {12, 0, 0}},
        {"leftUpperArm", {0, 0, 55}},
        {"leftForearm", {-25, 0, 0}},
        {"rightUpperArm", {0, 0, -60}},
        {"rightForearm", {-20, 0, 0}},
        {"leftThigh", {-8, 0, 10}},
        {"leftShin", {18, 0, 0}},
        {"leftFoot", {25, 0, 0}},
        {"rightThigh", {-4, 0, -8}},
        {"rightShin", {8, 0, 0}},
        {"rightFoot", {30, 0, 0}},
    });
}

Pose Kneel() {
    // With the hips at 10, both shins come to 100 degrees (10 - 10 + 100 and 10 - 5 + 95), so they
    // point backward and the body rests near the knees.
    return With(Pose{}, {
        {"hips", {10, -10, 0}},
        {"spine", {20, 0, 0}},
        {"chest", {10, 5, 0}},
        {"neck", {15, 0, 0}},
        {"head", {20, 5, 0}},
        {"leftUpperArm", {-10, 0, 10}},
        {"leftForearm", {-30, 0, 0}},
        {"rightUpperArm", {-5, 0, -10}},
        {"rightForearm", {-25, 0, 0}},
        {"leftThigh", {-10, 0, 8}},
        {"leftShin", {100, 0, 0}},
        {"leftFoot", {30, 0, 0}},
        {"rightThigh", {-5, 0, -8}},
        {"rightShin", {95, 0, 0}},
        {"rightFoot", {30, 0, 0}},
    });
}

Pose BlockHigh() {
    return With(Stance(), {
        {"spine", {10, 0, 0}},
        {"head", {-2, 6, 0}},
        {"leftUpperArm", {-70, 25, 10}},
        {"leftForearm", {-115, 0, 0}},
        {"rightUpperArm", {-65, -10, -10}},
        {"rightForearm", {-120, 0, 0}},
    });
}

Pose BlockLow() {
    // The feet are not listed, so they keep Stance's -10 and -24 while the knees bend further.
    return With(Stance(), {
        {"spine", {16, 0, 0}},
        {"chest", {8, 8, 0}},
        {"head", {-14, 6, 0}},
        {"leftUpperArm", {-25, 20, 5}},
        {"leftForearm", {-70, 0, 0}},
        {"rightUpperArm", {-20, -15, -5}},
        {"rightForearm", {-75, 0, 0}},
        {"leftThigh", {-34, 0, 6}},
        {"leftShin", {48, 0, 0}},
        {"rightThigh", {12, 0, -6}},
        {"rightShin", {30, 0, 0}},
    });
}

Pose BlockCrouch() {
    return With(Crouch(), {
        {"leftUpperArm", {-75, 25, 10}},
        {"leftForearm", {-115, 0, 0}},
        {"rightUpperArm", {-70, -10, -10}},
        {"rightForearm", {-120, 0, 0}},
    });
}

Pose BlockAir() {
    // With leaves the offset and the grounded flag alone, so Tuck's airborne state carries over.
    return With(Tuck(), {
        {"leftUpperArm", {-75, 25, 10}},
        {"leftForearm", {-115, 0, 0}},
        {"rightUpperArm", {-70, -10, -10}},
        {"rightForearm", {-120, 0, 0}},
    });
}

// Struck high: the head snaps back and the chest follows; `force` scales the recoil.
Pose HitHigh(double force) {
    // At force 1 the x angles from spine to head are -6, -14, -12 and -33, against 6, 4, 0 and -8
    // in Stance. Force 0 gives Stance's trunk back, but the upper arms still swing to -30 and -15.
    // The hips slide back 6 cm per unit of force, and force is not clamped.
    return Shifted(With(Stance(), {
        {"spine", {6 - 12 * force, 0, 0}},
        {"chest", {4 - 18 * force, 8, 0}},
        {"neck", {-12 * force, 6, 0}},
        {"head", {-8 - 25 * force, 6, 0}},
        {"leftUpperArm", {-30, 10, 12 + 15 * force}},
        {"rightUpperArm", {-15, 0, -15 - 15 * force}},
    }), {0, 0, -0.06 * force});
}

}  // namespace arvex::mannequin
