/*
 * Gives tests their build-time paths, whole-file reads and writes and scratch folders, and turns
 * off the log's echo through a GoogleTest environment before the first test runs.
 */
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "platform/Log.h"

namespace arvex::test {

std::filesystem::path SourceDir() { return ARVEX_SOURCE_DIR; }
std::filesystem::path FixturesDir() { return ARVEX_FIXTURES_DIR; }

// Appended to a named string: GCC 12 warns falsely (-Wrestrict) on "'" + a temporary string.
std::string Quoted(const std::filesystem::path& path) {
    std::string quoted = "'";
    quoted.append(path.string()).append("'");
    return quoted;
}

std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The process id keeps test programs running side by side apart, and the counter keeps calls
// within one apart: process 4321 gets scratch/4321-0, then scratch/4321-1.
std::filesystem::path ScratchDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::path(ARVEX_BINARY_DIR) / "scratch" /
               (std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // Process ids are reused, so a folder left by an earlier run under the same name is cleared
    // first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

namespace {
// Tests read the log through captures; echoing every line would bury failures.
class QuietLog : public ::testing::Environment {
public:
    void SetUp() override { platform::Log::SetEcho(false); }
};
// Initialising this constant registers the environment before any test runs. GoogleTest owns the
// object and deletes it.
const auto* quietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);
}  // namespace

}  // namespace arvex::test
