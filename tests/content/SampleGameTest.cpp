// The sample game as a new player gets it: both configurations, the two characters with every move,
// the stage and the templates they name, read from assets/ exactly as the game reads them.
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "content/CharacterRecords.h"
#include "content/ContentLoader.h"
#include "content/MoveRecords.h"
#include "platform/AssetPaths.h"
#include "platform/Engine.h"
#include "platform/EngineTypes.h"
#include "platform/Log.h"
#include "platform/Template.h"
#include "platform/animation/AnimationAssets.h"
#include "platform/animation/AnimationClip.h"
#include "support/Fixtures.h"

namespace arvex {
namespace {

using platform::LogLevel;

// The order matters: the direct battle test takes the game's configuration from position 0 and the
// direct battle's from position 1. The whole list is also where the search for data files starts.
const char* const kConfigurations[] = {"config/global.json", "config/cpu-vs-cpu.json", "config/touch.json"};
constexpr const char* kModel = "models/mannequin.glb";

std::filesystem::path AssetsDir() { return test::SourceDir() / "assets"; }

// Parsing does not throw: a file that is missing or malformed comes back as a discarded value, in
// which ForEachText finds nothing to visit.
Json FileJson(const std::string& name) {
    std::ifstream in(AssetsDir() / name);
    return Json::parse(in, nullptr, false);
}

// Every text anywhere in a JSON document, with the path that leads to it.
void ForEachText(const Json& json, const std::string& path,
                 const std::function<void(const std::string& path, const std::string& text)>& visit) {
    // Only values are visited, never keys. The path grows on the way down, so the first character
    // listed in a configuration is reported as config/global.json.characters[0].
    if (json.is_string()) return visit(path, json.get<std::string>());
    if (json.is_object())
        for (const auto& [key, value] : json.items()) ForEachText(value, path + "." + key, visit);
    if (json.is_array())
        for (std::size_t i = 0; i < json.size(); ++i) ForEachText(json[i], path + "[" + std::to_string(i) + "]", visit);
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test: a
// folder name in the middle of a text does not count.
bool IsAssetName(const std::string& text) {
    for (const char* folder : {"audio/", "models/", "templates/", "stages/", "moves/", "characters/", "config/", "input/", "screens/"})
        if (text.rfind(folder, 0) == 0) return true;
    return false;
}

// Every data file of the sample game: the configurations, what they list and what those refer to.
std::set<std::string> SampleDataFiles() {
    // The set is both the result and the record of what has been seen. A name is queued only when
    // its insertion is new, so moves that link to each other cannot keep the loop running.
    std::set<std::string> files(std::begin(kConfigurations), std::end(kConfigurations));
    std::vector<std::string> pending(files.begin(), files.end());
    while (!pending.empty()) {
        // This has to be a copy: pop_back destroys the element, and the callback below may grow
        // the vector while the name is still in use.
        const std::string file = pending.back();
        pending.pop_back();
        ForEachText(FileJson(file), file, [&](const std::string&, const std::string& text) {
            const bool data = text.rfind("moves/", 0) == 0 || text.rfind("characters/", 0) == 0;
            if (data && files.insert(text).second) pending.push_back(text);
        });
    }
    return files;
}

// A model that fails to load gives an empty set, so callers have to check for that before looking
// names up.
std::set<std::string> ModelClipNames() {
    std::set<std::string> names;
    if (const auto model = platform::AnimationAssets::LoadModel(kModel))
        for (const auto& clip : model->clips) names.insert(clip->name());
    return names;
}

class SampleGameTest : public ::testing::Test {
protected:
    // Assets are named relative to the root, so it has to be set before a test loads anything.
    void SetUp() override {
        platform::AssetPaths::SetRoot(AssetsDir());
        platform::RegisterEngineTypes();
    }
    void TearDown() override { platform::Engine::Reset(); }

    // Each captured entry is added as a failure with its own text, so a failing run shows what was
    // logged and not only how often.
    void ExpectQuietLog() {
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        for (const auto& entry : log.Entries()) ADD_FAILURE() << entry.text;
    }

    // As a member it is constructed before SetUp runs, so it also captures what the set-up and all
    // loading in the test body log.
    platform::Log::Capture log;
};

TEST_F(SampleGameTest, EveryConfigurationLoadsWithoutComplaint) {
    for (const char* name : kConfigurations) {
        SCOPED_TRACE(name);
        const auto loaded = LoadGlobalConfig(name);
        ASSERT_TRUE(loaded);
        const PlimGlobalInfo& config = *loaded.config;
        ASSERT_EQ(config.characters.size(), 2u);
        for (const auto& character : config.characters) {
            ASSERT_TRUE(character);
            ASSERT_EQ(character->moves.size(), 1u);
            for (const auto& move : character->moves[0].attackMoves) EXPECT_TRUE(move);
        }
        EXPECT_EQ(config.stages.size(), 1u);
        EXPECT_EQ(config.player1_Inputs.size(), 11u) << "nine to fight with, two only menus read";
        EXPECT_EQ(config.player2_Inputs.size(), 9u);
        ASSERT_TRUE(config.storyMode);
        // Stories belong to the story characters by position, so the two lists must have the same
        // length.
        EXPECT_EQ(config.storyMode->characterStories.size(), config.storyMode->selectableCharactersInStoryMode.size());
    }
    ExpectQuietLog();
}

TEST_F(SampleGameTest, DirectBattleConfigurationDiffersOnlyInHowTheBattleStarts) {
    // The files are compared as raw JSON, not as loaded records, so defaults filled in by the
    // loader cannot hide a difference. They are not const because reading a missing key adds it as
    // null, and keys are erased below.
    Json global = FileJson(kConfigurations[0]);
    Json direct = FileJson(kConfigurations[1]);
    EXPECT_EQ(direct["debugOptions"]["startGameImmediately"], true);
    EXPECT_EQ(direct["p1CPUControl"], true);
    EXPECT_EQ(direct["p2CPUControl"], true);
    EXPECT_EQ(direct["p1CharStorage"], global["characters"][0]);
    EXPECT_EQ(direct["p2CharStorage"], global["characters"][1]);
    // These are the only keys allowed to differ. Once they are gone from both documents,
    // everything left must be equal.
    for (const char* key : {"gameName", "debugOptions", "p1CPUControl", "p2CPUControl", "p1CharStorage", "p2CharStorage"}) {
        global.erase(key);
        direct.erase(key);
    }
    EXPECT_EQ(global, direct) << "the direct battle configuration has fallen out of step with the game's";
}

TEST_F(SampleGameTest, TemplatesLoadAndEveryNamedAssetExists) {
    std::set<std::string> templates;
    for (const std::string& file : SampleDataFiles())
        ForEachText(FileJson(file), file, [&](const std::string& path, const std::string& text) {
            if (!IsAssetName(text)) return;
            // The part after # names something inside the file, so models/mannequin.glb#idle is
            // checked as models/mannequin.glb. Without a # the whole text is kept.
            const std::string asset = text.substr(0, text.find('#'));
            EXPECT_TRUE(std::filesystem::is_regular_file(AssetsDir() / asset)) << path << " names " << text;
            // Character models, hit sparks, impacts and the storm flare carry the game's own
            // components, so the battle tests build those.
            const auto endsWith = [&path](std::string_view key) {
                // The size is compared first because the subtraction is unsigned and would wrap
                // for a path shorter than the key.
                return path.size() >= key.size() && path.compare(path.size() - key.size(), key.size(), key) == 0;
            };
            const bool model = endsWith("characterPrefab") || endsWith("hitParticle") || endsWith("impactPrefab") ||
                               endsWith("cameraMovements[0].prefab");
            // Those left out here have still had their file checked above; they are just not
            // loaded.
            if (!model && (asset.rfind("templates/", 0) == 0 || asset.rfind("stages/", 0) == 0)) templates.insert(asset);
        });
    // Without a minimum, the loop below would pass with nothing to load.
    EXPECT_GE(templates.size(), 3u);  // two projectiles, the stage
    for (const std::string& name : templates) EXPECT_TRUE(platform::Templates::Load(name)) << name;
    ExpectQuietLog();
}

// A field the game works out itself would only mislead whoever edits it: the sample leaves each out.
TEST_F(SampleGameTest, NoMoveAuthorsAFieldTheGameWorksOutItself) {
    for (const std::string& file : SampleDataFiles()) {
        if (file.rfind("moves/", 0) != 0) continue;
        const Json move = FileJson(file);
        for (const Json& projectile : move.value("projectiles", Json::array()))
            EXPECT_FALSE(projectile.contains("hitBox")) << file << ": a projectile's body is its hurtBox";
        // A camera that gives no cinematicType reads as an empty text and passes; only the
        // AnimationFile kind takes its length from a clip.
        for (const Json& camera : move.value("cameraMovements", Json::array()))
            EXPECT_FALSE(camera.value("cinematicType", "") == "AnimationFile" && camera.contains("duration"))
                << file << ": a camera clip lasts its clip";
    }
}

TEST_F(SampleGameTest, EveryClipTheCharactersNameIsInTheModel) {
    const std::set<std::string> clips = ModelClipNames();
    // Stop here if the model gave no clips, or every name in the sample would be reported as
    // lacking.
    ASSERT_FALSE(clips.empty());
    const std::string prefix = std::string(kModel) + "#";
    int named = 0;
    for (const std::string& file : SampleDataFiles())
        ForEachText(FileJson(file), file, [&](const std::string& path, const std::string& text) {
            if (text.rfind(prefix, 0) != 0) return;
            ++named;
            EXPECT_TRUE(clips.count(text.substr(prefix.size()))) << path << " names a clip the model lacks: " << text;
        });
    EXPECT_GT(named, 0);
}

// Frame data read off the clips: a move lasts its clip at its speed, its phases add up, and every
// hit and cancel window lies inside the move.
TEST_F(SampleGameTest, FrameDataAgreesWithTheClips) {
    const auto loaded = LoadGlobalConfig();
    ASSERT_TRUE(loaded);
    const auto model = platform::AnimationAssets::LoadModel(kModel);
    ASSERT_TRUE(model);
    // Clips are named with their model in front, so the full name is rebuilt for the comparison.
    // No match gives -1, which the length check below turns into a failure.
    const auto clipLength = [&](const std::string& clipName) {
        for (const auto& clip : model->clips)
            if (clipName == std::string(kModel) + "#" + clip->name()) return clip->length();
        return -1.0f;
    };
    for (const auto& character : loaded.config->characters) {
        const MoveSetData& stance = character->moves.at(0);
        // The intro and outro are not among the attack moves, so they are added by hand to be held
        // to the same rules.
        std::vector<const PlimMoveInfo*> moves{stance.cinematicIntro.get(), stance.cinematicOutro.get()};
        for (const auto& move : stance.attackMoves) moves.push_back(move.get());
        for (const PlimMoveInfo* move : moves) {
            ASSERT_TRUE(move);
            SCOPED_TRACE(character->characterName + " " + move->moveName);
            const float length = clipLength(move->animationClip.name());
            ASSERT_GT(length, 0) << move->animationClip.name();
            // Clip lengths are in seconds and frames run at 60 a second: a clip of 0.5 s at speed
            // 1.5 lasts 0.5 * 60 / 1.5 = 20 frames. One frame of tolerance leaves room for
            // rounding.
            EXPECT_NEAR(move->totalFrames, length * 60 / move->animationSpeed, 1.0);
            EXPECT_EQ(move->startUpFrames + move->activeFrames + move->recoveryFrames, move->totalFrames);
            for (const Hit& hit : move->hits) {
                // A hit's end frame is outside its window, so equal bounds would never be active,
                // and the end may equal the move's length: 20 in a move of 20 frames.
                EXPECT_LT(hit.activeFramesBegin, hit.activeFramesEnds);
                EXPECT_LE(hit.activeFramesEnds, move->totalFrames);
                EXPECT_FALSE(hit.hurtBoxes.empty());
            }
            for (const FrameLink& link : move->frameLinks) {
                // A cancel window includes its end frame, so equal bounds still open it for one
                // frame, and the end must stay below the length: at most 19 in a move of 20
                // frames.
                EXPECT_LE(link.activeFramesBegins, link.activeFramesEnds);
                EXPECT_LT(link.activeFramesEnds, move->totalFrames);
                EXPECT_FALSE(link.linkableMoves.empty());
            }
        }
    }
}

TEST_F(SampleGameTest, EveryBasicMoveHasItsClip) {
    const auto loaded = LoadGlobalConfig();
    ASSERT_TRUE(loaded);
    // VisitFields calls this once per field, and the field's type picks the overload: basic moves
    // are counted and checked, bool fields are ignored.
    struct ClipCheck {
        std::string character;
        int basicMoves = 0;
        void operator()(const char* name, BasicMoveInfo& move) {
            ++basicMoves;
            EXPECT_FALSE(move.clip1.empty()) << character << " " << name;
        }
        void operator()(const char*, bool&) {}
    };
    for (const auto& character : loaded.config->characters) {
        ClipCheck check{character->characterName};
        // The visitor takes its fields by non-const reference, so it is given a copy and the
        // loaded character stays untouched.
        BasicMoves basics = character->moves.at(0).basicMoves;
        basics.VisitFields(check);
        // The count shows that the visit reached every basic move; a visit that skipped some would
        // otherwise pass unnoticed.
        EXPECT_EQ(check.basicMoves, 36);
        EXPECT_FALSE(basics.idle.clip2.empty());
        EXPECT_FALSE(basics.getHitHigh.clip3.empty());
    }
}

// The kinds of move a fighting game needs, each told by the property that makes a move that kind.
TEST_F(SampleGameTest, EachCharacterHasEveryKindOfMove) {
    const auto loaded = LoadGlobalConfig();
    ASSERT_TRUE(loaded);
    // Looks one link ahead: true when a hit-confirm link leads to a move with at least one hit
    // that can strike an airborne opponent.
    const auto airHitLink = [](const PlimMoveInfo& move) {
        for (const FrameLink& link : move.frameLinks)
            for (const auto& next : link.linkableMoves)
                for (const Hit& hit : next->hits)
                    if (hit.airHit && link.linkType == LinkType::HitConfirm) return true;
        return false;
    };
    const struct {
        const char* kind;
        std::function<bool(const PlimMoveInfo&, const PlimCharacterInfo&)> is;
    } kinds[] = {
        {"throw with a tech", [](const PlimMoveInfo& m, const PlimCharacterInfo&) {
             // The order of the tests matters: IsThrow is false for a move without hits, so
             // hits[0] is read only when it exists. GetTechMove may return null, and the reference
             // it points to may itself be empty, so both are checked.
             return m.IsThrow(true) && m.GetTechMove() && *m.GetTechMove() && m.hits[0].throwMove;
         }},
        {"projectile", [](const PlimMoveInfo& m, const PlimCharacterInfo&) {
             return !m.projectiles.empty() && !m.projectiles[0].projectilePrefab.empty() &&
                    (m.projectiles[0].groundHit || m.projectiles[0].airHit);
         }},
        {"charge special", [](const PlimMoveInfo& m, const PlimCharacterInfo& c) {
             // The charge must take longer than the character's executionTiming, and the size is
             // tested before the second input is read.
             return m.chargeMove && m.chargeTiming > c.executionTiming && m.buttonSequence.size() == 2 &&
                    m.buttonSequence[1] == CommandInput::Foward;
         }},
        {"motion special", [](const PlimMoveInfo& m, const PlimCharacterInfo&) {
             return !m.chargeMove && m.buttonSequence.size() >= 2 && m.buttonSequence[0] == CommandInput::Down;
         }},
        {"chain through a cancel window", [](const PlimMoveInfo& m, const PlimCharacterInfo&) {
             // The linked move must have links of its own, so the chain can run on to a third
             // move.
             for (const FrameLink& link : m.frameLinks)
                 for (const auto& next : link.linkableMoves)
                     if (link.linkType == LinkType::HitConfirm && !next->frameLinks.empty()) return true;
             return false;
         }},
        {"launcher into a juggle", [&](const PlimMoveInfo& m, const PlimCharacterInfo&) {
             // The push must point upwards and a link must lead to a move that hits in the air, or
             // the launch could not be followed up.
             for (const Hit& hit : m.hits)
                 if (hit.hitType == HitType::Launcher && hit.pushForce.y > 0 && airHitLink(m)) return true;
             return false;
         }},
        {"counter move", [](const PlimMoveInfo& m, const PlimCharacterInfo&) {
             for (const FrameLink& link : m.frameLinks)
                 if (link.linkType == LinkType::CounterMove && !link.linkableMoves.empty()) return true;
             return false;
         }},
        {"blockable and parryable attack", [](const PlimMoveInfo& m, const PlimCharacterInfo&) {
             return !m.hits.empty() && m.blockableArea.bodyPart != BodyPart::none;
         }},
    };
    for (const auto& character : loaded.config->characters)
        for (const auto& [kind, is] : kinds) {
            bool found = false;
            // One matching attack move is enough, and the same move may count for several kinds.
            // Once one is found, the predicate is not called again.
            for (const auto& move : character->moves.at(0).attackMoves) found = found || is(*move, *character);
            EXPECT_TRUE(found) << character->characterName << " has no " << kind;
        }
}

}  // namespace
}  // namespace arvex
