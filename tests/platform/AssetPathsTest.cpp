#include <gtest/gtest.h>

#include "platform/AssetPaths.h"

namespace arvex::test {
namespace {

namespace AssetPaths = platform::AssetPaths;

TEST(AssetPaths, NamesOutsideTheRootAreRefused) {
    AssetPaths::SetRoot("root");
    for (const char* name : {"", "/etc/passwd", "C:/game/x.json", "moves\\jab.json", "../secret.json",
                             "moves/../../secret.json", "moves/../jab.json", "."}) {
        std::string error;
        EXPECT_FALSE(AssetPaths::Resolve(name, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    EXPECT_EQ(AssetPaths::Resolve("moves/./jab.json"), std::filesystem::path("root/moves/jab.json"));
    EXPECT_EQ(AssetPaths::Resolve("config/global.json"), std::filesystem::path("root/config/global.json"));
    AssetPaths::SetRoot("assets");
}

}  // namespace
}  // namespace arvex::test
