#pragma once
// A skeletal animation clip: translation, rotation and scale keys per node name. Keys are shared
// between copies, because the animation players register private copies of every clip (each
// with its own name and wrap mode) and a fighter registers dozens of them at every stance change.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/AssetTypes.h"

namespace arvex::platform {

enum class KeyInterpolation { Linear, Step };

template <class Value>
struct KeyTrack {
    std::vector<float> times;  // seconds, ascending
    std::vector<Value> values;  // one per time
    KeyInterpolation interpolation = KeyInterpolation::Linear;
};

// Local position, rotation and scale of one node; also the pose of one bone.
struct Trs {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};
};

// The animated channels of one node; a channel without keys leaves that part of the pose alone.
struct NodeChannels {
    std::string node;
    std::optional<KeyTrack<glm::vec3>> translation;
    std::optional<KeyTrack<glm::quat>> rotation;
    std::optional<KeyTrack<glm::vec3>> scale;

    void SampleInto(float clipTime, Trs& pose) const;
};

// The immutable part of a clip that copies share.
struct ClipKeys {
    std::vector<NodeChannels> channels;
    float length = 0.0f;    // seconds: the last key of any channel
    std::string rootNode;   // the node at the top of the source file's scene, if the clip animates it
};

// Clip time for a playing time under a wrap mode: Loop wraps, PingPong reflects, others clamp.
float WrapClipTime(WrapMode mode, float length, float time);

class AnimationClip {
public:
    AnimationClip(std::string name, std::shared_ptr<const ClipKeys> keys, float frameRate = 30.0f);

    // A new clip object over the same keys, under its own name and wrap mode.
    std::shared_ptr<AnimationClip> Copy() const;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }
    float length() const { return keys_->length; }
    float frameRate() const { return frameRate_; }
    const ClipKeys& keys() const { return *keys_; }
    const std::shared_ptr<const ClipKeys>& sharedKeys() const { return keys_; }
    bool SharesKeysWith(const AnimationClip& other) const { return keys_ == other.keys_; }

    // Clip time for a playing time under the clip's own wrap mode.
    float WrapTime(float time) const { return WrapClipTime(wrapMode_, keys_->length, time); }

private:
    std::string name_;
    std::shared_ptr<const ClipKeys> keys_;
    float frameRate_;
    WrapMode wrapMode_ = WrapMode::Default;
};

// The time of the last key over all channels.
float LastKeyTime(const std::vector<NodeChannels>& channels);

}  // namespace arvex::platform
