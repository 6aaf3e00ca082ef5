#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <atomic>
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

std::filesystem::path ScratchDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::path(ARVEX_BINARY_DIR) / "scratch" /
               (std::to_string(::getpid()) + "-" + std::to_string(counter++));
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
const auto* quietLog = ::testing::AddGlobalTestEnvironment(new QuietLog);
}  // namespace

}  // namespace arvex::test
