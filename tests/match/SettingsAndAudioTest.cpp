// Saved sound settings and unlocks applied at start-up and written back, and music and sound
// playback through the headless audio device.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "MatchFakes.h"
#include "support/Fixtures.h"
#include "platform/Settings.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"

namespace arvex::test {
namespace {

using platform::Settings;
using Call = platform::RecordingAudioDevice::Call;
using Kind = platform::RecordingAudioDevice::Kind;

// The reference cast throws std::bad_cast when the current device is not the recording one, so a
// test stops there instead of reading calls nobody recorded.
platform::RecordingAudioDevice& Device() {
    return dynamic_cast<platform::RecordingAudioDevice&>(platform::AudioDevice::Current());
}

// Records 1 and 2 share the level Hard on purpose. The selected level alone resolves to the first
// match, index 1, while a saved index can still reach record 2. The expected indexes in the
// settings tests depend on this layout.
std::shared_ptr<PlimGlobalInfo> ConfigWithDifficulties() {
    auto config = std::make_shared<PlimGlobalInfo>();
    config->aiOptions.difficultySettings.resize(3);
    config->aiOptions.difficultySettings[0].difficultyLevel = AIDifficultyLevel::Easy;
    config->aiOptions.difficultySettings[1].difficultyLevel = AIDifficultyLevel::Hard;
    config->aiOptions.difficultySettings[2].difficultyLevel = AIDifficultyLevel::Hard;
    config->aiOptions.selectedDifficultyLevel = AIDifficultyLevel::Hard;
    return config;
}

TEST(SettingsTest, AFreshInstallStartsWithSoundOnAndWritesEveryKey) {
    GameHarness harness;
    harness.Boot(ConfigWithDifficulties());
    EXPECT_TRUE(PlimArvex::GetMusic());
    EXPECT_TRUE(PlimArvex::GetSoundFX());
    EXPECT_EQ(PlimArvex::GetMusicVolume(), 1);
    EXPECT_EQ(PlimArvex::GetSoundFXVolume(), 1);
    EXPECT_EQ(PlimArvex::musicAudioSource->volume(), 1);

    // What start-up wrote is on disk, not only in memory.
    platform::Settings::SetFile(harness.settingsFile());
    // The fallback of -1 is a value start-up does not store, so a key missing from the file fails
    // the check instead of passing as a default.
    EXPECT_EQ(Settings::GetInt("MusicEnabled", -1), 1);
    EXPECT_EQ(Settings::GetFloat("MusicVolume", -1), 1);
    EXPECT_EQ(Settings::GetInt("SoundsEnabled", -1), 1);
    EXPECT_EQ(Settings::GetFloat("SoundsVolume", -1), 1);
    EXPECT_EQ(Settings::GetInt("DifficultyLevel", -1), 1);  // the first Hard entry
    // Addresses are compared because the level cannot tell record 1 from record 2.
    EXPECT_EQ(PlimArvex::GetAIDifficulty(), &PlimArvex::config->aiOptions.difficultySettings[1]);
}

// Start-up sets every sound key and saves after each; only a value that differs from the file's
// may write it (a save renames a new file over the old, so the same inode means no write).
TEST(SettingsTest, AStartWithoutAChangeLeavesTheSettingsFileAlone) {
    // Declared outside the block because the path is needed after the first harness is destroyed.
    // The file itself has to outlive that harness too, which the assertion below checks.
    std::filesystem::path file;
    {
        GameHarness first;
        first.Boot(ConfigWithDifficulties());
        file = first.settingsFile();
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << "a fresh install writes its defaults";
    std::ifstream before(file);
    const std::string text((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    struct stat saved {};
    ASSERT_EQ(::stat(file.c_str(), &saved), 0);

    GameHarness second;
    // Has to come before Boot, which applies the saved settings and writes back what differs. Set
    // later, the second start would work on another file and the comparison would prove nothing.
    Settings::SetFile(file);
    second.Boot(ConfigWithDifficulties());
    // Gives a save made during play, not only one made by Boot, the chance to show up.
    second.RunFrames(30);
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, saved.st_ino) << "the second start wrote the file again";
    std::ifstream now(file);
    // The inode shows a replaced file only. Comparing the text as well catches a write in place,
    // which keeps the inode.
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(now)), std::istreambuf_iterator<char>()), text);
}

// Each saved value differs from what a fresh install would use, so a value that was not applied
// shows at once.
TEST(SettingsTest, SavedChoicesAreApplied) {
    GameHarness harness;
    {
        // The inner block closes the stream, and so flushes it, before Settings is pointed at the
        // file.
        std::ofstream file(harness.settingsFile());
        // In a raw string the \n stays as two characters, which JSON then reads as a line break.
        // The saved story list therefore holds a blank line between the names and a break at the
        // end, and neither may become a character: only Kaito and Mira are unlocked.
        file << R"({"MusicEnabled": 0, "MusicVolume": 0.25, "SoundsEnabled": 0, "SoundsVolume": 0.5,
                    "DifficultyLevel": 0, "UCSM": "Kaito\n\nMira\n", "UCVM": ""})";
    }
    Settings::SetFile(harness.settingsFile());
    harness.Boot(ConfigWithDifficulties());

    EXPECT_FALSE(PlimArvex::GetMusic());
    // Exact comparison works here because 0.25 and 0.5 have exact float representations.
    EXPECT_EQ(PlimArvex::GetMusicVolume(), 0.25f);
    EXPECT_EQ(PlimArvex::musicAudioSource->volume(), 0.25f);
    EXPECT_FALSE(PlimArvex::GetSoundFX());
    EXPECT_EQ(PlimArvex::GetSoundFXVolume(), 0.5f);
    EXPECT_EQ(PlimArvex::soundsAudioSource->volume(), 1);  // the setting scales each sound instead
    EXPECT_EQ(PlimArvex::GetAIDifficulty(), &PlimArvex::config->aiOptions.difficultySettings[0]);
    // The saved index 0 also moves the selected level, from the Hard of the configuration to the
    // Easy of record 0.
    EXPECT_EQ(PlimArvex::config->aiOptions.selectedDifficultyLevel, AIDifficultyLevel::Easy);
    EXPECT_EQ(Settings::GetInt("DifficultyLevel", -1), 0);
    EXPECT_EQ(PlimArvex::unlockedCharactersInStoryMode, (std::vector<std::string>{"Kaito", "Mira"}));
    EXPECT_TRUE(PlimArvex::unlockedCharactersInVersusMode.empty());

    PlimCharacterInfo zed;
    zed.characterName = "Zed";
    PlimArvex::UnlockCharacterInStoryMode(&zed);
    // The repeated unlock must change nothing: the saved list below ends in a single Zed.
    PlimArvex::UnlockCharacterInStoryMode(&zed);
    PlimArvex::UnlockCharacterInVersusMode(&zed);
    PlimArvex::SetMusicVolume(0.75f);
    Settings::SetFile(harness.settingsFile());  // read back from disk
    // The list is written back tidied. The blank line and the trailing break that were loaded are
    // gone, and Zed is added at the end.
    EXPECT_EQ(Settings::GetString("UCSM"), "Kaito\nMira\nZed");
    EXPECT_EQ(Settings::GetString("UCVM"), "Zed");
    EXPECT_EQ(Settings::GetFloat("MusicVolume"), 0.75f);
}

// A saved index picks its own record, even one sharing its level with an earlier record; one that
// names no record leaves the configuration's level, as on a fresh install.
TEST(SettingsTest, ASavedDifficultyIsAppliedOnlyWhenItNamesARecord) {
    // With three records, 0 to 2 are the valid indexes. The 3 is one past the end, -1 lies before
    // the start, and the quoted 2 and 1.5 are not whole numbers in JSON. All four fall back to
    // index 1, the first Hard record.
    const struct {
        const char* saved;
        std::size_t selected;
    } cases[] = {{"2", 2}, {"0", 0}, {"3", 1}, {"-1", 1}, {"\"2\"", 1}, {"1.5", 1}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.saved);
        GameHarness harness;
        // The temporary stream is destroyed at the end of this statement, so the file is complete
        // before SetFile on the next line.
        std::ofstream(harness.settingsFile()) << R"({"DifficultyLevel": )" << test.saved << "}";
        Settings::SetFile(harness.settingsFile());
        harness.Boot(ConfigWithDifficulties());
        EXPECT_EQ(PlimArvex::GetAIDifficulty(), &PlimArvex::config->aiOptions.difficultySettings[test.selected]);
        Settings::SetFile(harness.settingsFile());
        // Boot writes back the index in use, so an unusable value does not stay on disk: a saved 3
        // is read back as 1.
        EXPECT_EQ(Settings::GetInt("DifficultyLevel", -1), static_cast<int>(test.selected));
    }
}

// A mode offers the characters its list names plus those unlocked for it, in the order of the
// configuration. The story list {2} and the unlocked A give A, C, not C, A. The training room
// needs neither list nor unlock.
TEST(SettingsTest, SelectableCharactersComeFromTheListsAndTheUnlocks) {
    GameHarness harness;
    auto config = std::make_shared<PlimGlobalInfo>();
    // Sized in full before the loop, because the configuration keeps the addresses of the elements
    // and a growing vector would move them.
    std::vector<PlimCharacterInfo> roster(3);
    for (std::size_t i = 0; i < roster.size(); ++i) {
        roster[i].characterName = std::string(1, static_cast<char>('A' + i));
        config->characters.emplace_back(roster[i].characterName, &roster[i]);
    }
    // Takes index 3 with no character behind it. The versus list names that index, and the null
    // must not turn up in the result.
    config->characters.emplace_back("missing.json", nullptr);
    config->storyMode = StoryMode{};
    config->storyMode->selectableCharactersInStoryMode = {2};
    config->storyMode->selectableCharactersInVersusMode = {0, 3};
    harness.Boot(config);
    PlimArvex::UnlockCharacterInStoryMode(&roster[0]);
    PlimArvex::UnlockCharacterInVersusMode(&roster[1]);

    using List = std::vector<const PlimCharacterInfo*>;
    EXPECT_EQ(PlimArvex::GetStoryModeSelectableCharacters(), (List{&roster[0], &roster[2]}));
    EXPECT_EQ(PlimArvex::GetVersusModeSelectableCharacters(), (List{&roster[0], &roster[1]}));
    EXPECT_EQ(PlimArvex::GetTrainingRoomSelectableCharacters(), (List{&roster[0], &roster[1], &roster[2]}));
}

TEST(AudioTest, MusicRestartsOnlyWhenStoppedOrChanged) {
    GameHarness harness;
    harness.Boot(std::make_shared<PlimGlobalInfo>());
    const auto theme = std::make_shared<platform::AudioClip>("audio/theme.ogg");
    const auto other = std::make_shared<platform::AudioClip>("audio/other.ogg");
    // Counts over everything recorded so far, so the expected numbers add up through the test
    // instead of starting again at each step.
    const auto plays = [] {
        return std::count_if(Device().calls.begin(), Device().calls.end(), [](const Call& call) { return call.kind == Kind::Play; });
    };

    PlimArvex::PlayMusic(theme);
    // The same clip is already playing, so this second request must not reach the device as
    // another Play.
    PlimArvex::PlayMusic(theme);
    EXPECT_EQ(plays(), 1);
    EXPECT_TRUE(PlimArvex::IsPlayingMusic());
    EXPECT_TRUE(Device().calls.back().loop);
    PlimArvex::StopMusic();
    PlimArvex::PlayMusic(theme);
    EXPECT_EQ(plays(), 2);
    PlimArvex::PlayMusic(other);
    EXPECT_EQ(plays(), 3);
    EXPECT_EQ(PlimArvex::GetMusicClip(), other);

    PlimArvex::SetMusic(false);
    EXPECT_FALSE(PlimArvex::IsPlayingMusic());
    PlimArvex::PlayMusic(theme);  // becomes the clip, stays silent
    EXPECT_EQ(plays(), 3);
    PlimArvex::SetMusic(true);
    // Switching music back on starts the stored clip without a new PlayMusic call, which makes
    // this the fourth Play.
    EXPECT_EQ(plays(), 4);
    EXPECT_EQ(Device().calls.back().clip, "audio/theme.ogg");
}

TEST(AudioTest, SoundEffectsUseTheVolumeOfTheMomentTheyStartAndNothingWhenOff) {
    GameHarness harness;
    harness.Boot(std::make_shared<PlimGlobalInfo>());
    const auto hit = std::make_shared<platform::AudioClip>("audio/hit.wav");
    // Drops whatever Boot recorded, so the volumes collected below come from this test's sounds
    // alone.
    Device().calls.clear();

    PlimArvex::SetSoundFXVolume(0.5f);
    PlimArvex::PlaySound(hit);
    PlimArvex::SetSoundFXVolume(0.25f);
    PlimArvex::PlaySound(hit);
    // An explicit volume is used as given: the device gets 0.8, not 0.8 * 0.25 = 0.2.
    PlimArvex::PlaySound(hit, 0.8f);
    // An empty list has no clip to choose, so it must add no call.
    PlimArvex::PlaySound(std::vector<std::shared_ptr<platform::AudioClip>>{});
    PlimArvex::SetSoundFX(false);
    PlimArvex::PlaySound(hit, 1);
    // With sound effects off, neither a single clip with its own volume nor a list plays anything.
    // That is why three volumes are expected from seven statements.
    PlimArvex::PlaySound({hit, hit});

    std::vector<float> volumes;
    for (const Call& call : Device().calls)
        if (call.kind == Kind::PlayOnce) volumes.push_back(call.volume);
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.25f, 0.8f}));
}

TEST(AudioTest, SoundsNamedByContentLoadOnceFromTheAssets) {
    GameHarness harness(SourceDir() / "assets");
    harness.Boot(std::make_shared<PlimGlobalInfo>());
    Device().calls.clear();
    const platform::AssetHandle<platform::AudioClip> block("audio/block.wav");
    const platform::AssetHandle<platform::AudioClip> missing("audio/no-such-sound.wav");

    PlimArvex::PlaySound(block);
    // A list of one leaves nothing to chance, so the clip that plays is known.
    PlimArvex::PlaySound(std::vector{block});
    PlimArvex::PlaySound(missing);
    // An empty handle names no clip, so no music starts and the device hears nothing.
    PlimArvex::PlayMusic(platform::AssetHandle<platform::AudioClip>());

    // Four requests leave two calls, both for the block sound. The missing file is reported in the
    // log and the empty handle is passed over.
    ASSERT_EQ(Device().calls.size(), 2u);
    EXPECT_EQ(Device().calls[0].clip, "audio/block.wav");
    // Equal addresses show that the handle and a direct Load share one clip instead of reading the
    // file twice.
    EXPECT_EQ(block.get(), platform::AudioClip::Load("audio/block.wav").get());
    EXPECT_TRUE(harness.log().Contains(platform::LogLevel::Error, "audio/no-such-sound.wav"));
}

}  // namespace
}  // namespace arvex::test
