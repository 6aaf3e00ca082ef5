#include "platform/Random.h"

#include "platform/World.h"

namespace arvex::platform {
namespace {
// PCG32 (XSH RR): small, fast, and its output depends on nothing but the seed.
struct Pcg32 {
    std::uint64_t state = 0;
    std::uint64_t increment = 1;

    void Seed(std::uint64_t seed) {
        state = 0;
        increment = (0xda3e39cb94b95bdbULL << 1u) | 1u;
        Next();
        state += seed;
        Next();
    }
    std::uint32_t Next() {
        std::uint64_t old = state;
        state = old * 6364136223846793005ULL + increment;
        auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        auto rotation = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
    }
};

Pcg32& Generator() {
    static Pcg32 generator = [] {
        Pcg32 g;
        g.Seed(0);
        return g;
    }();
    return generator;
}
}  // namespace

void Random::Seed(std::uint64_t seed) { Generator().Seed(seed); }

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    const std::uint64_t offset = (static_cast<std::uint64_t>(Generator().Next()) * span) >> 32u;
    return static_cast<int>(a + static_cast<std::int64_t>(offset));
}

float Random::Value() {
    // 24 bits: every value is exact in a float, and 0 and 1 are both reachable.
    return static_cast<float>(Generator().Next() >> 8u) / 16777215.0f;
}

float Random::Range(float a, float b) {
    const float t = Value();
    return t >= 1.0f ? b : a + (b - a) * t;
}

namespace internal {
void ResetRandom() { Random::Seed(0); }
}  // namespace internal

}  // namespace arvex::platform
