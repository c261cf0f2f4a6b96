// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

namespace {
constexpr std::uint64_t kStartSeed = 0x6d6f6b7570697461ULL;  // "mokupita"
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}

Random::Random() { Seed(kStartSeed); }

void Random::Seed(std::uint64_t seed)
{
    state_ = 0;
    Next();
    state_ += seed;
    Next();
}

std::uint32_t Random::Next()
{
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Random::Below(std::uint32_t bound)
{
    // Values below 2^32 mod bound would make the small results more likely;
    // drawing again when one comes up keeps the result uniform.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = Next();
        if (r >= threshold)
            return r % bound;
    }
}
