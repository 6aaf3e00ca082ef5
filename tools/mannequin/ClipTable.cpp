/*
 * Builds short key lists for held and reacting poses, and joins the two groups of clips into one,
 * moving each clip instead of copying its keys.
 */
#include "ClipTable.h"

namespace arvex::mannequin {

std::vector<Key> Held(const Pose& pose, double length) { return {{0.0, pose}, {length, pose}}; }

std::vector<Key> Reaction(const Pose& rest, const Pose& peak, double peakTime, double length) {
    return {{0.0, rest}, {peakTime, peak}, {length, rest}};
}

std::vector<ClipSpec> AllClips() {
    std::vector<ClipSpec> clips = BasicMoveClips();
    for (ClipSpec& clip : MoveClips()) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace arvex::mannequin
