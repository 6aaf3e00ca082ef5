#pragma once
// The bones an animator drives, by name, and the pose evaluation over them: clips sampled into
// local TRS, weighted local blending, and mirroring. Pure data, so it is the same headless and
// on the desktop and can be checked without a scene.
#include <map>
#include <span>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationClip.h"

namespace arvex::platform {

// One clip's contribution to a pose: the clip time to sample (already wrapped by whoever plays
// it, since a playing state may wrap otherwise than its clip) and its weight.
struct ClipSample {
    const AnimationClip* clip = nullptr;
    float time = 0.0f;
    float weight = 1.0f;
};

struct SkeletonPose {
    std::vector<Trs> bones;
    bool rootDriven = false;  // some sampled clip animates bone 0 (the animated object itself)
};

class Skeleton {
public:
    Skeleton() = default;
    // Bone 0 is the animated object itself; the others are its descendants in pre-order.
    // `restPose` is each bone's local TRS when the skeleton was taken, for bones no clip animates.
    Skeleton(std::vector<std::string> boneNames, std::vector<Trs> restPose);

    size_t size() const { return names_.size(); }
    const std::vector<std::string>& boneNames() const { return names_; }
    const std::vector<Trs>& restPose() const { return rest_; }
    // The bone a channel of `clip` drives, or -1: the first descendant of that name, else the
    // animated object itself for the channel of the clip's root node.
    int BoneFor(const AnimationClip& clip, const std::string& node) const;
    // The left/right counterpart of each bone (itself when it has none).
    const std::vector<int>& mirrorOf() const { return mirrorOf_; }

    // Weighted local blend of the samples; weights are normalised, and no weight leaves the rest pose.
    // Mirrored: the model-space pose reflected across x = 0 with left and right bones swapped.
    SkeletonPose Evaluate(std::span<const ClipSample> samples, bool mirrored) const;

private:
    // BoneFor each channel of the clip's keys. Found by name once per keys and kept: a fighter
    // samples the same few clips every step. The keys are held, so no other keys take their address.
    const std::vector<int>& ChannelBones(const AnimationClip& clip) const;

    std::vector<std::string> names_;
    std::vector<Trs> rest_;
    std::map<std::string, int> firstBoneByName_;  // descendants only
    std::vector<int> mirrorOf_;
    struct ChannelBoneList {
        std::shared_ptr<const ClipKeys> keys;
        std::vector<int> bones;
    };
    mutable std::unordered_map<const ClipKeys*, ChannelBoneList> channelBones_;
};

// Counterparts by name: "left"/"right", "Left"/"Right", "LEFT"/"RIGHT", "L_"/"R_" and "_L"/"_R",
// anywhere in the name, paired only when the swapped name is a bone too, so "_Leg" pairs with nothing.
std::vector<int> FindMirrorCounterparts(const std::vector<std::string>& names);

// A local pose reflected across the parent's x = 0 plane. Applied to every bone below the
// animated object, it reflects the whole model-space pose.
Trs Reflect(const Trs& pose);

}  // namespace arvex::platform
