#pragma once
// Every clip of the mannequin as a table of key poses. Keys are interpolated linearly
// (spherically for rotations); a clip's length is its last key's time. Consecutive keys of
// one bone stay well under 180 degrees apart so the interpolation turns the way authored.
#include "Pose.h"

#include <optional>
#include <string>
#include <vector>

namespace arvex::mannequin {

struct Key {
    double time;  // seconds
    Pose pose;
};

// Seconds during which an attack's limb is at full reach: the hit's active frames.
struct ActiveWindow {
    double begin;
    double end;
};

struct ClipSpec {
    std::string name;
    std::vector<Key> keys;
    bool loops = false;  // first pose equals the last: walks, idles and held poses
    std::optional<ActiveWindow> active{};
    std::string note{};

    double Length() const { return keys.back().time; }
};

// A pose held still, for block poses and the like (playable looped or clamped).
std::vector<Key> Held(const Pose& pose, double length);
// From a pose to a peak and back: hit, block and parry reactions.
std::vector<Key> Reaction(const Pose& rest, const Pose& peak, double peakTime, double length);

std::vector<ClipSpec> BasicMoveClips();
std::vector<ClipSpec> MoveClips();  // the cinematic and attack moves of the sample characters
std::vector<ClipSpec> AllClips();  // basic moves first, then the moves

}  // namespace arvex::mannequin
