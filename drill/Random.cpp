// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

namespace mokupita {

namespace {
constexpr std::uint64_t kStartSeed = 0x6d6f6b7570697461ULL;  // "mokupita"
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
}  // namespace

Random::Random()
{
    seed(kStartSeed);
}

void Random::seed(std::uint64_t seed)
{
    m_state = 0;
    next();
    m_state += seed;
    next();
}

std::uint32_t Random::next()
{
    const std::uint64_t old = m_state;
    m_state = old * kMultiplier + kIncrement;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Random::below(std::uint32_t bound)
{
    // Values below 2^32 mod bound would make the small results more likely;
    // drawing again when one comes up keeps the result uniform.
    const std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        const std::uint32_t r = next();
        if (r >= threshold)
            return r % bound;
    }
}

}  // namespace mokupita
