// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drill's pseudo-random generator: PCG32 (XSH RR variant), with bounded
// draws by rejection so that every value below the bound is equally likely.
#include <cstdint>

namespace mokupita {

class Random {
public:
    // The state every program start begins in.
    Random();

    // Puts the generator into the state that belongs to this seed.
    void seed(std::uint64_t seed);

    // A uniform whole number from 0 to bound - 1; bound must be at least 1.
    std::uint32_t below(std::uint32_t bound);

private:
    std::uint32_t next();

    std::uint64_t m_state = 0;
    static constexpr std::uint64_t kIncrement = 1442695040888963407ULL;
};

}  // namespace mokupita
