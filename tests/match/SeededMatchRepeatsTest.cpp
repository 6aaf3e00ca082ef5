// A seed alone decides a CPU-vs-CPU match of the sample game: its event log is the same run again in
// this process, with the rule-based CPU's worker thread allowed or not, and from the launcher in
// other processes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "match/FirstScene.h"
#include "platform/Random.h"
#include "support/Fixtures.h"
#include "support/game/GameHarness.h"

namespace arvex::test {
namespace {

// Long enough for both CPUs to read the fight, attack and take hits many times.
constexpr int kFrames = 3000;

std::vector<std::string> InProcess(std::uint64_t seed, bool workerAllowed) {
    GameHarness game(SourceDir() / "assets");
    auto config = LoadFirstSceneConfig("config/cpu-vs-cpu.json");
    config->aiOptions.multiCoreSupport = workerAllowed;
    game.Boot(config);
    platform::Random::Seed(seed);
    game.RunFrames(kFrames);
    return game.events();
}

std::vector<std::string> FromLauncher(std::uint64_t seed) {
    const std::filesystem::path scratch = ScratchDir();
    const std::filesystem::path events = scratch / "events.txt";
    const std::string command = Quoted(ARVEX_LAUNCHER_EXE) + " --headless --assets " + Quoted(SourceDir() / "assets") +
                                " --config config/cpu-vs-cpu.json --settings " + Quoted(scratch / "settings.json") +
                                " --seed " + std::to_string(seed) + " --frames " + std::to_string(kFrames) +
                                " --events >" + Quoted(events) + " 2>/dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> lines;
    std::ifstream file(events);
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

int Count(const std::vector<std::string>& events, const std::string& name) {
    return static_cast<int>(std::count_if(events.begin(), events.end(),
                                          [&](const std::string& line) { return GameHarness::EventField(line, "event") == name; }));
}

TEST(SeededMatch, TheSameSeedPlaysTheSameEventsInAndAcrossProcessesWithTheWorkerAllowedOrNot) {
    std::vector<std::vector<std::string>> played;
    for (const std::uint64_t seed : {3u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::vector<std::string>& first = played.emplace_back(InProcess(seed, true));
        ASSERT_GT(Count(first, "OnMove"), 20) << "too little happens to tell matches apart";
        ASSERT_GT(Count(first, "OnHit"), 5);
        EXPECT_EQ(InProcess(seed, true), first) << "again in this process";
        EXPECT_EQ(InProcess(seed, false), first) << "with no worker thread";
        EXPECT_EQ(FromLauncher(seed), first) << "from the launcher";
        EXPECT_EQ(FromLauncher(seed), first) << "from the launcher again";
    }
    EXPECT_NE(played[0], played[1]) << "the seed decides nothing";
}

}  // namespace
}  // namespace arvex::test
