/*
 * Forwards a scene object's sound requests to whatever device is current at the time of the call,
 * identified by an id taken at construction. Clip and volume are kept here and handed over on
 * Play.
 */
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioDevice.h"

namespace arvex::platform {
namespace {
int nextDeviceId = 1;
}  // namespace

AudioSource::AudioSource() : deviceId_(nextDeviceId++) {}

void AudioSource::clip(std::shared_ptr<AudioClip> newClip) {
    if (newClip == clip_) return;
    // Stops before the swap, so the device does not go on playing a clip this source no longer
    // holds.
    if (isPlaying()) Stop();
    clip_ = std::move(newClip);
}

void AudioSource::volume(float value) {
    volume_ = value;
    AudioDevice::Current().SetVolume(deviceId_, value);
}

bool AudioSource::isPlaying() const { return AudioDevice::Current().IsPlaying(deviceId_); }

void AudioSource::Play() {
    if (clip_) AudioDevice::Current().Play(deviceId_, clip_, volume_, loop);
}

void AudioSource::Stop() { AudioDevice::Current().Stop(deviceId_); }

void AudioSource::PlayOnce(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    // The product is passed once: source volume 0.5 with scale 0.8 plays at 0.4.
    if (oneShot) AudioDevice::Current().PlayOnce(deviceId_, oneShot, volume_ * volumeScale);
}

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::OnDestroy() { Stop(); }

}  // namespace arvex::platform
