/*
 * Looks through the clip table for slips in names, key times, loop ends and active windows, and
 * gathers a line for each one instead of stopping at the first.
 */
#include "ClipCheck.h"

#include <cmath>
#include <set>

namespace arvex::mannequin {

namespace {

bool SamePose(const Pose& a, const Pose& b) {
    for (int bone = 0; bone < kBoneCount; ++bone) {
        // A quaternion and its negative are the same rotation, hence the abs. The limit lets about
        // 0.005 degrees pass, and a bone turned by a full 360 degrees counts as equal.
        if (std::abs(glm::dot(Rotation(a.joints[bone]), Rotation(b.joints[bone]))) < 1.0 - 1e-9) return false;
    }
    const glm::dvec3 apart = HipsTranslation(a) - HipsTranslation(b);
    return glm::dot(apart, apart) < 1e-12;
}

}  // namespace

std::vector<std::string> CheckClips(const std::vector<ClipSpec>& clips) {
    std::vector<std::string> problems;
    std::set<std::string> names;
    for (const ClipSpec& clip : clips) {
        const auto problem = [&](const std::string& text) { problems.push_back(clip.name + ": " + text); };
        if (!names.insert(clip.name).second) problem("name used twice");
        if (clip.keys.size() < 2) {
            problem("needs at least two keys");
            // The checks below read the first and last key, which an empty list lacks.
            continue;
        }
        if (clip.keys.front().time != 0.0) problem("first key must be at 0 s");
        for (size_t k = 1; k < clip.keys.size(); ++k) {
            if (clip.keys[k].time <= clip.keys[k - 1].time) problem("key times must increase");
        }
        if (clip.loops && !SamePose(clip.keys.front().pose, clip.keys.back().pose)) {
            problem("a looping clip must end on its first pose");
        }
        // The end may equal the clip's length, but begin must come before end.
        if (clip.active && !(clip.active->begin >= 0.0 && clip.active->begin < clip.active->end &&
                             clip.active->end <= clip.Length())) {
            problem("active window must lie inside the clip");
        }
    }
    return problems;
}

}  // namespace arvex::mannequin
