/*
 * Checks that seeded random draws repeat and keep to their ranges, and that seconds turn into
 * whole steps. The generator is global state, so each random test seeds it before drawing.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "platform/Random.h"
#include "platform/Time.h"

namespace arvex::test {
namespace {

using platform::Random;

TEST(Random, TheSameSeedGivesTheSameSequence) {
    auto draw = [](std::uint64_t seed) {
        Random::Seed(seed);
        std::vector<float> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(static_cast<float>(Random::Range(0, 100)));
            values.push_back(Random::Value());
            values.push_back(Random::Range(-2.0f, 2.0f));
        }
        return values;
    };
    EXPECT_EQ(draw(42), draw(42));
    EXPECT_NE(draw(42), draw(43));
    // Pinned, so a change of generator (which would change every seeded match) is noticed.
    Random::Seed(1);
    EXPECT_EQ(Random::Range(0, 1000000), 939023);
}

TEST(Random, RangesKeepToTheirEnds) {
    Random::Seed(7);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The integer range leaves out its upper end, so the draws are 2 to 5, while the float
        // range may reach its own. With 2000 draws from four values, missing either end is
        // practically impossible.
        int idle = Random::Range(2, 6);
        ASSERT_GE(idle, 2);
        ASSERT_LT(idle, 6);
        sawLow |= idle == 2;
        sawHigh |= idle == 5;
        float shake = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(shake, -1.0f);
        ASSERT_LE(shake, 1.0f);
        float value = Random::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty or reversed range gives its first argument.
    EXPECT_EQ(Random::Range(5, 5), 5);
    EXPECT_EQ(Random::Range(5, 3), 5);
    EXPECT_EQ(Random::Range(3.0f, 3.0f), 3.0f);
    // The widest range does not overflow its span.
    EXPECT_LT(Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST(Time, SecondsBecomeStepsInFloat) {
    struct Case {
        float fps, seconds;
        int steps;
    };
    // Steps are cut off, not rounded: 0.01 s at 60 fps is 0.6 of a step and gives 0. The product
    // must be taken in float: 2.3f is slightly below 2.3, so in double it gives 137.999997 and
    // would be cut to 137, while float rounds it to 138 first.
    for (const Case& c : {Case{60, 0.7f, 42}, Case{60, 2.3f, 138}, Case{60, 0.01f, 0}, Case{60, 2, 120}, Case{60, 0, 0},
                          Case{60, -1, 0}, Case{30, 0.5f, 15}}) {
        EXPECT_EQ(platform::Time::SecondsToSteps(c.fps, c.seconds), c.steps) << c.fps << " fps, " << c.seconds << " s";
    }
}

}  // namespace
}  // namespace arvex::test
