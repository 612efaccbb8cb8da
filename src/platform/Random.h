#pragma once

#include <cstdint>

namespace Platform {

// The game's one random generator (PCG32), seedable so scripted runs repeat exactly.
// Our own ranges, not <random>'s distributions, whose output differs between libraries.
class Random {
public:
    static void Seed(std::uint64_t seed);
    static std::uint32_t NextUInt();
    // [0, 1)
    static float Value();
    // [min, max) for integers (min when max <= min), [min, max] for floats.
    static int Range(int min, int max);
    static float Range(float min, float max);

private:
    static inline std::uint64_t s_state = 0x853c49e6748fea9bULL;
    static inline std::uint64_t s_inc = 0xda3e39cb94b95bdbULL;
};

}  // namespace Platform
