/*
 * Builds the clips for moving, guarding, being struck and resting. Each group function first
 * derives its in-between poses from shared ones such as Stance, Crouch and Lying, then lists its
 * clips as timed keys over those poses. BasicMoveClips calls the groups in turn and gathers their
 * clips into one list. Many clips open on the pose another one closes on; editing the shared pose
 * moves both ends together, while swapping it in only one of the clips leaves a jump at the seam.
 */
#include "ClipTable.h"
#include "Poses.h"

namespace arvex::mannequin {

namespace {

// The middle key of the idle clip, and also the base of both neck rolls in RestingIdles, so a
// change here shows in idle and idle_2 alike.
Pose IdleBreath() {
    return With(Stance(), {
        {"spine", {8, 0, 0}},
        {"chest", {6, 8, 0}},
        {"leftUpperArm", {-42, 10, 13}},
        {"rightUpperArm", {-27, 0, -16}},
        {"leftThigh", {-31, 0, 6}},
        {"leftShin", {44, 0, 0}},
        {"rightThigh", {16, 0, -6}},
        {"rightShin", {24, 0, 0}},
    });
}

// Folds the body over the blow: spine and chest bend the same way, 28 + 18 = 46 between them,
// while the hips shift back by 0.06. Used as the peak of getHitLow and as the first blow of
// getHitHighLowKnockdown.
Pose HitLow() {
    return Shifted(With(Stance(), {
        {"spine", {28, 0, 0}},
        {"chest", {18, 8, 0}},
        {"head", {8, 6, 0}},
        {"leftUpperArm", {-20, 20, 5}},
        {"leftForearm", {-80, 0, 0}},
        {"rightUpperArm", {-15, -15, -5}},
        {"rightForearm", {-85, 0, 0}},
    }), {0, 0, -0.06});
}

// The halfway pose of standUp, between Lying and Crouch. It starts from a bare Pose rather than
// Stance, so every joint it needs is listed here. Spine and chest curl 25 + 15 = 40 against the
// hips' -45, and the left leg is drawn up further than the right (shin 110 against 60).
Pose SitUp() {
    return With(Pose{}, {
        {"hips", {-45, 0, 0}},
        {"spine", {25, 0, 0}},
        {"chest", {15, 0, 0}},
        {"head", {10, 0, 0}},
        {"leftUpperArm", {30, 0, 15}},
        {"rightUpperArm", {30, 0, -15}},
        {"leftThigh", {-75, 0, 10}},
        {"leftShin", {110, 0, 0}},
        {"leftFoot", {-20, 0, 0}},
        {"rightThigh", {-40, 0, -8}},
        {"rightShin", {60, 0, 0}},
    });
}

// The left leg leads throughout, and a thigh's x falls as the leg swings forward: stepOut has the
// left at -42 and the right at 24. Looping clips start and end on the same pose, so the wrap from
// the last key to the first shows no jump.
std::vector<ClipSpec> Locomotion() {
    const Pose stepOut = With(Stance(), {
        {"leftThigh", {-42, 0, 6}}, {"leftShin", {30, 0, 0}}, {"leftFoot", {5, 0, 0}},
        {"rightThigh", {24, 0, -6}}, {"rightShin", {10, 0, 0}},
    });
    // The halfway key of both shuffles, when the feet are furthest from closing up again. Going
    // forward the lead foot has just landed and the rear one follows; going back it is the other
    // way round, so a change here alters both clips.
    const Pose wide = With(Stance(), {
        {"leftThigh", {-34, 0, 6}}, {"leftShin", {34, 0, 0}},
        {"rightThigh", {26, 0, -6}}, {"rightShin", {14, 0, 0}},
    });
    // The rear foot in passing: the thigh comes to 0 while the shin bends to 45, which lifts the
    // foot as it is brought up behind the lead one.
    const Pose rearUp = With(Stance(), {
        {"rightThigh", {0, 0, -6}}, {"rightShin", {45, 0, 0}}, {"rightFoot", {-5, 0, 0}},
    });
    const Pose rearBack = With(Stance(), {
        {"rightThigh", {32, 0, -6}}, {"rightShin", {14, 0, 0}}, {"rightFoot", {-30, 0, 0}},
    });
    const Pose frontBack = With(Stance(), {
        {"leftThigh", {-12, 0, 6}}, {"leftShin", {50, 0, 0}}, {"leftFoot", {-20, 0, 0}},
    });
    const Pose gather = With(Tuck(), {{"leftThigh", {-60, 0, 8}}, {"rightThigh", {-40, 0, -8}}});
    // The common end of all three fall clips, whichever way the jump went, so the fall ends alike
    // from Tuck, leanBack or leanForward.
    const Pose reachDown = Airborne(With(Stance(), {
        {"leftThigh", {-20, 0, 6}}, {"leftShin", {20, 0, 0}}, {"leftFoot", {20, 0, 0}},
        {"rightThigh", {10, 0, -6}}, {"rightShin", {15, 0, 0}}, {"rightFoot", {20, 0, 0}},
    }), {0, 0, 0});
    const Pose leanBack = With(Tuck(), {{"spine", {-8, 0, 0}}, {"head", {0, 6, 0}}});
    const Pose leanForward = With(Tuck(), {{"spine", {25, 0, 0}}, {"chest", {10, 4, 0}}, {"head", {-30, 6, 0}}});
    // Closes takeOff and opens the jump clips and landing, so these need to keep using the same
    // pose.
    const Pose squat = With(Crouch(), {{"spine", {10, 0, 0}}});
    const Pose crouchBreath = With(Crouch(), {{"spine", {21, 0, 0}}, {"leftShin", {110, 0, 0}}});

    // The air clips form a chain. For a back jump, takeOff ends on squat at 0.1, jumpBack goes
    // from squat to leanBack at 0.5, fallBack goes from leanBack to reachDown at 0.4, and landing
    // opens on squat and returns to Stance. Designated initialisers must keep the order in which
    // ClipSpec declares its members, so new entries follow name, keys, loops, note.
    return {
        {.name = "idle", .keys = {{0.0, Stance()}, {0.6, IdleBreath()}, {1.2, Stance()}}, .loops = true,
         .note = "fighting stance, breathing"},
        {.name = "moveForward",
         .keys = {{0.0, Stance()}, {0.2, stepOut}, {0.4, wide}, {0.6, rearUp}, {0.8, Stance()}},
         .loops = true, .note = "shuffle toward the opponent: lead foot, then rear foot"},
        {.name = "moveBack",
         .keys = {{0.0, Stance()}, {0.225, rearBack}, {0.45, wide}, {0.675, frontBack}, {0.9, Stance()}},
         .loops = true, .note = "shuffle away: rear foot, then lead foot"},
        {.name = "takeOff", .keys = {{0.0, Stance()}, {0.1, squat}}, .note = "crouch before the jump"},
        {.name = "jumpStraight", .keys = {{0.0, squat}, {0.15, gather}, {0.5, Tuck()}},
         .note = "rising, knees drawn up"},
        {.name = "jumpBack", .keys = {{0.0, squat}, {0.15, gather}, {0.5, leanBack}},
         .note = "rising backwards, leaning back"},
        {.name = "jumpForward", .keys = {{0.0, squat}, {0.15, gather}, {0.5, leanForward}},
         .note = "rising forwards, leaning in"},
        {.name = "fallStraight", .keys = {{0.0, Tuck()}, {0.4, reachDown}}, .note = "falling, legs reach for the floor"},
        {.name = "fallBack", .keys = {{0.0, leanBack}, {0.4, reachDown}}, .note = "falling after a back jump"},
        {.name = "fallForward", .keys = {{0.0, leanForward}, {0.4, reachDown}}, .note = "falling after a forward jump"},
        {.name = "landing", .keys = {{0.0, squat}, {0.15, Stance()}}, .note = "absorb the landing, back to stance"},
        {.name = "crouching", .keys = {{0.0, Crouch()}, {0.5, crouchBreath}, {1.0, Crouch()}}, .loops = true,
         .note = "crouching guard, breathing"},
    };
}

// Each hit or parry is derived from the guard it interrupts, with that guard as its resting pose,
// so adjusting a Block pose carries through to its clips. Hits pass 0.08 and 0.3 as their times,
// parries 0.1 and 0.3.
std::vector<ClipSpec> Guards() {
    // A blocked or parried blow pushes the guard back a little; a parry snaps the arms out.
    const auto pushed = [](const Pose& guard) {
        // Works on a copy and subtracts from the guard's own angles instead of setting fixed ones,
        // so one recoil suits the crouching, high, low and air guards. A lower spine x leans the
        // body back: leanBack has -8 where leanForward has 25.
        Pose pose = guard;
        pose.joints[BoneIndex("spine").value()].x -= 10;
        pose.joints[BoneIndex("head").value()].x -= 8;
        pose.hipsOffset.z -= 0.05;
        return pose;
    };
    // Gives the arms the same angles whichever guard it is handed; the crouching, high and air
    // parries use it. The low parry has its own pose below, which names only the left arm.
    const auto deflect = [](const Pose& guard) {
        return With(guard, {
            {"leftUpperArm", {-110, 35, 30}},
            {"leftForearm", {-60, 0, 0}},
            {"rightUpperArm", {-40, -10, -15}},
            {"rightForearm", {-120, 0, 0}},
        });
    };
    const Pose lowDeflect = With(BlockLow(), {{"leftUpperArm", {-40, 40, 20}}, {"leftForearm", {-30, 0, 0}}});

    return {
        {.name = "blockingCrouchingPose", .keys = Held(BlockCrouch(), 0.5), .loops = true,
         .note = "crouching block, held"},
        {.name = "blockingCrouchingHit", .keys = Reaction(BlockCrouch(), pushed(BlockCrouch()), 0.08, 0.3),
         .note = "crouching block taking a blow"},
        {.name = "blockingHighPose", .keys = Held(BlockHigh(), 0.5), .loops = true, .note = "standing block, held"},
        {.name = "blockingHighHit", .keys = Reaction(BlockHigh(), pushed(BlockHigh()), 0.08, 0.3),
         .note = "standing block taking a high blow"},
        {.name = "blockingLowHit", .keys = Reaction(BlockLow(), pushed(BlockLow()), 0.08, 0.3),
         .note = "standing block taking a low blow"},
        {.name = "blockingAirPose", .keys = Held(BlockAir(), 0.5), .loops = true, .note = "air block, held"},
        {.name = "blockingAirHit", .keys = Reaction(BlockAir(), pushed(BlockAir()), 0.08, 0.3),
         .note = "air block taking a blow"},
        {.name = "parryCrouching", .keys = Reaction(BlockCrouch(), deflect(BlockCrouch()), 0.1, 0.3),
         .note = "crouching parry: lead arm sweeps the blow aside"},
        {.name = "parryHigh", .keys = Reaction(BlockHigh(), deflect(BlockHigh()), 0.1, 0.3),
         .note = "standing parry of a high blow"},
        {.name = "parryLow", .keys = Reaction(BlockLow(), lowDeflect, 0.1, 0.3),
         .note = "standing parry of a low blow"},
        {.name = "parryAir", .keys = Reaction(BlockAir(), deflect(BlockAir()), 0.1, 0.3),
         .note = "air parry"},
    };
}

// Clips that put the fighter on the floor end on Lying, the pose standUp opens on, and blows taken
// standing without a fall return to Stance. impact is the moment the back meets the floor: bounce
// starts from it, and the fall, the sweep and both knockdowns pass through it.
std::vector<ClipSpec> Reactions() {
    const Pose impact = With(Lying(), {{"leftThigh", {-40, 0, 15}}, {"rightThigh", {-30, 0, -12}},
                                       {"head", {25, 0, 0}}});
    // Ends bounce and opens fallingFromBounce, so the two clips join in mid-air. That second clip
    // ends on AirHit, where fallDown begins.
    const Pose rebound = Airborne(With(Lying(), {
        {"hips", {-70, 0, 0}}, {"leftThigh", {-50, 0, 15}}, {"rightThigh", {-35, 0, -12}},
        {"leftUpperArm", {-40, 0, 60}}, {"rightUpperArm", {-40, 0, -60}},
    }), {0, -0.45, -0.1});
    const Pose toppling = Airborne(With(HitHigh(1.4), {{"hips", {-35, 0, 0}}}), {0, 0.05, -0.25});
    const Pose sweptUp = Airborne(With(Pose{}, {
        {"hips", {-60, 0, 0}}, {"spine", {20, 0, 0}}, {"head", {20, 0, 0}},
        {"leftUpperArm", {-60, 0, 40}}, {"rightUpperArm", {-60, 0, -40}},
        {"leftThigh", {-50, 0, 8}}, {"rightThigh", {-35, 0, -8}},
    }), {0, -0.35, 0});
    const Pose spun = Airborne(With(AirHit(), {{"hips", {-70, 45, 25}}}), {0, 0.05, -0.2});
    // Shared by getHitHigh_3 and getHitKnockBack, the two clips that step back and recover. The
    // right thigh goes to 35, behind the body, while the hips shift back by 0.2.
    const Pose staggerBack = Shifted(With(HitHigh(1.0), {
        {"rightThigh", {35, 0, -6}}, {"rightShin", {20, 0, 0}}, {"leftThigh", {-10, 0, 6}}, {"leftShin", {30, 0, 0}},
    }), {0, 0, -0.2});
    const Pose crouchRecoil = Shifted(With(Crouch(), {
        {"spine", {0, 0, 0}}, {"chest", {-5, 8, 0}}, {"head", {-35, 6, 0}},
    }), {0, 0, -0.06});
    const Pose slump = With(Kneel(), {{"spine", {35, 0, 0}}, {"head", {35, 5, 0}}});
    const Pose sinking = With(Stance(), {
        {"spine", {20, 0, 0}}, {"head", {25, 6, 0}},
        {"leftThigh", {-60, 0, 6}}, {"leftShin", {95, 0, 0}}, {"rightThigh", {-20, 0, -6}}, {"rightShin", {90, 0, 0}},
        {"leftUpperArm", {-10, 0, 10}}, {"leftForearm", {-30, 0, 0}},
        {"rightUpperArm", {-5, 0, -10}}, {"rightForearm", {-25, 0, 0}},
    });
    // Turns the crumple around: slump bends the spine forward to 35, and this pose takes it to -10
    // with the hips at -50, so the body drops backward onto Lying instead of onto its face.
    const Pose fallingBackFromKnees = With(Kneel(), {{"hips", {-50, -10, 0}}, {"spine", {-10, 0, 0}}, {"head", {0, 5, 0}}});

    // The argument to HitHigh and the length grow with the weight of the blow: getHitHigh peaks at
    // 1.0 and getHitHigh_2 at 1.3, ending at 0.45, while getHitHigh_3 peaks at 1.7 and ends at
    // 0.55. getHitAir repeats AirHit at 0.1 and 0.5 to hold the pose between them.
    return {
        {.name = "bounce", .keys = {{0.0, impact}, {0.4, rebound}}, .note = "hits the floor on the back and rebounds"},
        {.name = "fallingFromBounce", .keys = {{0.0, rebound}, {0.6, AirHit()}},
         .note = "comes down again after a bounce"},
        {.name = "fallDown", .keys = {{0.0, AirHit()}, {0.35, impact}, {0.8, Lying()}},
         .note = "lands on the back from an air hit"},
        {.name = "getHitCrouching", .keys = Reaction(Crouch(), crouchRecoil, 0.08, 0.4),
         .note = "struck while crouching"},
        {.name = "getHitHigh", .keys = Reaction(Stance(), HitHigh(1.0), 0.08, 0.35), .note = "struck in the face"},
        {.name = "getHitHigh_2", .keys = {{0.0, Stance()}, {0.1, HitHigh(1.3)}, {0.2, HitHigh(1.1)}, {0.45, Stance()}},
         .note = "medium blow to the face"},
        {.name = "getHitHigh_3",
         .keys = {{0.0, Stance()}, {0.1, HitHigh(1.7)}, {0.3, staggerBack}, {0.55, Stance()}},
         .note = "heavy blow to the face, a step back"},
        {.name = "getHitLow", .keys = Reaction(Stance(), HitLow(), 0.08, 0.35), .note = "struck in the belly"},
        {.name = "getHitHighKnockdown",
         .keys = {{0.0, Stance()}, {0.1, HitHigh(1.6)}, {0.35, toppling}, {0.6, impact}, {1.0, Lying()}},
         .note = "knocked off the feet onto the back"},
        {.name = "getHitHighLowKnockdown",
         .keys = {{0.0, Stance()}, {0.12, HitLow()}, {0.4, spun}, {0.65, impact}, {1.0, Lying()}},
         .note = "spun off the feet onto the back"},
        {.name = "getHitAir", .keys = {{0.0, Tuck()}, {0.1, AirHit()}, {0.5, AirHit()}},
         .note = "struck in the air, thrown back"},
        {.name = "getHitCrumple",
         .keys = {{0.0, Stance()}, {0.15, HitHigh(1.2)}, {0.45, sinking}, {0.7, Kneel()}, {0.9, slump},
                  {1.05, fallingBackFromKnees}, {1.2, Lying()}},
         .note = "dazed, sinks to the knees and falls back"},
        {.name = "getHitKnockBack", .keys = {{0.0, Stance()}, {0.1, HitHigh(1.5)}, {0.35, staggerBack}, {0.6, Stance()}},
         .note = "pushed far back, staggering"},
        {.name = "getHitSweep", .keys = {{0.0, Stance()}, {0.15, sweptUp}, {0.45, impact}, {0.8, Lying()}},
         .note = "legs swept away, falls on the back"},
        {.name = "standUp", .keys = {{0.0, Lying()}, {0.35, SitUp()}, {0.7, Crouch()}, {1.0, Stance()}},
         .note = "from the back to the fighting stance"},
    };
}

// Both clips start and end on Stance, as idle does, so they can be cut in between two rounds of it
// without a jump.
std::vector<ClipSpec> RestingIdles() {
    const Pose rollLeft = With(IdleBreath(), {
        {"neck", {0, 6, 20}}, {"head", {-8, 6, 15}}, {"leftUpperArm", {-35, 10, 20}}, {"rightUpperArm", {-40, 0, -8}},
    });
    // Mirrors rollLeft by flipping the sign of z on neck and head, 20 + 15 = 35 to one side and
    // then the other; their x and y stay the same, so the gaze does not wander. The raised
    // shoulder changes sides as well.
    const Pose rollRight = With(IdleBreath(), {
        {"neck", {0, 6, -20}}, {"head", {-8, 6, -15}}, {"leftUpperArm", {-52, 10, 8}}, {"rightUpperArm", {-22, 0, -22}},
    });
    const Pose fistsDown = With(Stance(), {
        {"leftUpperArm", {-10, 0, 12}}, {"leftForearm", {-60, 0, 0}},
        {"rightUpperArm", {-5, 0, -12}}, {"rightForearm", {-60, 0, 0}},
    });
    // Derived from fistsDown and not from Stance, so the arms stay loose while only the shins and
    // the left foot move.
    const Pose bounceUp = With(fistsDown, {{"leftShin", {25, 0, 0}}, {"rightShin", {8, 0, 0}}, {"leftFoot", {10, 0, 0}}});
    // idle_3 takes 0.4 to drop the fists and 0.4 to raise them again; the bounces between are
    // evenly spaced at 0.3, from 0.4 to 1.6. Keep that spacing when adding a bounce, or the rhythm
    // breaks.
    return {
        {.name = "idle_2",
         .keys = {{0.0, Stance()}, {0.5, rollLeft}, {1.0, Stance()}, {1.5, rollRight}, {2.0, Stance()}},
         .note = "resting idle: rolls the neck"},
        {.name = "idle_3",
         .keys = {{0.0, Stance()}, {0.4, fistsDown}, {0.7, bounceUp}, {1.0, fistsDown}, {1.3, bounceUp},
                  {1.6, fistsDown}, {2.0, Stance()}},
         .note = "resting idle: shakes the arms loose and bounces"},
    };
}

}  // namespace

std::vector<ClipSpec> BasicMoveClips() {
    std::vector<ClipSpec> clips;
    // The list holds function pointers, so a new group must take no arguments and return the same
    // vector type for `auto` to be deduced. Clips come out in the order the groups are named here.
    for (auto group : {Locomotion, Guards, Reactions, RestingIdles}) {
        // The vector returned by group() lives until this loop ends and nothing else refers to it,
        // so its clips can be moved out rather than copied.
        for (ClipSpec& clip : group()) clips.push_back(std::move(clip));
    }
    return clips;
}

}  // namespace arvex::mannequin
