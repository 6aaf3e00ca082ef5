#pragma once
// Where audio sources send their sound: the desktop mixes it (SDL2_mixer), headless records what
// would have played so tests can read it. Sources are named by an id that stays fixed for their life.
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace arvex::platform {

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // A looping or single play of the source's own clip; replaces what the source played before.
    virtual void Play(int source, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) = 0;
    // A one-shot that overlaps whatever else the source plays; its volume is fixed now.
    virtual void PlayOnce(int source, const std::shared_ptr<AudioClip>& clip, float volume) = 0;
    // Stops everything of the source, one-shots included.
    virtual void Stop(int source) = 0;
    virtual void SetVolume(int source, float volume) = 0;
    virtual bool IsPlaying(int source) const = 0;

    // The device every source uses; the recording device until a backend installs its own.
    static AudioDevice& Current();
    static void Install(std::unique_ptr<AudioDevice> device);
};

// Headless: no sound, a list of what would have happened. A played clip counts as playing until it is
// stopped (nothing measures its length without decoding it).
class RecordingAudioDevice : public AudioDevice {
public:
    enum class Kind { Play, PlayOnce, Stop, Volume };
    struct Call {
        Kind kind;
        int source;
        std::string clip;  // empty for Stop and Volume
        float volume;
        bool loop;
    };

    void Play(int source, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void PlayOnce(int source, const std::shared_ptr<AudioClip>& clip, float volume) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;

    std::vector<Call> calls;

private:
    std::vector<int> playing_;
};

}  // namespace arvex::platform
