/*
 * Turns a playing time into pose values: WrapClipTime folds the time into the clip's length, and
 * SampleInto reads each keyed channel of a node at the result. Copies of a clip share one
 * immutable ClipKeys, so copying duplicates no key data. Sampling relies on finite times and
 * ascending keys.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace arvex::platform {
namespace {

glm::vec3 Interpolate(const glm::vec3& a, const glm::vec3& b, float f) { return a + (b - a) * f; }

// Shortest-arc spherical interpolation; neighbouring keys on opposite hemispheres would
// otherwise spin the long way round.
glm::quat Interpolate(const glm::quat& a, glm::quat b, float f) {
    if (glm::dot(a, b) < 0.0f) b = -b;
    return glm::normalize(glm::slerp(a, b, f));
}

template <class Value>
Value Sample(const KeyTrack<Value>& track, float time) {
    const auto& times = track.times;
    if (time <= times.front()) return track.values.front();
    if (time >= times.back()) return track.values.back();
    // The end tests above leave a time strictly inside the track, so both neighbours exist. With
    // times 0, 0.5, 1 and time 0.75, next is 2, previous is 1 and f is 0.5.
    const size_t next = static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const size_t previous = next - 1;
    if (track.interpolation == KeyInterpolation::Step) return track.values[previous];
    const float span = times[next] - times[previous];
    const float f = span > 0.0f ? (time - times[previous]) / span : 1.0f;
    return Interpolate(track.values[previous], track.values[next], f);
}

template <class Value>
bool HasKeys(const std::optional<KeyTrack<Value>>& track) {
    // Sample calls front() and uses one index for both arrays, so a track that is empty or has
    // unequal counts is ignored.
    return track && !track->times.empty() && track->times.size() == track->values.size();
}

}  // namespace

void NodeChannels::SampleInto(float clipTime, Trs& pose) const {
    if (HasKeys(translation)) pose.position = Sample(*translation, clipTime);
    if (HasKeys(rotation)) pose.rotation = Sample(*rotation, clipTime);
    if (HasKeys(scale)) pose.scale = Sample(*scale, clipTime);
}

float LastKeyTime(const std::vector<NodeChannels>& channels) {
    float last = 0.0f;
    auto consider = [&last](const auto& track) {
        if (track && !track->times.empty()) last = std::max(last, track->times.back());
    };
    for (const auto& channel : channels) {
        consider(channel.translation);
        consider(channel.rotation);
        consider(channel.scale);
    }
    return last;
}

// Null keys become an empty ClipKeys, so keys_ is never null and length() and keys() can
// dereference it unchecked.
AnimationClip::AnimationClip(std::string name, std::shared_ptr<const ClipKeys> keys, float frameRate)
    : name_(std::move(name)), keys_(keys ? std::move(keys) : std::make_shared<const ClipKeys>()), frameRate_(frameRate) {}

std::shared_ptr<AnimationClip> AnimationClip::Copy() const { return std::make_shared<AnimationClip>(*this); }

float WrapClipTime(WrapMode mode, float length, float time) {
    // A NaN would slip past both end tests in Sample, and fmod by a zero length gives NaN; both
    // cases become time 0.
    if (!std::isfinite(time) || length <= 0.0f) return 0.0f;
    switch (mode) {
        case WrapMode::Loop: {
            const float wrapped = std::fmod(time, length);
            // fmod keeps the sign of the time: with length 2, -0.5 stays -0.5 and is lifted to
            // 1.5.
            return wrapped < 0.0f ? wrapped + length : wrapped;
        }
        case WrapMode::PingPong: {
            float wrapped = std::fmod(time, 2.0f * length);
            if (wrapped < 0.0f) wrapped += 2.0f * length;
            // The period is there and back, twice the length. With length 2, time 3 reflects to 1,
            // and time 5 first wraps to 1 and stays there.
            return wrapped > length ? 2.0f * length - wrapped : wrapped;
        }
        default:
            return std::clamp(time, 0.0f, length);
    }
}

}  // namespace arvex::platform
