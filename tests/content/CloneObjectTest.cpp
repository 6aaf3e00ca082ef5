// The two copies of a record: field by field (run-time values fresh, references shared) and
// through serialising (run-time values kept, references still shared).
#include <gtest/gtest.h>

#include "content/CloneObject.h"
#include "content/MoveRecords.h"
#include "support/RecordDiff.h"

namespace arvex {
namespace {

using test::RecordDifferences;

struct PlayedHit {
    PlimMoveInfo slam;
    PlimMoveInfo escape;
    Hit hit;

    PlayedHit() {
        hit.hitConfirmType = HitConfirmType::Throw;
        hit.throwMove = DataRef<PlimMoveInfo>("moves/slam.json", &slam);
        hit.techMove = DataRef<PlimMoveInfo>("moves/escape.json", &escape);
        hit.hurtBoxes.resize(2);
        hit.hurtBoxes[1].radius = 1.5f;
        hit.hurtBoxes[1].position = glm::vec3(1, 2, 3);
        hit.disabled = true;
    }
};

TEST(CloneObject, DeepCopyOfAHitMakesNewBoxesSharesMovesRestartsDisabledAndKeepsPositions) {
    PlayedHit played;
    const Hit copy = CloneObject::DeepCopy(played.hit);

    ASSERT_EQ(copy.hurtBoxes.size(), 2u);
    EXPECT_EQ(copy.hurtBoxes[1].radius, 1.5f);
    EXPECT_EQ(copy.hurtBoxes[1].position.get(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy.throwMove.get(), &played.slam);
    EXPECT_EQ(copy.techMove.get(), &played.escape);
    EXPECT_FALSE(copy.disabled);
    EXPECT_TRUE(RecordDifferences(played.hit, copy).empty());

    // New boxes: what one execution does to its boxes never reaches the authored hit.
    Hit execution = CloneObject::DeepCopy(played.hit);
    execution.hurtBoxes[1].radius = 4;
    execution.hurtBoxes.pop_back();
    EXPECT_EQ(played.hit.hurtBoxes.size(), 2u);
    EXPECT_EQ(played.hit.hurtBoxes[1].radius, 1.5f);
}

TEST(CloneObject, DeepCopyOfAPullInIsEqual) {
    PullIn pull;
    pull.position = glm::vec3(1, -2, 0.5f);
    pull.speed = 12;
    const PullIn copy = CloneObject::DeepCopy(pull);
    EXPECT_EQ(copy.position, pull.position);
    EXPECT_TRUE(RecordDifferences(pull, copy).empty());
}

TEST(CloneObject, CopyBySerializationOfNothingGivesNothing) {
    EXPECT_EQ(CloneObject::CopyBySerialization<Hit>(nullptr), nullptr);
}

TEST(CloneObject, CopyBySerializationKeepsRunTimeValuesAndSharedReferences) {
    PlayedHit played;
    played.hit.hitEffects.hitParticle = platform::AssetHandle<platform::Template>("effects/spark.json");

    const auto copy = CloneObject::CopyBySerialization(&played.hit);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->disabled);
    EXPECT_EQ(copy->hurtBoxes.at(1).position.get(), glm::vec3(1, 2, 3));
    EXPECT_EQ(copy->throwMove.get(), &played.slam);
    EXPECT_EQ(copy->techMove.get(), &played.escape);
    // The very slot of the original: an asset loaded for one is loaded for the other.
    EXPECT_EQ(&copy->hitEffects.hitParticle.shared(), &played.hit.hitEffects.hitParticle.shared());

    const Hit viaDeepCopy = CloneObject::DeepCopy(played.hit, true);
    EXPECT_TRUE(viaDeepCopy.disabled);
}

// Moving is not copying: a list that grows keeps what its records have done so far.
TEST(CloneObject, MovedRecordsKeepTheirRunTimeValues) {
    std::vector<Hit> hits(1);
    hits[0].disabled = true;
    hits.reserve(hits.capacity() + 8);
    EXPECT_TRUE(hits[0].disabled);
}

}  // namespace
}  // namespace arvex
