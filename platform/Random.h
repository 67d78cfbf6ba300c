// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one pseudo-random generator of the program: a 32-bit linear congruential generator.
// Only the level loader draws from it; tests set RandSeed to predict where food appears.

#include <cstdint>

extern std::uint32_t RandSeed;

// A whole number from 0 to Range - 1 (0 when Range is 0 or less).
std::int32_t Random(std::int32_t Range);
// The same draw from a seed of the caller's own, which the program's generator never sees:
// the level check places food without moving the game's sequence.
std::int32_t Random(std::uint32_t& Seed, std::int32_t Range);

// Seeds the generator from the time of day in UTC: milliseconds since midnight.
void Randomize();
