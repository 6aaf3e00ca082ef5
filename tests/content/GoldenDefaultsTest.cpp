// A record made with no arguments must hold the defaults its table gives. The golden files are
// typed from those tables, not written by the code, so a wrong default or a field missing from a
// record's list shows up here as a named path.
#include <fstream>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "content/CharacterRecords.h"
#include "content/GlobalInfo.h"
#include "content/HitRecords.h"
#include "content/MoveRecords.h"
#include "content/OptionRecords.h"
#include "content/RecordDiff.h"
#include "support/Fixtures.h"

namespace arvex {
namespace {

struct GoldenCase {
    const char* name;
    std::function<Json()> writeDefault;
};

template <class T>
GoldenCase Golden(const char* name) {
    return {name, [] { return ToJson(T{}); }};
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
    Golden<CharacterSpecificMoves>("CharacterSpecificMoves"),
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

TEST(GoldenDefaults, EveryNewRecordHoldsTheDefaultsOfItsTable) {
    for (const auto& record : kRecords) {
        const auto file = test::FixturesDir() / "golden" / (std::string(record.name) + ".json");
        std::ifstream in(file);
        ASSERT_TRUE(in) << file;
        const Json golden = Json::parse(in, nullptr, false);
        ASSERT_FALSE(golden.is_discarded()) << file;
        for (const auto& difference : JsonDifferences(golden, record.writeDefault()))
            ADD_FAILURE() << record.name << "." << difference;
    }
}

}  // namespace
}  // namespace arvex
