// A content author's file is outside input: each fault below is reported with file and field
// path, the field keeps its default, and nothing throws.
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/CharacterRecords.h"
#include "content/ContentLoader.h"
#include "content/MoveRecords.h"
#include "platform/Log.h"
#include "support/Fixtures.h"

namespace arvex {
namespace {

using platform::LogLevel;

// One row of the table. Its text is written out as moves/bad.json and loaded, and the load must
// log exactly one entry with this level and message. A row therefore carries a single fault: two
// faults in one text would log two entries and fail the count.
struct BadMoveCase {
    const char* fault;
    const char* text;
    LogLevel level;
    const char* message;  // the whole log line, or its start when it ends in "..."
    // Looks at the loaded record once the log has been compared. Rows that care about the log
    // alone give nullptr, which makes an empty function that the test must not call.
    std::function<void(const PlimMoveInfo&)> check;
};

// Messages start with the name given to Load, then the field path, with list positions counted
// from 0: the second hurt box of the first hit is hits[0].hurtBoxes[1]. An unknown key is a
// warning, while the other rows are errors. The values the checks expect, such as 15 for
// totalFrames, are the record's defaults, so changing a default there means changing the rows
// here.
const BadMoveCase kBadMoves[] = {
    {"unknown key deep inside", R"({"hits": [{"hurtBoxes": [{}, {"radiuss": 1}]}]})", LogLevel::Warning,
     "moves/bad.json: unknown field hits[0].hurtBoxes[1].radiuss",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.hits.at(0).hurtBoxes.at(1).radius, 0.5f); }},
    {"text for a whole number", R"({"totalFrames": "ten"})", LogLevel::Error,
     "moves/bad.json: totalFrames: expected a whole number, got text",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.totalFrames, 15); }},
    {"fraction for a whole number", R"({"totalFrames": 12.5})", LogLevel::Error,
     "moves/bad.json: totalFrames: expected a whole number, got a number with a fraction",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.totalFrames, 15); }},
    {"whole number out of range", R"({"totalFrames": 3000000000})", LogLevel::Error,
     "moves/bad.json: totalFrames: 3000000000 is out of range",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.totalFrames, 15); }},
    {"text for a number", R"({"animationSpeed": "fast"})", LogLevel::Error,
     "moves/bad.json: animationSpeed: expected a number, got text",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.animationSpeed, 1.0f); }},
    {"number beyond a float", R"({"animationSpeed": 1e39})", LogLevel::Error,
     "moves/bad.json: animationSpeed: 1e+39 is out of range",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.animationSpeed, 1.0f); }},
    {"number for a flag", R"({"ignoreGravity": 1})", LogLevel::Error,
     "moves/bad.json: ignoreGravity: expected true or false, got a whole number",
     [](const PlimMoveInfo& m) { EXPECT_FALSE(m.ignoreGravity); }},
    {"unknown member name", R"({"rootMotionNode": "tail"})", LogLevel::Error,
     "moves/bad.json: rootMotionNode: unknown BodyPart member \"tail\"",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.rootMotionNode, BodyPart::none); }},
    {"member number one past the last", R"({"rootMotionNode": 26})", LogLevel::Error,
     "moves/bad.json: rootMotionNode: 26 is not a BodyPart number",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.rootMotionNode, BodyPart::none); }},
    {"negative member number", R"({"hits": [{"hitType": -1}]})", LogLevel::Error,
     "moves/bad.json: hits[0].hitType: -1 is not a HitType number",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.hits.at(0).hitType, HitType::Mid); }},
    {"flag for a member", R"({"rootMotionNode": true})", LogLevel::Error,
     "moves/bad.json: rootMotionNode: expected a BodyPart member, got true or false",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.rootMotionNode, BodyPart::none); }},
    {"bad member inside a command list", R"({"buttonExecution": ["Button1", "Button13", "Button2"]})", LogLevel::Error,
     "moves/bad.json: buttonExecution[1]: unknown CommandInput member \"Button13\"",
     [](const PlimMoveInfo& m) {
         // Dropped, not turned into Foward: the command must not gain an input the author never wrote.
         EXPECT_EQ(m.buttonExecution, (std::vector{CommandInput::Button1, CommandInput::Button2}));
     }},
    {"text for a list", R"({"buttonExecution": "Button1"})", LogLevel::Error,
     "moves/bad.json: buttonExecution: expected a list, got text",
     [](const PlimMoveInfo& m) { EXPECT_TRUE(m.buttonExecution.empty()); }},
    {"number for a record", R"({"hits": [5]})", LogLevel::Error,
     "moves/bad.json: hits[0]: expected an object, got a whole number", nullptr},
    {"half-readable vector", R"({"hits": [{"pushForce": [4, "up"]}]})", LogLevel::Error,
     "moves/bad.json: hits[0].pushForce[1]: expected a number, got text",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.hits.at(0).pushForce, glm::vec2(0, 0)); }},
    {"vector short of a component", R"({"hits": [{"pushForce": [4]}]})", LogLevel::Error,
     "moves/bad.json: hits[0].pushForce: expected [x, y], got a list of 1",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.hits.at(0).pushForce, glm::vec2(0, 0)); }},
    {"vector as an object", R"({"hits": [{"pushForce": {"x": 4, "y": 1}}]})", LogLevel::Error,
     "moves/bad.json: hits[0].pushForce: expected [x, y], got an object",
     [](const PlimMoveInfo& m) { EXPECT_EQ(m.hits.at(0).pushForce, glm::vec2(0, 0)); }},
    {"asset path leaving the root", R"({"animationClip": "../secret.gltf#jab"})", LogLevel::Error,
     "moves/bad.json: animationClip: refused asset path \"../secret.gltf#jab\": ...",
     [](const PlimMoveInfo& m) { EXPECT_TRUE(m.animationClip.empty()); }},
    {"missing referenced move", R"({"previousMoves": ["moves/none.json"]})", LogLevel::Error,
     "moves/bad.json: previousMoves[0]: cannot load \"moves/none.json\": ...",
     [](const PlimMoveInfo& m) {
         // The entry stays in the list unresolved, with its name kept, unlike a bad enum member,
         // which is dropped from its list. The size is asserted first because the next lines index
         // the list.
         ASSERT_EQ(m.previousMoves.size(), 1u);
         EXPECT_EQ(m.previousMoves[0].name(), "moves/none.json");
         EXPECT_FALSE(m.previousMoves[0]);
     }},
    {"a list for the whole record", R"([1, 2])", LogLevel::Error,
     "moves/bad.json: expected an object, got a list", nullptr},
};

// Compares a log line with an expected message. A closing "..." asks for a matching start: for "a:
// b..." the dots are found at 4, 4 + 3 is the length 7, so the line must begin with "a: b".
// Searching from the end leaves dots earlier in the message as plain text, and rfind with position
// 0 can match at the very start alone.
bool Matches(const std::string& line, const std::string& expected) {
    const auto dots = expected.rfind("...");
    if (dots != std::string::npos && dots + 3 == expected.size()) return line.rfind(expected.substr(0, dots), 0) == 0;
    return line == expected;
}

// Points the asset root at a scratch directory and offers a way to put content files into it, so
// that each test states its input next to what it expects.
class BadContentTest : public ::testing::Test {
protected:
    // The root is shared static state. A test here may point it elsewhere without putting it back,
    // because this runs again before the next one. The two folders must exist beforehand, since
    // opening an output stream creates a file but no directories.
    void SetUp() override {
        platform::AssetPaths::SetRoot(test::ScratchDir());
        std::filesystem::create_directories(platform::AssetPaths::Root() / "moves");
        std::filesystem::create_directories(platform::AssetPaths::Root() / "config");
    }
    // The name is relative to the asset root, and a file already there is overwritten. The stream
    // is a temporary, so it is flushed and closed at the end of the statement, before any load
    // reads the file.
    static void Write(const std::string& name, const std::string& text) {
        std::ofstream(platform::AssetPaths::Root() / name) << text;
    }
};

TEST_F(BadContentTest, EachFaultIsReportedWithFileAndFieldAndKeepsTheDefault) {
    for (const auto& bad : kBadMoves) {
        SCOPED_TRACE(bad.fault);
        Write("moves/bad.json", bad.text);
        // Started anew for each row, so that the count below sees this row's entries and no
        // earlier ones.
        platform::Log::Capture log;
        // Every row uses the same file name, so a cache kept across rows could answer with the
        // record of an earlier row.
        DataAssetCache assets;
        const auto* move = assets.Load<PlimMoveInfo>("moves/bad.json");
        // Even a list in place of the whole record must give a record, filled with defaults; a
        // null result is for text that does not parse at all. A failure here ends the whole table,
        // not just this row.
        ASSERT_TRUE(move);
        const auto entries = log.Entries();
        // Catches both a silent load and a second complaint about the same fault. The last entry
        // is printed as a hint, guarded because back() on an empty list is undefined.
        ASSERT_EQ(entries.size(), 1u) << (entries.empty() ? "" : entries.back().text);
        EXPECT_EQ(entries[0].level, bad.level);
        EXPECT_TRUE(Matches(entries[0].text, bad.message)) << entries[0].text;
        if (bad.check) bad.check(*move);
    }
}

// The accepting side of the number checks. 25 is the last BodyPart number, as the table above has
// 26 refused, and 0 and 16 are Foward and Start in the command list.
TEST_F(BadContentTest, NumbersNamingAMemberAreAccepted) {
    Write("moves/numbers.json", R"({"rootMotionNode": 25, "buttonExecution": [0, 16], "hits": [{"hitStrength": 6}]})");
    platform::Log::Capture log;
    DataAssetCache assets;
    const auto* move = assets.Load<PlimMoveInfo>("moves/numbers.json");
    ASSERT_TRUE(move);
    // Fails with the text of each entry, which says more than a wrong count would.
    for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;
    EXPECT_EQ(move->rootMotionNode, BodyPart::custom9);
    EXPECT_EQ(move->buttonExecution, (std::vector{CommandInput::Foward, CommandInput::Start}));
    EXPECT_EQ(move->hits.at(0).hitStrength, HitStrength::Custom3);
}

TEST_F(BadContentTest, BrokenMoveNamesLineAndColumnAndCountsAsMissing) {
    Write("moves/broken.json", "{\n  \"moveName\": \"jab\",\n  \"totalFrames\": 15,,\n}");
    Write("moves/user.json", R"({"moveName": "user", "previousMoves": ["moves/broken.json"]})");
    platform::Log::Capture log;
    DataAssetCache assets;
    const auto* user = assets.Load<PlimMoveInfo>("moves/user.json");
    ASSERT_TRUE(user);
    // A broken reference does not take down the record that holds it: the user move loads and its
    // entry tests false, just as for a file that does not exist.
    EXPECT_FALSE(user->previousMoves.at(0));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moves/broken.json:3:21: broken JSON: ")) << log.Entries().at(0).text;
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "moves/user.json: previousMoves[0]: cannot load \"moves/broken.json\": it is broken"));
    // Asked for again, it is not read again, but whoever asks still hears why it is absent.
    EXPECT_FALSE(assets.Load<PlimMoveInfo>("moves/broken.json", "characters/kai.json", "moves[0].attackMoves[2]"));
    // The second and third arguments of Load supply the file and field that the message blames. No
    // characters/kai.json is written in this test.
    EXPECT_TRUE(log.Contains(LogLevel::Error,
                             "characters/kai.json: moves[0].attackMoves[2]: cannot load \"moves/broken.json\""));
}

// A file nested some ten thousand levels deep once exhausted the parser's stack; one level past
// the limit is refused where it goes too deep, and the limit itself still reads.
TEST_F(BadContentTest, NestingPastTheLimitIsRefusedWhereItGoesTooDeep) {
    // The outer object is one level and the 127 lists make it 128, exactly the limit. Lists are
    // not valid hits, so other complaints are acceptable here and only a parse error is ruled out.
    Write("moves/at-limit.json", "{\"hits\": " + std::string(127, '[') + std::string(127, ']') + "}");
    platform::Log::Capture log;
    DataAssetCache assets;
    EXPECT_TRUE(assets.Load<PlimMoveInfo>("moves/at-limit.json"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "broken JSON"));

    // The too-deep file is a stored fixture, so the root moves there for the second half, while
    // the same log and cache carry on.
    platform::AssetPaths::SetRoot(test::FixturesDir());
    EXPECT_FALSE(assets.Load<PlimMoveInfo>("moves/nested-too-deep.json"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "moves/nested-too-deep.json:1:157: broken JSON: nested deeper than 128 levels"))
        << log.Entries().back().text;
}

TEST_F(BadContentTest, AnAssetOfAnotherKindIsNotHandedOut) {
    Write("moves/jab.json", R"({"moveName": "jab"})");
    DataAssetCache assets;
    // Puts the file into the cache as a move, so the request below meets a record of the wrong
    // type. The capture starts after this load and holds the second request's entries alone.
    ASSERT_TRUE(assets.Load<PlimMoveInfo>("moves/jab.json"));
    platform::Log::Capture log;
    // Must give null: a move handed out as a character would be read through the wrong type.
    EXPECT_FALSE(assets.Load<PlimCharacterInfo>("moves/jab.json", "config/global.json", "characters[0]"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "config/global.json: characters[0]: cannot load \"moves/jab.json\""));
}

// However a reference climbs out of the root, it is refused by name and the good move it leads to is
// never read.
TEST_F(BadContentTest, ReferencesLeadingOutOfTheRootAreRefusedAndNeverRead) {
    // A second scratch directory, outside the root. The last reference below reaches it through
    // "..", which relies on both directories having the same parent.
    const auto outside = test::ScratchDir();
    std::ofstream(outside / "jab.json") << R"({"moveName": "jab"})";
    const auto root = platform::AssetPaths::Root();
    // One link leads to the file and one to its directory. Both sit inside the root and their
    // paths contain no "..", so they are found out by resolving the links, not by looking at the
    // text.
    std::filesystem::create_symlink(outside / "jab.json", root / "moves" / "link.json");
    std::filesystem::create_symlink(outside, root / "moves" / "out");
    const std::vector<std::string> references = {"moves/link.json", "moves/out/jab.json", (outside / "jab.json").string(),
                                                 "../" + outside.filename().string() + "/jab.json"};
    // Builds the inside of a JSON list: the first reference is just quoted, and each later one is
    // preceded by a comma and a space.
    std::string list;
    for (const auto& reference : references) list += (list.empty() ? "\"" : ", \"") + reference + "\"";
    Write("moves/user.json", R"({"moveName": "user", "previousMoves": [)" + list + "]}");
    platform::Log::Capture log;
    DataAssetCache assets;
    const auto* user = assets.Load<PlimMoveInfo>("moves/user.json");
    ASSERT_TRUE(user);
    for (size_t i = 0; i < references.size(); ++i) {
        SCOPED_TRACE(references[i]);
        // Leaves open whether a refused reference stays in the list unresolved or is dropped;
        // either way it must not lead to a move.
        if (i < user->previousMoves.size()) {
            EXPECT_FALSE(user->previousMoves[i]);
        }
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moves/user.json: previousMoves[" + std::to_string(i) + "]"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, references[i]));
    }
}

TEST_F(BadContentTest, FpsBelowOneIsReportedAndSixtyUsed) {
    Write("config/global.json", R"({"fps": 0})");
    platform::Log::Capture log;
    const auto loaded = LoadGlobalConfig();
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "config/global.json: fps: 0 is below 1; 60 is used"));
    EXPECT_EQ(loaded.config->fps, 60);
    // A record built in code has not passed through the loader's correction, so EffectiveFps must
    // fall back to 60 by itself. SecondsToSteps follows it: 0.5 s at 60 steps a second is 30
    // steps, not a negative count.
    PlimGlobalInfo built;
    built.fps = -3;
    EXPECT_EQ(EffectiveFps(built), 60);
    EXPECT_EQ(SecondsToSteps(built, 0.5f), 30);
}

}  // namespace
}  // namespace arvex
