// The fixture game: a configuration with two characters, a stage, a story and two languages, and
// moves that link to themselves, to each other and to throw follow-ups.
#include <fstream>
#include <functional>

#include <gtest/gtest.h>

#include "content/CharacterRecords.h"
#include "content/ContentLoader.h"
#include "content/MoveRecords.h"
#include "support/RecordDiff.h"
#include "platform/Log.h"
#include "support/Fixtures.h"

namespace arvex {
namespace {

using platform::LogLevel;
using platform::ToJson;
using test::JsonDifferences;

// Runs each test against the stored fixtures unless the test moves the root. The log capture is a
// member, so it begins before SetUp and covers everything the test loads.
class ContentLoaderTest : public ::testing::Test {
protected:
    void SetUp() override { platform::AssetPaths::SetRoot(test::FixturesDir()); }

    // Reads the author's text without going through the loader, to compare the loader's result
    // against it. The last argument turns exceptions off, so a missing or malformed file comes
    // back as a discarded value.
    static Json FileJson(const std::string& name) {
        std::ifstream in(test::FixturesDir() / name);
        return Json::parse(in, nullptr, false);
    }

    platform::Log::Capture log;
};

TEST_F(ContentLoaderTest, FixtureConfigurationLoadsWithoutComplaint) {
    const auto loaded = LoadGlobalConfig("config/global.json");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    // Goes further than the two counts: an entry of any level fails the test and shows its text.
    for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;

    const auto& config = *loaded.config;
    ASSERT_EQ(config.characters.size(), 2u);
    // Asserted rather than expected, because the lines below dereference both characters.
    ASSERT_TRUE(config.characters[0] && config.characters[1]);
    EXPECT_EQ(config.characters[0]->characterName, "Kai");
    EXPECT_EQ(config.characters[1]->characterName, "Mira");
    // The stored characters are the listed ones, not look-alikes.
    EXPECT_EQ(config.p1CharStorage.get(), config.characters[0].get());
    EXPECT_EQ(config.p2CharStorage.get(), config.characters[1].get());

    ASSERT_TRUE(config.selectedLanguage);
    EXPECT_EQ(config.selectedLanguage->languageName, "Deutsch");
    // The selection points into the configuration's own list, so the address is compared. Growing
    // or replacing that list after the choice was made could leave the selection pointing at freed
    // memory.
    EXPECT_EQ(config.selectedLanguage.get(), &config.languages[1]);
    ASSERT_TRUE(config.roundOptions);
    EXPECT_EQ(config.roundOptions->timer, 60);
    EXPECT_FALSE(config.cameraOptions);
    EXPECT_EQ(config.blockOptions->blockType, BlockType::HoldBack);
    EXPECT_EQ(config.stages.at(0).prefab.name(), "stages/dojo.json");
    EXPECT_EQ(config.storyMode->characterStories.size(), 2u);
}

TEST_F(ContentLoaderTest, LinkedMovesResolveToOneSharedRecord) {
    const auto loaded = LoadGlobalConfig("config/global.json");
    ASSERT_TRUE(loaded);
    const auto& assets = *loaded.assets;
    // The test loads nothing but the configuration, so finding these moves shows that its
    // references were followed.
    const auto* jab = assets.Find<PlimMoveInfo>("moves/jab.json");
    const auto* cross = assets.Find<PlimMoveInfo>("moves/cross.json");
    const auto* flurry = assets.Find<PlimMoveInfo>("moves/flurry.json");
    const auto* grab = assets.Find<PlimMoveInfo>("moves/throw.json");
    ASSERT_TRUE(jab && cross && flurry && grab);

    // Jab and cross link to each other, and flurry links to itself. Comparing addresses shows each
    // link ending at the one loaded record; a loader that read the file again for each reference
    // would never finish on such a circle.
    EXPECT_EQ(cross->previousMoves.at(0).get(), jab);
    EXPECT_EQ(jab->frameLinks.at(0).linkableMoves.at(0).get(), cross);
    EXPECT_EQ(cross->frameLinks.at(0).linkableMoves.at(0).get(), jab);
    EXPECT_EQ(flurry->frameLinks.at(0).linkableMoves.at(0).get(), flurry);
    EXPECT_EQ(grab->hits.at(0).throwMove->moveName, "throw-hold");
    // GetTechMove returns a pointer to the reference, so there are two things to check: that there
    // is one, and which move it resolves to.
    ASSERT_NE(grab->GetTechMove(), nullptr);
    EXPECT_EQ(grab->GetTechMove()->get(), assets.Find<PlimMoveInfo>("moves/throw-tech.json"));

    const auto& kai = *loaded.config->characters[0];
    const auto& mira = *loaded.config->characters[1];
    // Both characters use the very same jab, so a change to it through one would show in the
    // other.
    EXPECT_EQ(kai.moves.at(0).attackMoves.at(0).get(), jab);
    EXPECT_EQ(mira.moves.at(0).attackMoves.at(0).get(), jab);

    // Two moves naming one clip share its slot: the clip loads once for both.
    ASSERT_EQ(flurry->animationClip.name(), jab->animationClip.name());
    // Filling the slot through one move must not detach that move from it, so the addresses are
    // compared afterwards.
    jab->animationClip.Fill(nullptr);
    EXPECT_EQ(&flurry->animationClip.shared(), &jab->animationClip.shared());
}

// Reading what was written gives the same record back, and the written form keeps every value the
// author put in the file, under the same key.
template <class T>
void ExpectRoundTrip(DataAssetCache& assets, const std::string& name, const T& record, const Json& file) {
    // The record is written, read into a fresh one and written again.
    const Json written = ToJson(record);
    T reread;
    // The reader gets the cache so that references in the written text can be resolved to records.
    platform::JsonReader reader(name, &assets);
    reader.Read(written, reread);
    EXPECT_EQ(reader.errorCount() + reader.warningCount(), 0) << name;
    // Finds values lost in reading. A value the writer leaves out would be missing from both
    // sides, which is why the result is also held against the author's file below.
    for (const auto& difference : JsonDifferences(written, ToJson(reread))) ADD_FAILURE() << name << ": " << difference;

    // Checks one direction only: what the author wrote must be in the output, while extra keys
    // there, such as defaults, are fine. It is a std::function because the lambda has to call
    // itself. The path grows on the way down, so a key speed in the first hit is reported under
    // "hits.[0].speed.".
    std::function<void(const Json&, const Json&, const std::string&)> expectContained =
        [&](const Json& authored, const Json& out, const std::string& path) {
            if (authored.is_object()) {
                for (const auto& item : authored.items()) {
                    if (!out.contains(item.key())) ADD_FAILURE() << name << ": " << path << item.key() << " not written";
                    else expectContained(item.value(), out[item.key()], path + item.key() + ".");
                }
            } else if (authored.is_array() && out.is_array() && authored.size() == out.size()) {
                // Lists of equal length are compared element by element, which lets their objects
                // have extra keys too. Lists of different length go to the plain comparison below
                // as a whole.
                for (std::size_t i = 0; i < authored.size(); ++i)
                    expectContained(authored[i], out[i], path + "[" + std::to_string(i) + "].");
            } else {
                for (const auto& difference : JsonDifferences(authored, out))
                    ADD_FAILURE() << name << ": " << path << difference;
            }
        };
    expectContained(file, written, "");
}

TEST_F(ContentLoaderTest, EveryFixtureAssetRoundTrips) {
    const auto loaded = LoadGlobalConfig("config/global.json");
    ASSERT_TRUE(loaded);
    auto& assets = *loaded.assets;
    ExpectRoundTrip(assets, "config/global.json", *loaded.config, FileJson("config/global.json"));
    for (const char* name : {"characters/kai.json", "characters/mira.json"})
        ExpectRoundTrip(assets, name, *assets.Find<PlimCharacterInfo>(name), FileJson(name));
    // Named by hand: a move added to the fixtures is covered once it is listed here.
    for (const char* name : {"moves/intro.json", "moves/jab.json", "moves/cross.json", "moves/flurry.json",
                             "moves/throw.json", "moves/throw-hold.json", "moves/throw-tech.json"}) {
        // Guards the dereference in the next line and names the move that was not loaded.
        ASSERT_TRUE(assets.Find<PlimMoveInfo>(name)) << name;
        ExpectRoundTrip(assets, name, *assets.Find<PlimMoveInfo>(name), FileJson(name));
    }
}

TEST_F(ContentLoaderTest, SampleConfigurationLoadsWithoutComplaint) {
    // Replaces the fixture root from SetUp with the project's own assets, so a mistake in the
    // sample content fails here.
    platform::AssetPaths::SetRoot(test::SourceDir() / "assets");
    const auto loaded = LoadGlobalConfig();
    ASSERT_TRUE(loaded);
    for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;
    EXPECT_TRUE(loaded.config->selectedLanguage);
}

TEST_F(ContentLoaderTest, MissingBrokenOrNonObjectConfigurationGivesNoConfiguration) {
    platform::AssetPaths::SetRoot(test::ScratchDir());
    EXPECT_FALSE(LoadGlobalConfig("config/none.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot load \"config/none.json\""));
    std::ofstream(platform::AssetPaths::Root() / "broken.json") << "{\"fps\": 60,\n \"gameName\": }";
    EXPECT_FALSE(LoadGlobalConfig("broken.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json:2:14: broken JSON")) << log.Entries().back().text;
    std::ofstream(platform::AssetPaths::Root() / "list.json") << "[{\"fps\": 60}]";
    // A list gives no configuration at all, even with a good object inside. This differs from a
    // move file, where a list is reported but still yields a record of defaults.
    EXPECT_FALSE(LoadGlobalConfig("list.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "list.json: expected an object")) << log.Entries().back().text;
}

}  // namespace
}  // namespace arvex
