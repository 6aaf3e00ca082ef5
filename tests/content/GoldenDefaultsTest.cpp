// A record made with no arguments must hold the defaults its table gives. The golden files are
// typed from those tables, not written by the code, so a wrong default or a field missing from a
// record's list shows up here as a named path.
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/AIRecords.h"
#include "content/CharacterRecords.h"
#include "content/DataAssetCache.h"
#include "content/GlobalInfo.h"
#include "content/HitRecords.h"
#include "content/MoveRecords.h"
#include "content/OptionRecords.h"
#include "support/RecordDiff.h"
#include "support/Fixtures.h"

namespace arvex {
namespace {

using platform::ToJson;
using test::JsonDifferences;

struct GoldenCase {
    const char* name;
    const char* file;  // under tests/fixtures/golden, without ".json"
    std::function<Json()> writeDefault;
    std::function<Json(const Json&)> readAndWrite;  // the golden file read into a record, written again
};

// A golden file is named after its record unless `file` names it otherwise.
template <class T>
GoldenCase Golden(const char* name, const char* file = nullptr) {
    return {name, file ? file : name, [] { return ToJson(T{}); },
            [name](const Json& golden) {
                DataAssetCache assets;
                T record;
                platform::JsonReader reader(name, &assets);
                reader.Read(golden, record);
                EXPECT_EQ(reader.errorCount() + reader.warningCount(), 0) << name;
                return ToJson(record);
            }};
}

const GoldenCase kRecords[] = {
    Golden<PlimGlobalInfo>("PlimGlobalInfo"),
    Golden<GameGUI>("GameGUI"),
    Golden<CharacterDebugInfo>("CharacterDebugInfo"),
    Golden<StoryMode>("StoryMode"),
    Golden<CharacterStory>("CharacterStory"),
    Golden<FightsGroup>("FightsGroup"),
    Golden<StoryModeBattle>("StoryModeBattle"),
    Golden<StageOptions>("StageOptions"),
    Golden<InputReferences>("InputReferences"),
    Golden<AIDifficultySettings>("AIDifficultySettings"),
    Golden<AIDistanceBehaviour>("AIDistanceBehaviour"),
    Golden<AIInstructionsSet>("AIInstructionsSet"),
    Golden<AIInfo>("AIInfo"),
    Golden<AIAdvancedOptions>("AIAdvancedOptions"),
    Golden<AIRulesGenerator>("AIRulesGenerator"),
    Golden<AIRule>("AIRule"),
    Golden<AIEvent>("AIEvent"),
    Golden<AICondition>("AICondition"),
    Golden<AIReaction>("AIReaction"),
    Golden<AIDefinitions>("AIDefinitions"),
    Golden<DamageDefinitions>("DamageDefinitions"),
    Golden<DistanceDefinitions>("DistanceDefinitions"),
    Golden<DesirabilityDefinitions>("DesirabilityDefinitions"),
    Golden<HealthDefinitions>("HealthDefinitions"),
    Golden<SpeedDefinitions>("SpeedDefinitions"),
    Golden<PlimCharacterInfo>("PlimCharacterInfo"),
    Golden<PhysicsData>("PhysicsData"),
    Golden<HeadLook>("HeadLook"),
    Golden<BendingSegment>("BendingSegment"),
    Golden<NonAffectedJoints>("NonAffectedJoints"),
    Golden<MoveSetData>("MoveSetData"),
    Golden<BasicMoves>("BasicMoves"),
    Golden<BasicMoveInfo>("BasicMoveInfo"),
    Golden<ParticleInfo>("ParticleInfo"),
    Golden<PlimMoveInfo>("PlimMoveInfo"),
    Golden<MoveParticleEffect>("MoveParticleEffect"),
    Golden<AppliedForce>("AppliedForce"),
    Golden<SlowMoEffect>("SlowMoEffect"),
    Golden<SoundEffect>("SoundEffect"),
    Golden<InGameAlert>("InGameAlert"),
    Golden<StanceChange>("StanceChange"),
    Golden<OpponentOverride>("OpponentOverride"),
    Golden<CharacterSpecificMoves>("CharacterSpecificMoves", "CharacterOnlyMoves"),
    Golden<CameraMovement>("CameraMovement"),
    Golden<InvincibleBodyParts>("InvincibleBodyParts"),
    Golden<ArmorOptions>("ArmorOptions"),
    Golden<PlayerConditions>("PlayerConditions"),
    Golden<PossibleMoveStates>("PossibleMoveStates"),
    Golden<MoveClassification>("MoveClassification"),
    Golden<RoundOptions>("RoundOptions"),
    Golden<CameraOptions>("CameraOptions"),
    Golden<CharacterRotationOptions>("CharacterRotationOptions"),
    Golden<ComboOptions>("ComboOptions"),
    Golden<BounceOptions>("BounceOptions"),
    Golden<BlockOptions>("BlockOptions"),
    Golden<CounterHitOptions>("CounterHitOptions"),
    Golden<KnockDownOptions>("KnockDownOptions"),
    Golden<SubKnockdownOptions>("SubKnockdownOptions"),
    Golden<HitOptions>("HitOptions"),
    Golden<HitTypeOptions>("HitTypeOptions"),
    Golden<Hit>("Hit"),
    Golden<FrameLink>("FrameLink"),
    Golden<HitBox>("HitBox"),
    Golden<HurtBox>("HurtBox"),
    Golden<BlockArea>("BlockArea"),
    Golden<PullIn>("PullIn"),
    Golden<Projectile>("Projectile"),
};

// Every flag flipped and every number moved by one: a field the reader skips, or writes under
// another key, no longer matches.
Json Perturbed(const Json& value) {
    if (value.is_boolean()) return !value.get<bool>();
    if (value.is_number_integer()) return value.get<std::int64_t>() + 1;
    if (value.is_number()) return value.get<double>() + 1;
    Json changed = value;
    if (value.is_object())
        for (auto& item : changed.items()) item.value() = Perturbed(item.value());
    if (value.is_array())
        for (auto& element : changed) element = Perturbed(element);
    return changed;
}

// Each golden file also reads back into its record without a complaint and writes out unchanged,
// so every field of every record is both read and written under its own key.
TEST(GoldenDefaults, EveryNewRecordHoldsTheDefaultsOfItsTable) {
    for (const auto& record : kRecords) {
        const auto file = test::FixturesDir() / "golden" / (std::string(record.file) + ".json");
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        const Json golden = Json::parse(in, nullptr, false);
        ASSERT_FALSE(golden.is_discarded()) << file;
        for (const auto& difference : JsonDifferences(golden, record.writeDefault()))
            ADD_FAILURE() << record.name << "." << difference;
        for (const auto& difference : JsonDifferences(golden, record.readAndWrite(golden)))
            ADD_FAILURE() << record.name << " read back: " << difference;
        const Json changed = Perturbed(golden);
        for (const auto& difference : JsonDifferences(changed, record.readAndWrite(changed)))
            ADD_FAILURE() << record.name << " with every value changed: " << difference;
    }
}

}  // namespace
}  // namespace arvex
