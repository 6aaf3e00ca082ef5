// The committed mannequin is exactly what the generator writes, every time it runs.
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace arvex::test {
namespace {

int Generate(const std::filesystem::path& glb, const std::filesystem::path& clips) {
    const std::string command = std::string("\"") + ARVEX_MANNEQUIN_EXE + "\" \"" + glb.string() + "\" --clips \"" +
                                clips.string() + "\" > /dev/null";
    return std::system(command.c_str());
}

TEST(MannequinGenerator, WritesTheCommittedModelAndClipListByteForByte) {
    const auto first = ScratchDir();
    const auto second = ScratchDir();
    ASSERT_EQ(Generate(first / "mannequin.glb", first / "clips.md"), 0);
    ASSERT_EQ(Generate(second / "mannequin.glb", second / "clips.md"), 0);

    const std::string glb = ReadBytes(first / "mannequin.glb");
    ASSERT_GT(glb.size(), 1000u);
    EXPECT_LT(glb.size(), 512u * 1024u) << "keep the committed model small";
    EXPECT_EQ(glb, ReadBytes(second / "mannequin.glb")) << "two runs differ";
    EXPECT_EQ(ReadBytes(first / "clips.md"), ReadBytes(second / "clips.md"));

    // A stale asset means someone changed the tables without regenerating: `ninja mannequin_model`.
    EXPECT_EQ(glb, ReadBytes(SourceDir() / "assets/models/mannequin.glb"));
    EXPECT_EQ(ReadBytes(first / "clips.md"), ReadBytes(SourceDir() / "tools/mannequin/clips.md"));
}

}  // namespace
}  // namespace arvex::test
