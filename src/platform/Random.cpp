/*
 * Produces random numbers by stepping one shared 64-bit state and scrambling it into 32 bits,
 * which the float and integer ranges then scale.
 */
#include "platform/Random.h"

namespace Platform {

void Random::Seed(std::uint64_t seed) {
    s_state = 0;
    // The increment must be odd for the state to run through its full period.
    s_inc = (seed << 1u) | 1u;
    NextUInt();
    s_state += seed;
    NextUInt();
}

std::uint32_t Random::NextUInt() {
    std::uint64_t old = s_state;
    s_state = old * 6364136223846793005ULL + s_inc;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

float Random::Value() { return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777216.0f); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    // Rejection keeps the result unbiased.
    std::uint64_t limit = (0x100000000ULL / span) * span;
    // With a span of 6 the limit is 4294967292, so the top four draws are thrown away and drawn
    // again.
    std::uint64_t r;
    do r = NextUInt();
    while (r >= limit);
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(r % span));
}

float Random::Range(float min, float max) { return min + (max - min) * (static_cast<float>(NextUInt()) / 4294967295.0f); }

}  // namespace Platform
