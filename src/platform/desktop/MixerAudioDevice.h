#pragma once
// Sound on the desktop through SDL2_mixer: each clip decoded once (WAV or OGG) and played on the
// mixer's channels, a source's own clip (music loops) on one channel whose volume follows the
// source, one-shots on any free channel at the volume they started with.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;

namespace arvex::platform::desktop {

class MixerAudioDevice final : public AudioDevice {
public:
    // The sound device; where there is none (no sound card, an unknown SDL_AUDIODRIVER), SDL's
    // dummy driver, said once in the log, so the game runs the same, silently. Null only when
    // even that cannot start.
    static std::unique_ptr<MixerAudioDevice> Open();
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    void Play(int source, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) override;
    void PlayOnce(int source, const std::shared_ptr<AudioClip>& clip, float volume) override;
    void Stop(int source) override;
    void SetVolume(int source, float volume) override;
    bool IsPlaying(int source) const override;

private:
    MixerAudioDevice();
    // The decoded clip; null (its error logged once) when the file cannot be decoded.
    Mix_Chunk* ChunkFor(const std::shared_ptr<AudioClip>& clip);
    int Start(int source, Mix_Chunk* chunk, float volume, bool loop);

    std::map<std::string, Mix_Chunk*> chunks_;  // by file; null for files that failed
    std::vector<int> channelSource_;              // the source that last started each channel
    std::map<int, int> ownChannel_;               // source -> the channel of its own clip
    bool warnedFull_ = false;
};

}  // namespace arvex::platform::desktop
