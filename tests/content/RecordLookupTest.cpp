// The lookups the records answer themselves: basic moves by identifier, a move's throws, and the
// parry stun share of the block options.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "content/MoveRecords.h"

namespace arvex {
namespace {

// Basic moves pair with their identifiers by name: the 21st field is parryHigh, while the
// identifier numbered 20 is ParryLow.
TEST(RecordLookupTest, BasicMovesPairWithIdentifiersByName) {
    BasicMoves moves;
    std::vector<std::string> fieldOrder;
    moves.ForEachMove([&](const char* name, BasicMoveInfo&) { fieldOrder.emplace_back(name); });
    ASSERT_EQ(fieldOrder.size(), 36u);
    EXPECT_EQ(fieldOrder[20], "parryHigh");
    EXPECT_EQ(fieldOrder[21], "parryLow");

    EXPECT_EQ(&moves.Get(BasicMoveId::ParryLow), &moves.parryLow);
    EXPECT_EQ(&moves.Get(BasicMoveId::ParryHigh), &moves.parryHigh);
    EXPECT_EQ(&moves.Get(BasicMoveId::Idle), &moves.idle);
    EXPECT_EQ(&moves.Get(BasicMoveId::StandUp), &moves.standUp);

    std::set<const BasicMoveInfo*> distinct;
    for (std::size_t id = 0; id < EnumCount<BasicMoveId>(); ++id)
        distinct.insert(&moves.Get(static_cast<BasicMoveId>(id)));
    EXPECT_EQ(distinct.size(), 36u);
}

TEST(RecordLookupTest, TechMoveAndThrowQueries) {
    const PlimMoveInfo tech;
    const auto throwHit = [&](bool techable) {
        Hit hit;
        hit.hitConfirmType = HitConfirmType::Throw;
        hit.techable = techable;
        hit.techMove = DataRef<PlimMoveInfo>("moves/tech.json", &tech);
        return hit;
    };

    PlimMoveInfo noHits;
    EXPECT_EQ(noHits.GetTechMove(), nullptr);
    EXPECT_FALSE(noHits.IsThrow(false));
    EXPECT_FALSE(noHits.IsThrow(true));

    PlimMoveInfo untechable;
    untechable.hits = {Hit{}, throwHit(false)};
    EXPECT_EQ(untechable.GetTechMove(), nullptr);
    EXPECT_TRUE(untechable.IsThrow(false));
    EXPECT_FALSE(untechable.IsThrow(true));

    // A strike before the throw is skipped; the first techable throw gives its tech move.
    PlimMoveInfo techable;
    techable.hits = {Hit{}, throwHit(false), throwHit(true)};
    ASSERT_NE(techable.GetTechMove(), nullptr);
    EXPECT_EQ(techable.GetTechMove()->get(), &tech);
    EXPECT_TRUE(techable.IsThrow(true));
}

// Under BlockStunPercentage the share is a real fraction of the block stun: 50 % stuns for half
// of it, where a whole-number quotient would give nothing below 100.
TEST(RecordLookupTest, ParryStunShareIsARealFraction) {
    const struct {
        int percent;
        float share;
    } cases[] = {{0, 0.0f}, {50, 0.5f}, {100, 1.0f}, {150, 1.5f}};
    for (const auto& c : cases) {
        BlockOptions options;
        options.parryStunFrames = c.percent;
        EXPECT_FLOAT_EQ(options.ParryStunFraction(), c.share) << c.percent << " %";
    }
}

}  // namespace
}  // namespace arvex
