/*
 * Blends weighted clip samples into one local pose per bone. The constructor fixes the name lookup
 * and the mirror table. Evaluate then maps each clip's channels to bone numbers, samples them over
 * the rest pose, sums the results, divides by the total weight and mirrors last. Bone 0 is treated
 * apart: the name lookup leaves it out, it keeps its own side and it is not reflected.
 */
#include "platform/animation/Skeleton.h"

#include <array>
#include <utility>

namespace arvex::platform {
namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kSideTokens{{
    {"left", "right"}, {"Left", "Right"}, {"LEFT", "RIGHT"}, {"L_", "R_"}, {"_L", "_R"}}};

// Goes through the token pairs in both directions and returns the first swap that names a bone:
// "Hand_L" becomes "Hand_R" through the last pair. The search goes on from at + 1 because an
// earlier occurrence of the token may give a name no bone has.
int CounterpartOf(const std::string& name, const std::map<std::string, int>& index) {
    for (const auto& [left, right] : kSideTokens) {
        for (const auto& [from, to] : {std::pair{left, right}, std::pair{right, left}}) {
            for (size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + 1)) {
                std::string swapped = name;
                swapped.replace(at, from.size(), to);
                if (auto found = index.find(swapped); found != index.end()) return found->second;
            }
        }
    }
    return -1;
}

// Accumulates a weighted mean of local poses; quaternions are brought onto one hemisphere first.
struct BlendSum {
    glm::vec3 position{0.0f};
    glm::quat rotation{0.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{0.0f};
    float weight = 0.0f;

    void Add(const Trs& pose, float w) {
        position += pose.position * w;
        scale += pose.scale * w;
        // q and -q are the same rotation but cancel when added, so a pose pointing away from the
        // running sum is negated. The first pose has nothing to compare with and keeps its sign.
        const float sign = (weight > 0.0f && glm::dot(rotation, pose.rotation) < 0.0f) ? -1.0f : 1.0f;
        rotation = rotation + pose.rotation * (w * sign);
        weight += w;
    }
    // Divides by the summed weight, so it must be above zero; Evaluate checks that before calling.
    Trs Mean() const {
        return Trs{position / weight, glm::normalize(rotation), scale / weight};
    }
};

}  // namespace

std::vector<int> FindMirrorCounterparts(const std::vector<std::string>& names) {
    std::map<std::string, int> index;
    // emplace keeps the first index of a repeated name, so a later duplicate is not chosen as a
    // counterpart.
    for (int i = 0; i < static_cast<int>(names.size()); ++i) index.emplace(names[i], i);
    std::vector<int> counterparts(names.size());
    for (int i = 0; i < static_cast<int>(names.size()); ++i) {
        const int other = CounterpartOf(names[i], index);
        counterparts[i] = other >= 0 ? other : i;
    }
    return counterparts;
}

Trs Reflect(const Trs& pose) {
    // Conjugating by the reflection diag(-1, 1, 1): x of the position flips, and a rotation
    // keeps its x axis component while the y and z components change sign.
    return Trs{{-pose.position.x, pose.position.y, pose.position.z},
               glm::quat(pose.rotation.w, pose.rotation.x, -pose.rotation.y, -pose.rotation.z),
               pose.scale};
}

Skeleton::Skeleton(std::vector<std::string> boneNames, std::vector<Trs> restPose)
    : names_(std::move(boneNames)), rest_(std::move(restPose)) {
    // Makes rest_ exactly as long as the names, so each bone number is a valid index into it.
    rest_.resize(names_.size());
    for (int i = 1; i < static_cast<int>(names_.size()); ++i) firstBoneByName_.emplace(names_[i], i);
    // The animated object itself is no limb: it keeps its own side.
    std::vector<std::string> limbNames = names_;
    // An empty name holds no side token and equals no swapped name, so bone 0 maps to itself and
    // no limb pairs with it.
    if (!limbNames.empty()) limbNames[0].clear();
    mirrorOf_ = FindMirrorCounterparts(limbNames);
}

int Skeleton::BoneFor(const AnimationClip& clip, const std::string& node) const {
    if (auto found = firstBoneByName_.find(node); found != firstBoneByName_.end()) return found->second;
    if (!names_.empty() && !node.empty() && node == clip.keys().rootNode) return 0;
    return -1;
}

const std::vector<int>& Skeleton::ChannelBones(const AnimationClip& clip) const {
    const ClipKeys& keys = clip.keys();
    if (auto found = channelBones_.find(&keys); found != channelBones_.end()) return found->second.bones;
    // References into an unordered_map survive later insertions, so a returned list stays valid
    // while other clips are added.
    ChannelBoneList& list = channelBones_[&keys];
    list.keys = clip.sharedKeys();
    for (const NodeChannels& channel : keys.channels) list.bones.push_back(BoneFor(clip, channel.node));
    return list.bones;
}

SkeletonPose Skeleton::Evaluate(std::span<const ClipSample> samples, bool mirrored) const {
    std::vector<BlendSum> sums(names_.size());
    SkeletonPose result;
    std::vector<Trs> pose;
    for (const ClipSample& sample : samples) {
        // Written as a negated comparison so that a NaN weight is skipped too.
        if (!sample.clip || !(sample.weight > 0.0f)) continue;
        // Starting from the full rest pose lets a bone the clip does not animate still count at
        // the clip's weight: x = 4 at weight 3 and a rest x = 0 at weight 1 give 12 / 4 = 3.
        pose = rest_;
        const std::vector<NodeChannels>& channels = sample.clip->keys().channels;
        const std::vector<int>& bones = ChannelBones(*sample.clip);
        for (size_t i = 0; i < channels.size(); ++i) {
            const int bone = bones[i];
            if (bone < 0) continue;
            channels[i].SampleInto(sample.time, pose[bone]);
            if (bone == 0) result.rootDriven = true;
        }
        for (size_t bone = 0; bone < pose.size(); ++bone) sums[bone].Add(pose[bone], sample.weight);
    }
    result.bones.resize(names_.size());
    for (size_t bone = 0; bone < names_.size(); ++bone)
        result.bones[bone] = sums[bone].weight > 0.0f ? sums[bone].Mean() : rest_[bone];
    if (mirrored) {
        // Mirroring reads from a copy, since a bone's counterpart may already have been
        // overwritten in the result.
        std::vector<Trs> unmirrored = result.bones;
        // Bone 0 places the model in its parent: it defines the model space being reflected.
        for (size_t bone = 1; bone < names_.size(); ++bone) result.bones[bone] = Reflect(unmirrored[mirrorOf_[bone]]);
    }
    return result;
}

}  // namespace arvex::platform
