/*
 * Plays clips on SDL_mixer's channels and tracks which source holds which channel. Play and
 * PlayOnce both get a decoded chunk from ChunkFor and hand it to Start, which notes the source in
 * channelSource_; only Play also records the channel in ownChannel_. Channels get reused, so an
 * ownChannel_ entry counts only while channelSource_ still names the same source, and the methods
 * check that before acting on it.
 */
#include "platform/desktop/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/AssetPaths.h"
#include "platform/Log.h"

namespace arvex::platform::desktop {
namespace {

// Enough for the music, both fighters' hits and the announcer at once.
constexpr int kChannels = 32;

// Leaves nothing started on failure: the subsystem is shut down again if the mixer cannot open, so
// a second attempt can pick another driver.
bool StartAudio(std::string* reason) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *reason = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

// Maps 0..1 to SDL_mixer's 0..128, so 0.5 gives 64 and anything above 1 gives 128. The negated
// test also sends NaN to 0.
int MixerVolume(float volume) {
    if (!(volume > 0)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open() {
    std::string reason;
    if (!StartAudio(&reason)) {
        // The hint outranks the environment only for this start, so a later one tries the real device again.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        std::string dummyReason;
        const bool started = StartAudio(&dummyReason);
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        if (!started) {
            Log::Warning("No sound (" + reason + "), and SDL's dummy audio driver failed too: " + dummyReason);
            return nullptr;
        }
        Log::Warning("No sound device (" + reason + "): the game plays silently on SDL's dummy audio driver");
    }
    Mix_Init(MIX_INIT_OGG);
    return std::unique_ptr<MixerAudioDevice>(new MixerAudioDevice());
}

// Sized by the number of channels the mixer reports, with 0 meaning no source.
MixerAudioDevice::MixerAudioDevice() : channelSource_(static_cast<std::size_t>(Mix_AllocateChannels(kChannels)), 0) {}

MixerAudioDevice::~MixerAudioDevice() {
    // Playback stops first, since channels read from the chunks freed next; the mixer closes
    // before the SDL subsystem it runs on.
    Mix_HaltChannel(-1);
    for (auto& [file, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Keyed by resolved path, so clips naming the same file share one chunk. A failed decode is stored
// as null and not tried again.
Mix_Chunk* MixerAudioDevice::ChunkFor(const std::shared_ptr<AudioClip>& clip) {
    if (!clip) return nullptr;
    std::string error;
    const auto file = AssetPaths::Resolve(clip->name, &error);
    if (!file) return nullptr;  // AudioClip::Load refused and reported it already
    const std::string key = file->string();
    if (const auto found = chunks_.find(key); found != chunks_.end()) return found->second;
    // The file is closed here rather than by the mixer, which leaks it when the data is no sound.
    Mix_Chunk* chunk = nullptr;
    if (SDL_RWops* data = SDL_RWFromFile(key.c_str(), "rb")) {
        chunk = Mix_LoadWAV_RW(data, 0);
        SDL_RWclose(data);
    }
    if (!chunk) Log::Error("Sound \"" + clip->name + "\" cannot be decoded (" + key + "): " + Mix_GetError());
    chunks_.emplace(key, chunk);
    return chunk;
}

// Takes any free channel, looping without end or playing once, and returns -1 when none can be
// had. Only the first dropped sound is logged.
int MixerAudioDevice::Start(int source, Mix_Chunk* chunk, float volume, bool loop) {
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelSource_.size())) {
        if (!warnedFull_) Log::Warning(std::string("A sound was dropped: ") + Mix_GetError());
        warnedFull_ = true;
        return -1;
    }
    // A channel keeps the volume of its previous sound, so it is set on each start.
    Mix_Volume(channel, MixerVolume(volume));
    channelSource_[channel] = source;
    return channel;
}

// Replaces the source's own clip. If source 7 played on channel 3 and source 9 has since taken it,
// channelSource_[3] is 9 and that sound plays on. A null or undecodable clip still ends the old
// one.
void MixerAudioDevice::Play(int source, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    if (const auto own = ownChannel_.find(source); own != ownChannel_.end()) {
        if (channelSource_[own->second] == source) Mix_HaltChannel(own->second);
        ownChannel_.erase(own);
    }
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return;
    if (const int channel = Start(source, chunk, volume, loop); channel >= 0) ownChannel_[source] = channel;
}

// Not entered in ownChannel_, so one-shots may overlap the source's own clip; Stop still finds
// them through channelSource_.
void MixerAudioDevice::PlayOnce(int source, const std::shared_ptr<AudioClip>& clip, float volume) {
    if (Mix_Chunk* chunk = ChunkFor(clip)) Start(source, chunk, volume, false);
}

// A channel belongs to the source that started it last; a channel since taken by another source
// is left alone.
void MixerAudioDevice::Stop(int source) {
    for (std::size_t channel = 0; channel < channelSource_.size(); ++channel) {
        if (channelSource_[channel] != source) continue;
        Mix_HaltChannel(static_cast<int>(channel));
        channelSource_[channel] = 0;
    }
    ownChannel_.erase(source);
}

void MixerAudioDevice::SetVolume(int source, float volume) {
    const auto own = ownChannel_.find(source);
    if (own != ownChannel_.end() && channelSource_[own->second] == source) Mix_Volume(own->second, MixerVolume(volume));
}

// A finished clip keeps its ownChannel_ entry, so the mixer is asked whether the channel still
// sounds.
bool MixerAudioDevice::IsPlaying(int source) const {
    const auto own = ownChannel_.find(source);
    return own != ownChannel_.end() && channelSource_[own->second] == source && Mix_Playing(own->second) != 0;
}

}  // namespace arvex::platform::desktop
