// The player's saved settings, the unlocked characters, and music and sound playback.
#include <algorithm>

#include "match/PlimArvex.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Settings.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/ScreenText.h"

namespace arvex {

using platform::Settings;

namespace {
// Saves at once, so a setter that uses it needs no later save call.
void SaveInt(const char* key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

void SaveFloat(const char* key, float value) {
    Settings::SetFloat(key, value);
    Settings::Save();
}

// Writes one name per line with no newline at the end; empty names are dropped, so "A", "", "B"
// becomes "A\nB". A name must not contain a newline, because SplitNames would read it back as two.
std::string JoinNames(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        if (!joined.empty()) joined += '\n';
        joined += name;
    }
    return joined;
}

std::vector<std::string> SplitNames(const std::string& text) {
    std::vector<std::string> names;
    std::size_t begin = 0;
    // The last name has no newline after it, so its end is clamped to the text size, and the next
    // begin then passes the size and ends the loop. For "A\nB" begin goes 0, 2, 4 and yields A and
    // B.
    while (begin <= text.size()) {
        const std::size_t end = std::min(text.find('\n', begin), text.size());
        // Empty pieces are skipped, so an empty text gives an empty list instead of one empty
        // name.
        if (end > begin) names.push_back(text.substr(begin, end - begin));
        begin = end + 1;
    }
    return names;
}

// The reference is to one of the manager's own lists, which SaveUnlockedCharacters reads, so the
// name has to be added before the save. A null, unnamed or already listed character changes
// nothing, but both lists are still written.
void Unlock(std::vector<std::string>& names, const PlimCharacterInfo* character) {
    if (character != nullptr && !character->characterName.empty() &&
        std::find(names.begin(), names.end(), character->characterName) == names.end())
        names.push_back(character->characterName);
    PlimArvex::SaveUnlockedCharacters();
}

void RemoveUnlocked(std::vector<std::string>& names, const PlimCharacterInfo* character) {
    if (character != nullptr && !character->characterName.empty()) {
        const auto found = std::find(names.begin(), names.end(), character->characterName);
        // Erases one entry at most, which is enough for names added by Unlock, since it refuses
        // duplicates.
        if (found != names.end()) names.erase(found);
    }
    PlimArvex::SaveUnlockedCharacters();
}

bool Contains(const std::vector<int>& indexes, int index) {
    return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// The present characters, in configuration order, that pass `selectable(index, character)`.
template <class Selectable>
std::vector<const PlimCharacterInfo*> SelectableCharacters(const PlimGlobalInfo& config, Selectable selectable) {
    std::vector<const PlimCharacterInfo*> found;
    for (std::size_t i = 0; i < config.characters.size(); ++i) {
        const PlimCharacterInfo* character = config.characters[i].get();
        // The index is the position in the configuration, and empty slots still count. With A, an
        // empty slot and C, C is tested as index 2, matching the index lists of the story mode
        // options.
        if (character != nullptr && selectable(static_cast<int>(i), *character)) found.push_back(character);
    }
    return found;
}

// One of the clips, drawn uniformly; none from an empty list.
template <class Clip>
const Clip* PickOne(const std::vector<Clip>& clips) {
    if (clips.empty()) return nullptr;
    // The result points into the caller's vector, so it is valid only while that vector lives
    // unchanged.
    return &clips[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(clips.size())))];
}

const std::vector<int>& StoryIndexes(const PlimGlobalInfo& config) {
    // The function returns a reference, so the empty list must outlive the call; a local one would
    // dangle.
    static const std::vector<int> none;
    return config.storyMode ? config.storyMode->selectableCharactersInStoryMode : none;
}

const std::vector<int>& VersusIndexes(const PlimGlobalInfo& config) {
    static const std::vector<int> none;
    return config.storyMode ? config.storyMode->selectableCharactersInVersusMode : none;
}
}  // namespace

// ---- Start-up ----

// Music on the main camera's own source (added when missing), effects on a second one beside it.
void PlimArvex::SetUpAudio() {
    platform::SceneObject* camera = platform::Scene::mainCamera();
    // Without a camera the two source references are not assigned. The playback methods test for a
    // missing source, so they then do nothing.
    if (camera == nullptr) {
        platform::Log::Warning("PlimArvex: no main camera in the first scene; music and sounds will not play");
        return;
    }
    auto* music = camera->GetComponent<platform::AudioSource>();
    if (music == nullptr) music = camera->AddComponent<platform::AudioSource>();
    music->loop = true;
    music->playOnAwake = false;
    // Reads the configuration, which therefore has to be loaded before this call.
    music->volume(config->musicVolume);
    musicAudioSource = music;

    // A source of its own lets StopSounds silence the effects while the music goes on. Each call
    // adds another one, so this belongs to start-up only.
    auto* sounds = camera->AddComponent<platform::AudioSource>();
    sounds->loop = false;
    sounds->playOnAwake = false;
    sounds->volume(1);
    soundsAudioSource = sounds;
}

// A setting without a saved value falls back to on or to full volume. Every setter also writes its
// value back, so these defaults are stored the first time.
void PlimArvex::ApplySavedSettings() {
    SetMusic(Settings::GetInt(musicEnabledKey, 1) > 0);
    SetMusicVolume(Settings::GetFloat(musicVolumeKey, 1));
    SetSoundFX(Settings::GetInt(soundsEnabledKey, 1) > 0);
    SetSoundFXVolume(Settings::GetFloat(soundsVolumeKey, 1));
}

// The player's choice from the options screen outlives the configuration's level, which stays the
// default of a fresh install and of a saved index that no longer names a record.
void PlimArvex::ApplySavedDifficulty() {
    const auto& all = config->aiOptions.difficultySettings;
    const int saved = Settings::GetInt(difficultyLevelKey, -1);
    // The saved number is a position in the list, not a level. With three records, 2 picks the
    // third, while 3 or the fallback -1 leads to the configured level.
    if (saved >= 0 && static_cast<std::size_t>(saved) < all.size())
        SetAIDifficulty(&all[static_cast<std::size_t>(saved)]);
    else
        SetAIDifficulty(config->aiOptions.selectedDifficultyLevel);
}

// ---- Sound settings, debug mode and difficulty ----

void PlimArvex::SetMusic(bool on) {
    // Read before anything changes, so switching music on while it already plays does not restart
    // it.
    const bool wasPlaying = IsPlayingMusic();
    // Must come before PlayMusic, which starts nothing while this flag is off.
    config->music = on;
    if (on && !wasPlaying) PlayMusic();
    if (!on && wasPlaying) StopMusic();
    SaveInt(musicEnabledKey, on ? 1 : 0);
}

bool PlimArvex::GetMusic() { return config->music; }

void PlimArvex::SetMusicVolume(float volume) {
    // Kept even when there is no source yet, because SetUpAudio takes its starting volume from
    // here.
    config->musicVolume = volume;
    if (auto* music = musicAudioSource.get()) music->volume(volume);
    SaveFloat(musicVolumeKey, volume);
}

// Answers 1 before a configuration is loaded, unlike GetMusic, which needs one.
float PlimArvex::GetMusicVolume() { return config ? config->musicVolume : 1; }

void PlimArvex::SetSoundFX(bool on) {
    config->soundfx = on;
    SaveInt(soundsEnabledKey, on ? 1 : 0);
}

bool PlimArvex::GetSoundFX() { return config->soundfx; }

// The effects source stays at volume 1: the setting scales each sound as it starts.
void PlimArvex::SetSoundFXVolume(float volume) {
    config->soundfxVolume = volume;
    SaveFloat(soundsVolumeKey, volume);
}

float PlimArvex::GetSoundFXVolume() { return config ? config->soundfxVolume : 1; }

void PlimArvex::SetDebugMode(bool on) {
    config->debugOptions.debugMode = on;
    if (auto* text = debugger1.get()) text->enabled = on;
    if (auto* text = debugger2.get()) text->enabled = on;
}

// Selects the first record with this level; if none has it, the current selection stays.
void PlimArvex::SetAIDifficulty(AIDifficultyLevel level) {
    const auto& settings = config->aiOptions.difficultySettings;
    const auto found = std::find_if(settings.begin(), settings.end(),
                                    [&](const AIDifficultySettings& entry) { return entry.difficultyLevel == level; });
    if (found != settings.end()) SetAIDifficulty(&*found);
}

void PlimArvex::SetAIDifficulty(const AIDifficultySettings* settings) {
    AIOptions& ai = config->aiOptions;
    ai.selectedDifficulty.Select(settings);
    // Null goes to Select and no further: the configured level and the saved index keep their
    // values.
    if (settings == nullptr) return;
    ai.selectedDifficultyLevel = settings->difficultyLevel;
    const auto& all = ai.difficultySettings;
    for (std::size_t i = 0; i < all.size(); ++i)
        if (&all[i] == settings) SaveInt(difficultyLevelKey, static_cast<int>(i));
}

const AIDifficultySettings* PlimArvex::GetAIDifficulty() { return config->aiOptions.selectedDifficulty.get(); }

// ---- Music and sound effects ----

void PlimArvex::PlayMusic(const std::shared_ptr<platform::AudioClip>& clip) {
    auto* music = musicAudioSource.get();
    if (!clip || music == nullptr) return;
    const bool changed = clip != music->clip();
    // The clip is changed even while music is off, so that SetMusic(true) later starts the right
    // one.
    if (changed) music->clip(clip);
    // The same clip is left running if it is already playing, so asking for it again does not
    // restart the track.
    if (config->music && (changed || !music->isPlaying())) music->Play();
}

void PlimArvex::PlayMusic() {
    auto* music = musicAudioSource.get();
    if (music != nullptr && config->music && !music->isPlaying() && music->clip()) music->Play();
}

void PlimArvex::StopMusic() {
    // The clip stays on the source, which lets PlayMusic without arguments start it again.
    if (auto* music = musicAudioSource.get(); music && music->clip()) music->Stop();
}

bool PlimArvex::IsPlayingMusic() {
    const auto* music = musicAudioSource.get();
    return music != nullptr && music->clip() && music->isPlaying();
}

std::shared_ptr<platform::AudioClip> PlimArvex::GetMusicClip() {
    const auto* music = musicAudioSource.get();
    return music ? music->clip() : nullptr;
}

bool PlimArvex::IsMusicLooped() {
    const auto* music = musicAudioSource.get();
    return music != nullptr && music->loop;
}

void PlimArvex::LoopMusic(bool loop) {
    if (auto* music = musicAudioSource.get()) music->loop = loop;
}

// The given volume is used as it is; the player's effects volume comes in only through the
// overloads without a volume.
void PlimArvex::PlaySound(const std::shared_ptr<platform::AudioClip>& clip, float volume) {
    auto* sounds = soundsAudioSource.get();
    if (config->soundfx && clip && sounds != nullptr) sounds->PlayOnce(clip, volume);
}

void PlimArvex::PlaySound(const std::shared_ptr<platform::AudioClip>& clip) { PlaySound(clip, GetSoundFXVolume()); }

void PlimArvex::PlaySound(const std::vector<std::shared_ptr<platform::AudioClip>>& clips) {
    // An empty list plays nothing. The chosen clip goes through the single-clip overload and so
    // gets the effects volume.
    if (const auto* clip = PickOne(clips)) PlaySound(*clip);
}

// The handle overloads fetch the clip and pass it on, so the on/off settings and null checks above
// apply to them too.
void PlimArvex::PlayMusic(const platform::AssetHandle<platform::AudioClip>& clip) {
    PlayMusic(platform::AudioClip::Get(clip));
}

void PlimArvex::PlaySound(const platform::AssetHandle<platform::AudioClip>& clip, float volume) {
    PlaySound(platform::AudioClip::Get(clip), volume);
}

void PlimArvex::PlaySound(const platform::AssetHandle<platform::AudioClip>& clip) {
    PlaySound(platform::AudioClip::Get(clip));
}

void PlimArvex::PlaySound(const std::vector<platform::AssetHandle<platform::AudioClip>>& clips) {
    if (const auto* clip = PickOne(clips)) PlaySound(*clip);
}

void PlimArvex::StopSounds() {
    if (auto* sounds = soundsAudioSource.get()) sounds->Stop();
}

// ---- Unlocked characters ----

void PlimArvex::LoadUnlockedCharacters() {
    unlockedCharactersInStoryMode = SplitNames(Settings::GetString(unlockedStoryKey));
    unlockedCharactersInVersusMode = SplitNames(Settings::GetString(unlockedVersusKey));
}

void PlimArvex::SaveUnlockedCharacters() {
    Settings::SetString(unlockedStoryKey, JoinNames(unlockedCharactersInStoryMode));
    Settings::SetString(unlockedVersusKey, JoinNames(unlockedCharactersInVersusMode));
    Settings::Save();
}

void PlimArvex::UnlockCharacterInStoryMode(const PlimCharacterInfo* character) {
    Unlock(unlockedCharactersInStoryMode, character);
}
void PlimArvex::UnlockCharacterInVersusMode(const PlimCharacterInfo* character) {
    Unlock(unlockedCharactersInVersusMode, character);
}
void PlimArvex::RemoveUnlockedCharacterInStoryMode(const PlimCharacterInfo* character) {
    RemoveUnlocked(unlockedCharactersInStoryMode, character);
}
void PlimArvex::RemoveUnlockedCharacterInVersusMode(const PlimCharacterInfo* character) {
    RemoveUnlocked(unlockedCharactersInVersusMode, character);
}
void PlimArvex::RemoveUnlockedCharactersInStoryMode() {
    // Takes back unlocked names only; characters listed by index in the story mode options stay
    // selectable.
    unlockedCharactersInStoryMode.clear();
    SaveUnlockedCharacters();
}
void PlimArvex::RemoveUnlockedCharactersInVersusMode() {
    unlockedCharactersInVersusMode.clear();
    SaveUnlockedCharacters();
}

std::vector<const PlimCharacterInfo*> PlimArvex::GetStoryModeSelectableCharacters() {
    return SelectableCharacters(*config, [](int index, const PlimCharacterInfo& character) {
        // The configuration names characters by position, unlocks go by name. Reordering the
        // characters therefore keeps the unlocks but makes the same index mean another character.
        return Contains(StoryIndexes(*config), index) || Contains(unlockedCharactersInStoryMode, character.characterName);
    });
}

std::vector<const PlimCharacterInfo*> PlimArvex::GetVersusModeSelectableCharacters() {
    return SelectableCharacters(*config, [](int index, const PlimCharacterInfo& character) {
        platform::Log::Info(character.characterName);
        return Contains(VersusIndexes(*config), index) || Contains(unlockedCharactersInVersusMode, character.characterName);
    });
}

std::vector<const PlimCharacterInfo*> PlimArvex::GetTrainingRoomSelectableCharacters() {
    return SelectableCharacters(*config, [](int index, const PlimCharacterInfo& character) {
        // Accepts a character that is open in either mode by either route. The walk visits each
        // configuration slot once, so one that qualifies in both modes is still listed once.
        return Contains(StoryIndexes(*config), index) || Contains(VersusIndexes(*config), index) ||
               Contains(unlockedCharactersInStoryMode, character.characterName) ||
               Contains(unlockedCharactersInVersusMode, character.characterName);
    });
}

}  // namespace arvex
