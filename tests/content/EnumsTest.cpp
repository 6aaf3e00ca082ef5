/*
 * Pins the tables that turn enum members into stored numbers and names and back. One test fixes
 * chosen pairs by hand, a second sends whole enums through a shared template from number to member
 * to name and back, and a third checks that near misses in spelling or case find nothing. The
 * round trip would still pass after a consistent renumbering, so the fixed pairs are needed beside
 * it.
 */
#include <gtest/gtest.h>

#include "content/Enums.h"

namespace arvex {
namespace {

// Stored files hold these numbers: a renumbered member would silently change every asset.
TEST(Enums, AnchorsKeepTheirStoredNumbersAndNames) {
    EXPECT_EQ(EnumFromNumber<CommandInput>(0), CommandInput::Foward);
    EXPECT_EQ(EnumName(CommandInput::Foward), "Foward");
    EXPECT_EQ(EnumNumber(CommandInput::Start), 16);
    EXPECT_EQ(EnumFromNumber<BasicMoveId>(20), BasicMoveId::ParryLow);
    EXPECT_EQ(EnumNumber(BasicMoveId::StandUp), 35);
    EXPECT_EQ(EnumFromName<BodyPart>("custom9"), BodyPart::custom9);
    EXPECT_EQ(EnumNumber(BodyPart::custom9), 25);
    EXPECT_EQ(EnumNumber(BlockType::HoldButton12), 14);
    EXPECT_EQ(EnumNumber(ParryType::TapButton12), 14);
    EXPECT_EQ(EnumCount<BasicMoveId>(), 36u);
    EXPECT_EQ(EnumName(platform::WrapMode::ClampForever), "ClampForever");
}

template <class E>
void ExpectEveryMemberRoundTrips() {
    // Numbers must run from 0 without a gap: for the 36 members of BasicMoveId, 0 to 35 are
    // accepted and -1 and 36 refused.
    for (std::size_t i = 0; i < EnumCount<E>(); ++i) {
        const auto member = EnumFromNumber<E>(static_cast<std::int64_t>(i));
        ASSERT_TRUE(member) << EnumTypeName<E>() << " " << i;
        EXPECT_EQ(EnumFromName<E>(EnumName(*member)), member) << EnumTypeName<E>() << " " << i;
    }
    EXPECT_FALSE(EnumFromNumber<E>(-1)) << EnumTypeName<E>();
    EXPECT_FALSE(EnumFromNumber<E>(static_cast<std::int64_t>(EnumCount<E>()))) << EnumTypeName<E>();
}

TEST(Enums, EveryMemberRoundTripsAndNumbersOutsideAreRefused) {
    ExpectEveryMemberRoundTrips<CommandInput>();
    ExpectEveryMemberRoundTrips<BasicMoveId>();
    ExpectEveryMemberRoundTrips<BodyPart>();
    ExpectEveryMemberRoundTrips<BlockType>();
    ExpectEveryMemberRoundTrips<FightsGroupMode>();
    ExpectEveryMemberRoundTrips<platform::WrapMode>();
}

TEST(Enums, NamesAreMatchedExactly) {
    EXPECT_FALSE(EnumFromName<CommandInput>("Forward"));
    EXPECT_FALSE(EnumFromName<BodyPart>("Head"));
    EXPECT_FALSE(EnumFromName<BodyPart>(""));
    // A number cast past the last member gets an empty name.
    EXPECT_EQ(EnumName(static_cast<BodyPart>(99)), "");
}

}  // namespace
}  // namespace arvex
