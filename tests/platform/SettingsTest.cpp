/*
 * Checks that typed settings reach their JSON file and come back from it, and that damaged files,
 * failed saves and other processes do not cost the player what was saved. Tests set values through
 * the static Settings calls, save, and then use Reopen to drop the state in memory so that the
 * next read comes from disk. Files are also written by hand to pose as damaged or abandoned ones,
 * and log captures check what is reported. A save writes nothing unless a value differs from what
 * is stored, so a test that needs a write must change something first.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "EngineFixture.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/Fixtures.h"

namespace arvex::test {
namespace {

using platform::LogLevel;
using platform::Settings;

// A file that cannot be opened gives an empty string, not a failure, so callers compare the text
// they expect.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The temporary stream closes at the end of the statement, so the text is in the file on return.
// It creates no folders; a test that writes before the first save makes the parent folder itself.
void WriteAll(const std::filesystem::path& file, const std::string& text) { std::ofstream(file) << text; }

class SettingsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        file_ = ScratchDir() / "config" / "settings.json";
        Settings::SetFile(file_);
    }
    // A fresh process reading the same file.
    void Reopen() {
        platform::Engine::Reset();
        Settings::SetFile(file_);
    }
    std::filesystem::path file_;
};

TEST_F(SettingsTest, ValuesSurviveASaveAndAFreshStart) {
    Settings::SetInt("MusicEnabled", 0);
    Settings::SetFloat("MusicVolume", 0.25f);
    Settings::SetFloat("SoundsVolume", 1.0f);
    // JSON does not allow a raw line break inside a string, so this value comes back only if it is
    // escaped on writing.
    Settings::SetString("UCSM", "Ryo\nKen");
    ASSERT_TRUE(Settings::Save());
    Reopen();
    EXPECT_EQ(Settings::GetInt("MusicEnabled", 1), 0);
    EXPECT_EQ(Settings::GetFloat("MusicVolume", 1), 0.25f);
    EXPECT_EQ(Settings::GetFloat("SoundsVolume", 0), 1.0f) << "a whole float stays a float";
    EXPECT_EQ(Settings::GetString("UCSM"), "Ryo\nKen");
    // This key was never set, so the caller's default comes back.
    EXPECT_EQ(Settings::GetInt("DifficultyLevel", 7), 7);
    // Another type reads as the default.
    EXPECT_EQ(Settings::GetFloat("MusicEnabled", 0.5f), 0.5f);
    EXPECT_EQ(Settings::GetInt("UCSM", -1), -1);
}

// A float is written as the shortest text that reads back as that float, so the file shows the
// number the player set, and reading it back gives the very same float.
TEST_F(SettingsTest, FloatsAreWrittenAsTheShortestTextOfTheFloat) {
    // 0.7f is really about 0.69999999, and 0.79999995f is the float just below 0.8f, so it needs
    // eight digits to stay apart from it. 1.0 keeps its ".0", which marks it as a float when it is
    // read back.
    const struct {
        float value;
        const char* written;
    } cases[] = {{0.7f, "0.7"}, {0.1f, "0.1"}, {1.0f, "1.0"}, {0.79999995f, "0.79999995"}, {1e-8f, "1e-08"}};
    for (const auto& c : cases) {
        Settings::SetFloat("MusicVolume", c.value);
        ASSERT_TRUE(Settings::Save());
        const std::string text = ReadAll(file_);
        // The line break after the number pins its end, so 0.70000001 would not pass for 0.7. It
        // matches because this is the one key in the file; a following entry would put a comma
        // there.
        EXPECT_NE(text.find(std::string("\"MusicVolume\": ") + c.written + "\n"), std::string::npos) << text;
        Reopen();
        EXPECT_EQ(Settings::GetFloat("MusicVolume", -1), c.value) << c.written;
    }
}

TEST_F(SettingsTest, AMissingFileIsSilentAndACorruptOneIsKeptAsBadWithDefaults) {
    {
        platform::Log::Capture log;
        EXPECT_EQ(Settings::GetInt("MusicEnabled", 1), 1);
        EXPECT_TRUE(log.Entries().empty());
    }
    std::filesystem::create_directories(file_.parent_path());
    auto kept = file_;
    kept += ".bad";
    // An object cut short, valid JSON that is not an object, and bytes that are not JSON.
    for (const char* corrupt : {"{\"MusicEnabled\": 0", "[1, 2]", "\x01\x02garbage"}) {
        WriteAll(file_, corrupt);
        Reopen();
        // Started after Reopen and still expected to see the warnings, so the file is read at the
        // first look-up and not when it is named.
        platform::Log::Capture log;
        EXPECT_EQ(Settings::GetInt("MusicEnabled", 1), 1) << corrupt;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, file_.string())) << corrupt;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, kept.string())) << corrupt;
        Settings::SetInt("SoundsEnabled", 0);
        ASSERT_TRUE(Settings::Save());
        // From the second round on a .bad file already exists, and it must now hold the newest
        // damaged text: "[1, 2]" replaces the cut-off object of the first round.
        EXPECT_EQ(ReadAll(kept), corrupt) << "the defaults are written over the file, not over what it held";
    }
}

TEST_F(SettingsTest, ANumberBeyondItsKindsRangeIsReportedAndReadsAsTheDefault) {
    std::filesystem::create_directories(file_.parent_path());
    // Over and Under lie one step outside a 32-bit int, and Unsigned is the largest 64-bit value,
    // which would wrap to -1. 1e39 fits a double but is beyond the largest float, about 3.4e38.
    // Kept and Volume show that one bad entry does not spoil its neighbours.
    WriteAll(file_, R"({"Kept": 7, "Unsigned": 18446744073709551615, "Over": 2147483648, "Under": -2147483649,
                        "Huge": 1e39, "Small": -1e39, "Volume": 0.5})");
    Reopen();
    platform::Log::Capture log;
    EXPECT_EQ(Settings::GetInt("Kept"), 7);
    EXPECT_EQ(Settings::GetFloat("Volume"), 0.5f);
    for (const char* key : {"Unsigned", "Over", "Under", "Huge", "Small"}) {
        EXPECT_FALSE(Settings::HasKey(key)) << key << ": never wrapped or made infinite";
        EXPECT_TRUE(log.Contains(LogLevel::Warning, file_.string() + "': key '" + key + "' holds")) << key;
    }
}

// A save replaces the file (a new one renamed over it), so an unchanged inode means no write.
ino_t FileIdentity(const std::filesystem::path& file) {
    struct stat status {};
    // A missing file gives 0, so a file that newly appears also counts as a write. The old and the
    // new file exist side by side until the rename, so their inodes differ across a single save.
    return ::stat(file.c_str(), &status) == 0 ? status.st_ino : 0;
}

TEST_F(SettingsTest, ASaveWritesOnlyWhenAValueChanged) {
    ASSERT_TRUE(Settings::Save());
    EXPECT_FALSE(std::filesystem::exists(file_)) << "nothing set, so no file";
    Settings::SetInt("MusicEnabled", 1);
    Settings::SetFloat("MusicVolume", 0.5f);
    Settings::SetString("UCSM", "Ryo");
    ASSERT_TRUE(Settings::Save());
    Reopen();
    struct Case {
        const char* what;
        void (*change)();
        bool writes;
    };
    // The cases share one file and run in order, each starting from what the last one left. UCSM
    // must still be "Ryo" when it is changed and changed back, so its deletion comes later.
    const Case cases[] = {
        {"the same values set again", [] { Settings::SetInt("MusicEnabled", 1); Settings::SetFloat("MusicVolume", 0.5f); }, false},
        {"a missing key deleted", [] { Settings::DeleteKey("SoundsEnabled"); }, false},
        {"a value changed and changed back", [] { Settings::SetString("UCSM", "Ken"); Settings::SetString("UCSM", "Ryo"); }, false},
        {"a value of another type", [] { Settings::SetFloat("MusicEnabled", 1); }, true},
        {"a key deleted", [] { Settings::DeleteKey("UCSM"); }, true},
        {"a new key", [] { Settings::SetInt("DifficultyLevel", 2); }, true},
    };
    for (const Case& c : cases) {
        const ino_t before = FileIdentity(file_);
        c.change();
        ASSERT_TRUE(Settings::Save()) << c.what;
        EXPECT_EQ(FileIdentity(file_) != before, c.writes) << c.what;
        // With nothing left to write, a save still reports success.
        ASSERT_TRUE(Settings::Save()) << c.what;
    }
    Reopen();
    EXPECT_EQ(Settings::GetFloat("MusicEnabled"), 1) << "what the saves wrote is what a fresh start reads";
    EXPECT_FALSE(Settings::HasKey("UCSM"));
    EXPECT_EQ(Settings::GetInt("DifficultyLevel"), 2);
}

// Each process saves through a temporary of its own; the one of another process is never touched.
std::filesystem::path TemporaryOf(const std::filesystem::path& file, long pid) {
    auto temporary = file;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "." + a temporary string.
    temporary += ".";
    // For process 1234 this gives settings.json.1234.tmp.
    temporary += std::to_string(pid);
    temporary += ".tmp";
    return temporary;
}

TEST_F(SettingsTest, AFailedSaveLeavesTheOldFileWhole) {
    Settings::SetInt("MusicEnabled", 1);
    ASSERT_TRUE(Settings::Save());
    const std::string saved = ReadAll(file_);

    // A crash before the rename leaves a stale temporary; it is neither read nor in the way.
    const auto temporary = TemporaryOf(file_, ::getpid());
    // It carries this process's own pid, so the next save needs exactly this name and has to get
    // past the leftover.
    WriteAll(temporary, "{\"MusicEnabled\": 0, \"half");
    Reopen();
    EXPECT_EQ(Settings::GetInt("MusicEnabled", 7), 1);
    // A new key, so that the save really writes; without a change the stale temporary would stay.
    Settings::SetInt("SoundsEnabled", 0);
    ASSERT_TRUE(Settings::Save());
    EXPECT_FALSE(std::filesystem::exists(temporary));

    // The temporary cannot be written: Save reports it and the old file stays as it was.
    const std::string before = ReadAll(file_);
    // A directory under that name cannot be opened as a file, even by root, whom file permissions
    // would not stop.
    std::filesystem::create_directory(temporary);
    Settings::SetInt("MusicEnabled", 0);
    platform::Log::Capture log;
    EXPECT_FALSE(Settings::Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "settings not saved"));
    EXPECT_EQ(ReadAll(file_), before);
    // Shows that the second save did change the file, so the comparison above is with the newest
    // save and not the first.
    EXPECT_NE(before, saved);
}

TEST_F(SettingsTest, TwoGamesSavingAtOnceBothSucceed) {
    Settings::SetInt("MusicEnabled", 1);
    ASSERT_TRUE(Settings::Save());
    // fork copies pending stdio output, and both processes could then print it.
    std::fflush(nullptr);
    const pid_t other = ::fork();
    ASSERT_NE(other, -1);
    int failed = 0;
    // Both processes run this loop, each counting its own failures in its own copy of the
    // variable. After the fork neither sees values the other sets.
    for (int i = 0; i < 40; ++i) {
        Settings::SetInt("Saves", i);  // a change, or the save would write nothing
        failed += Settings::Save() ? 0 : 1;
    }
    // The child leaves here with its result as exit status. _exit skips the fixture's tear-down
    // and the rest of the test run, which belong to the parent.
    if (other == 0) ::_exit(failed == 0 ? 0 : 1);
    int status = 0;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(failed, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the other game failed to save";
    Reopen();
    // Set before the fork, so both processes hold it and it survives whichever of them renames
    // last.
    EXPECT_EQ(Settings::GetInt("MusicEnabled", 7), 1);
    EXPECT_FALSE(std::filesystem::exists(TemporaryOf(file_, ::getpid())));
    EXPECT_FALSE(std::filesystem::exists(TemporaryOf(file_, other)));
}

TEST_F(SettingsTest, ASaveRemovesOnlyTheTemporariesOfEndedGames) {
    Settings::SetInt("MusicEnabled", 1);
    ASSERT_TRUE(Settings::Save());
    const pid_t ended = ::fork();
    ASSERT_NE(ended, -1);
    if (ended == 0) ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // The child has been waited for, so its pid no longer names a process; an unreaped one would
    // still be in the process table.
    const auto stale = TemporaryOf(file_, ended);
    const auto live = TemporaryOf(file_, ::getppid());  // a running game, perhaps saving right now
    // Shaped like a temporary, but with a word where the pid would be.
    const auto other = file_.parent_path() / "settings.json.backup.tmp";
    for (const auto& file : {stale, live, other}) WriteAll(file, "{\"half");
    // Changes the value, since the clean-up is expected of a save that writes.
    Settings::SetInt("MusicEnabled", 0);
    ASSERT_TRUE(Settings::Save());
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(live));
    EXPECT_TRUE(std::filesystem::exists(other)) << "not a temporary of a save";
}

TEST_F(SettingsTest, TheDefaultFileFollowsTheConfigHome) {
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    // Copied because setenv may invalidate what getenv returned. The pointer is later tested for
    // null only, to tell an unset variable from an empty one.
    const std::string restore = oldConfig ? oldConfig : "";
    setenv("XDG_CONFIG_HOME", "/tmp/arvex-config", 1);
    EXPECT_EQ(Settings::DefaultFile(), std::filesystem::path("/tmp/arvex-config/arvex/settings.json"));
    // An empty variable counts as unset. From .config/arvex/settings.json, two steps up lead to
    // .config.
    setenv("XDG_CONFIG_HOME", "", 1);
    EXPECT_EQ(Settings::DefaultFile().filename(), "settings.json");
    EXPECT_EQ(Settings::DefaultFile().parent_path().parent_path().filename(), ".config");
    if (oldConfig) setenv("XDG_CONFIG_HOME", restore.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace arvex::test
