/*
 * Holds the one device that sources play through, and implements the recording device that stands
 * in until another is installed. The recorder appends each request to a call list and separately
 * tracks which sources count as playing.
 */
#include "platform/audio/AudioDevice.h"

#include <algorithm>

#include "platform/Engine.h"

namespace arvex::platform {
namespace {
std::unique_ptr<AudioDevice>& Installed() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<RecordingAudioDevice>();
    return device;
}
// A reset engine forgets what it loaded and, headless, what it would have played.
[[maybe_unused]] const bool joinedEngineReset = (Engine::AddResetHook([] {
                                                     // Runs on an engine reset. The cast limits clearing
                                                     // to the recording device, which is emptied in
                                                     // place, so references from Current() stay valid; an
                                                     // installed device of another type is left alone.
                                                     AudioClip::ClearCache();
                                                     if (auto* recording = dynamic_cast<RecordingAudioDevice*>(Installed().get()))
                                                         *recording = RecordingAudioDevice{};
                                                 }),
                                                 true);
}  // namespace

AudioDevice& AudioDevice::Current() { return *Installed(); }

void AudioDevice::Install(std::unique_ptr<AudioDevice> device) {
    // Null brings back a fresh recording device, so Current() has something to return. The
    // previous device is destroyed here, which ends references to it.
    Installed() = device ? std::move(device) : std::make_unique<RecordingAudioDevice>();
}

void RecordingAudioDevice::Play(int source, const std::shared_ptr<AudioClip>& clip, float volume, bool loop) {
    calls.push_back({Kind::Play, source, clip ? clip->name : std::string(), volume, loop});
    // Replaying a source logs another call but lists its id once.
    if (!IsPlaying(source)) playing_.push_back(source);
}

// Does not mark the source as playing: IsPlaying follows the source's own clip.
void RecordingAudioDevice::PlayOnce(int source, const std::shared_ptr<AudioClip>& clip, float volume) {
    calls.push_back({Kind::PlayOnce, source, clip ? clip->name : std::string(), volume, false});
}

void RecordingAudioDevice::Stop(int source) {
    calls.push_back({Kind::Stop, source, {}, 0, false});
    playing_.erase(std::remove(playing_.begin(), playing_.end(), source), playing_.end());
}

void RecordingAudioDevice::SetVolume(int source, float volume) {
    calls.push_back({Kind::Volume, source, {}, volume, false});
}

bool RecordingAudioDevice::IsPlaying(int source) const {
    return std::find(playing_.begin(), playing_.end(), source) != playing_.end();
}

}  // namespace arvex::platform
