// A game killed while it saves its settings leaves either the file it had or the one it was writing,
// whole, and the next start reads it. The saver is a program of its own, started fresh each time:
// a fork of this test process would carry its threads and sanitizer state into the child.
#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

#include "EngineFixture.h"
#include "platform/Log.h"
#include "platform/Settings.h"
#include "support/Fixtures.h"
#include "support/programs/SettingsGeneration.h"

extern char** environ;

namespace arvex::test {
namespace {

using platform::Settings;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The saver's stdout is `ready`: it writes one byte there once its first save is done.
pid_t StartSaver(const std::filesystem::path& file, int& ready) {
    int ends[2];
    if (::pipe(ends) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
    std::string program = ARVEX_SETTINGS_SAVER_EXE, path = file.string();
    char* argv[] = {program.data(), path.data(), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    ready = ends[0];
    return pid;
}

class SettingsKillTest : public EngineTest {
protected:
    // The generation the file holds, read as the next start reads it, after checking the file is
    // byte for byte what a whole save of that generation writes.
    int ReadWholeSave(const std::filesystem::path& file) {
        const std::string text = ReadAll(file);
        platform::Log::Capture log;
        Settings::SetFile(file);
        const int generation = Settings::GetInt(kGenerationKey, 0);
        for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;
        EXPECT_GT(generation, 0) << "a file that is no whole save:\n" << text.substr(0, 200);

        Settings::SetFile(expected_ / "settings.json");
        StoreGeneration(generation);
        EXPECT_TRUE(Settings::Save());
        EXPECT_EQ(text, ReadAll(expected_ / "settings.json")) << "generation " << generation << " is not whole";
        return generation;
    }
    std::filesystem::path expected_ = ScratchDir();
};

TEST_F(SettingsKillTest, AKilledSaveLeavesTheOldOrTheNewFileWholeAndTheNextStartReadsIt) {
    const auto folder = ScratchDir();
    const auto file = folder / "settings.json";
    int lastGeneration = 0, started = 0;
    for (int round = 0; round < 150; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        int ready = -1;
        const pid_t saver = StartSaver(file, ready);
        ASSERT_GT(saver, 0);
        // Most kills land in the save loop; one in ten while the saver is still starting.
        char byte = 0;
        const bool waited = round % 10 != 0;
        const bool saved = waited && ::read(ready, &byte, 1) == 1;
        ::usleep(static_cast<useconds_t>(round * 397 % 5000));  // varied, so kills fall at every step of a save
        ::kill(saver, SIGKILL);
        int status = 0;
        ::waitpid(saver, &status, 0);  // reaped before the next save looks for ended games
        ::close(ready);
        ASSERT_EQ(saved, waited) << "the saver ended before its first save";
        started += saved ? 1 : 0;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the saver ended by itself: " << status;
        if (!std::filesystem::exists(file)) {
            ASSERT_EQ(lastGeneration, 0) << "a save was lost";
            continue;
        }
        const int generation = ReadWholeSave(file);
        ASSERT_GE(generation, lastGeneration) << "an older save came back";
        lastGeneration = generation;
    }
    // Each saver that saved went on from the generation its start read, so none was lost.
    EXPECT_GE(lastGeneration, started);

    // The temporaries the killed games left are removed by the next save that writes; nothing else is left.
    Settings::SetFile(file);
    StoreGeneration(lastGeneration + 1);
    ASSERT_TRUE(Settings::Save());
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename(), "settings.json") << "left behind";
}

}  // namespace
}  // namespace arvex::test
