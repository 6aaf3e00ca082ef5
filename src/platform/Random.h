#pragma once
// The game's one random source: seeded, main thread only, and the same sequence on every
// machine for a seed (our own generator; standard distributions differ between libraries).
#include <cstdint>

namespace arvex::platform {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // [a, b); a when b <= a.
    static int Range(int a, int b);
    // [a, b], both ends reachable.
    static float Range(float a, float b);
    // [0, 1], both ends reachable.
    static float Value();
};

}  // namespace arvex::platform
