#include <gtest/gtest.h>

#include <fstream>

#include "platform/AssetPaths.h"
#include "support/Fixtures.h"

namespace arvex::test {
namespace {

namespace AssetPaths = platform::AssetPaths;
namespace fs = std::filesystem;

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

// A root full of symbolic links: those that stay inside are followed; those that lead out (even to
// come back in) or nowhere are refused before anything is opened.
class AssetLinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        const fs::path scratch = ScratchDir();
        outside_ = scratch / "outside";
        fs::create_directories(outside_);
        std::ofstream(outside_ / "secret.json") << "{\"secret\": 1}";
        const fs::path real = scratch / "real-root";
        fs::create_directories(real / "moves");
        std::ofstream(real / "moves" / "jab.json") << "{\"jab\": 1}";
        fs::create_symlink("../outside/secret.json", real / "relative-out.json");
        fs::create_symlink(outside_ / "secret.json", real / "absolute-out.json");
        fs::create_symlink(outside_, real / "outside-folder");
        fs::create_symlink(scratch / "nothing.json", real / "dangling.json");
        fs::create_symlink(scratch / "nothing", real / "dangling-folder");
        fs::create_symlink("..", real / "up");
        fs::create_symlink("moves/jab.json", real / "inner.json");
        fs::create_symlink("moves", real / "inner-folder");
        // The root may itself be a link; what counts is where it leads.
        fs::create_symlink(real, scratch / "root");
        AssetPaths::SetRoot(scratch / "root");
    }
    void TearDown() override { AssetPaths::SetRoot("assets"); }
    fs::path outside_;
};

TEST_F(AssetLinksTest, LinksLeadingOutOrNowhereAreRefusedAndTheRestFollowed) {
    for (const char* name : {"relative-out.json", "absolute-out.json", "outside-folder/secret.json", "dangling.json",
                             "dangling-folder/x.json", "up/outside/secret.json", "up/real-root/moves/jab.json",
                             "moves/../relative-out.json"}) {
        std::string error, text;
        EXPECT_FALSE(AssetPaths::Resolve(name, &error)) << name;
        EXPECT_FALSE(AssetPaths::ReadText(name, text, &error)) << name;
        EXPECT_NE(error.find(std::string("'") + name + "'"), std::string::npos) << "the error names it: " << error;
        EXPECT_TRUE(text.empty()) << name;
    }
    for (const char* name : {"inner.json", "inner-folder/jab.json"}) {
        std::string error, text;
        EXPECT_TRUE(AssetPaths::ReadText(name, text, &error)) << name << ": " << error;
        EXPECT_EQ(text, "{\"jab\": 1}") << name;
    }
    std::string error, text;
    EXPECT_FALSE(AssetPaths::ReadText("inner-folder", text, &error));
    EXPECT_NE(error.find("'inner-folder' is not a file"), std::string::npos) << error;
    // A missing file is no refusal: its reader says it is not found.
    EXPECT_EQ(AssetPaths::Resolve("moves/none.json"), AssetPaths::Root() / "moves/none.json");
}

// Each name is checked once per root, but a name that did not exist yet is checked again once it
// does: a link that appears later (a file or a folder on the way) is refused all the same.
TEST_F(AssetLinksTest, ANameThatAppearsAfterItsFirstCheckIsCheckedAgain) {
    const fs::path root = AssetPaths::Root();
    for (const auto& [name, link] : {std::pair{"later.json", "later.json"}, std::pair{"later/secret.json", "later"}}) {
        ASSERT_TRUE(AssetPaths::Resolve(name)) << name << ": missing, not refused";
        fs::create_symlink(link == std::string("later") ? outside_ : outside_ / "secret.json", root / link);
        std::string error, text;
        EXPECT_FALSE(AssetPaths::ReadText(name, text, &error)) << name;
        EXPECT_TRUE(text.empty()) << name;
        fs::remove(root / link);
    }
}

TEST_F(AssetLinksTest, FilesNamedByContentAreInsideOnlyWhereTheirLinksLead) {
    const fs::path root = AssetPaths::Root();
    EXPECT_TRUE(AssetPaths::LiesInside(root / "moves/jab.json", root));
    EXPECT_TRUE(AssetPaths::LiesInside(root / "moves/../moves/jab.json", root));
    EXPECT_TRUE(AssetPaths::LiesInside(root / "moves/new.bin", root));
    EXPECT_FALSE(AssetPaths::LiesInside(root / "moves/../../outside/secret.json", root));
    EXPECT_FALSE(AssetPaths::LiesInside(root / "absolute-out.json", root));
    EXPECT_FALSE(AssetPaths::LiesInside(root / "up/outside/secret.json", root));
    EXPECT_FALSE(AssetPaths::LiesInside(root / "dangling.json", root));
    EXPECT_FALSE(AssetPaths::LiesInside(outside_ / "secret.json", root));
}

}  // namespace
}  // namespace arvex::test
