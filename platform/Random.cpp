// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include <chrono>

// The generator's shared seed: 0 until Randomize or a test sets it, and moved on by every draw
// through Random(Range).
std::uint32_t RandSeed = 0;

std::int32_t Random(std::int32_t Range) {
    return Random(RandSeed, Range);
}

std::int32_t Random(std::uint32_t& Seed, std::int32_t Range) {
    Seed = Seed * 134775813u + 1u; // wraps modulo 2^32 by the rules of unsigned arithmetic
    // The seed has already moved, so a draw with no range still uses up one step of the sequence.
    if (Range <= 0) {
        return 0;
    }
    // The high 32 bits of Seed times Range scale the seed into 0 to Range - 1: a seed of 2^31 with
    // Range 10 gives 5.
    const std::uint64_t product = std::uint64_t{Seed} * static_cast<std::uint32_t>(Range);
    return static_cast<std::int32_t>(product >> 32);
}

void Randomize() {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto sinceMidnight = now - floor<days>(now);
    RandSeed = static_cast<std::uint32_t>(duration_cast<milliseconds>(sinceMidnight).count());
}
