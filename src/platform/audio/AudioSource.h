#pragma once
// A sound emitter on a scene object: one clip of its own (music: looping) and any number of
// overlapping one-shots. What it plays goes to the current AudioDevice.
#include <memory>

#include "platform/Component.h"
#include "platform/audio/AudioClip.h"

namespace arvex::platform {

class AudioSource : public Component {
public:
    AudioSource();

    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // A different clip stops the source: what played was the old clip.
    void clip(std::shared_ptr<AudioClip> newClip);

    float volume() const { return volume_; }
    void volume(float value);

    // Applies at the next Play.
    bool loop = false;
    // Plays the clip when the source starts.
    bool playOnAwake = true;

    bool isPlaying() const;
    void Play();
    // Stops the clip and every one-shot still sounding.
    void Stop();
    // Overlaps whatever plays; the volume (source volume x scale) is fixed when it starts.
    void PlayOnce(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

    int deviceId() const { return deviceId_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    int deviceId_;
};

}  // namespace arvex::platform
