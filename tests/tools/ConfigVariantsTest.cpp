// The committed configuration variants are exactly what their patches over global.json give, and a
// broken patch is refused by name without writing anything.
#include "support/Fixtures.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace arvex::test {
namespace {

namespace fs = std::filesystem;

// The tool's exit status; its error lines go to `errors`.
int Derive(const fs::path& configDir, const fs::path& outDir, const fs::path& errors) {
    const std::string command = std::string("\"") + ARVEX_CONFIG_VARIANTS_EXE + "\" \"" + configDir.string() + "\" \"" +
                                outDir.string() + "\" 2> \"" + errors.string() + "\"";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(ConfigVariants, CommittedVariantsAreUpToDate) {
    const fs::path config = SourceDir() / "assets/config";
    const fs::path out = ScratchDir();
    ASSERT_EQ(Derive(config, out, out / "errors.txt"), 0) << ReadBytes(out / "errors.txt");
    int variants = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(config / "variants")) {
        const std::string name = entry.path().filename().string();
        const std::string variant = name.substr(0, name.size() - std::string(".patch.json").size()) + ".json";
        ++variants;
        // Stale: run `ninja -C build config_variants` after changing global.json or a patch.
        EXPECT_EQ(ReadBytes(out / variant), ReadBytes(config / variant)) << variant << " is not derived from its patch";
    }
    EXPECT_GE(variants, 2);  // cpu-vs-cpu and touch
}

TEST(ConfigVariants, PatchesAmendTheBaseAndNullRemovesAKey) {
    const fs::path config = ScratchDir();
    fs::create_directory(config / "variants");
    WriteBytes(config / "global.json", R"({"gameName": "Base", "fps": 60, "inputOptions": {"a": 1, "b": 2}})");
    WriteBytes(config / "variants/small.patch.json", R"({"gameName": "Small", "inputOptions": {"b": null, "c": 3}})");
    ASSERT_EQ(Derive(config, config, config / "errors.txt"), 0) << ReadBytes(config / "errors.txt");
    // Key order is the base file's, new keys last: a variant diffs cleanly against its base.
    EXPECT_EQ(ReadBytes(config / "small.json"),
              "{\n  \"gameName\": \"Small\",\n  \"fps\": 60,\n  \"inputOptions\": {\n    \"a\": 1,\n    \"c\": 3\n  }\n}\n");
}

TEST(ConfigVariants, ABrokenPatchIsNamedAndWritesNothing) {
    struct Case {
        const char* patch;
        const char* error;
    };
    const Case cases[] = {
        {"{\"gameName\": ", "bad.patch.json: not valid JSON"},
        {"[1, 2]", "bad.patch.json: a variant's patch must be a JSON object"},
    };
    for (const Case& c : cases) {
        const fs::path config = ScratchDir();
        fs::create_directory(config / "variants");
        WriteBytes(config / "global.json", R"({"gameName": "Base"})");
        WriteBytes(config / "variants/bad.patch.json", c.patch);
        EXPECT_EQ(Derive(config, config, config / "errors.txt"), 1) << c.patch;
        EXPECT_NE(ReadBytes(config / "errors.txt").find(c.error), std::string::npos) << ReadBytes(config / "errors.txt");
        EXPECT_FALSE(fs::exists(config / "bad.json")) << c.patch;
    }
}

}  // namespace
}  // namespace arvex::test
