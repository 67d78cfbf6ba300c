// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole flights over a grid of headings and speeds, hashed into one digest. The digest was
// recorded from the game as it flew on x86-64 with the C library's 80-bit long double, before
// the engine had arithmetic of its own; every build on every machine must fly the same.
#include "engine/GameEngine.h"
#include "platform/Errors.h"
#include "platform/TColor.h"
#include "tests/engine/KeyedPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

namespace {

constexpr std::int32_t MaxInt = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t MinInt = std::numeric_limits<std::int32_t>::min();

// FNV-1a over the little-endian bytes of each value: the same on every machine.
class Digest {
public:
    void Add(std::int32_t Value) {
        const auto bits = static_cast<std::uint32_t>(Value);
        for (int shift = 0; shift < 32; shift += 8) {
            hash_ = (hash_ ^ ((bits >> shift) & 0xFF)) * 0x100000001B3u;
        }
    }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    std::uint64_t hash_ = 0xCBF29CE484222325u;
};

struct Start {
    std::int32_t X, Y;
    int Width, Height;
};

// In the field, on its corner, near both ends of the 32-bit range (where flights end in a
// range error), and wider and taller than the field, where every tick bounces.
const Start starts[] = {
    {190, 190, 20, 20}, {0, 380, 20, 20},   {MaxInt - 700, MinInt + 700, 20, 20},
    {100, 50, 500, 30}, {-37, 211, 7, 413},
};

constexpr int Ticks = 8;
constexpr std::int32_t RangeErrorMark = -1;

// Each flight starts afresh from its start with one enemy against a player in play, and adds
// every tick's place, heading and hit to the digest, and where a range error ends it.
std::string FlightsDigest(const Start& From) {
    THra game{3, 0, nullptr};
    game.Phase = phase::Play;
    game.Player = std::make_unique<THrac>(200, 200, *Picture(20, 20, clWhite));
    game.Enemies.push_back(
        std::make_unique<TEnemi>(From.X, From.Y, 0, 0, *Picture(From.Width, From.Height, clWhite)));
    TEnemi& enemy = *game.Enemies.back();
    Digest digest;
    for (std::int32_t angle = -720; angle <= 1080; ++angle) {
        for (std::int32_t speed = -60; speed <= 60; ++speed) {
            enemy.X = From.X;
            enemy.Y = From.Y;
            enemy.Angle = angle;
            enemy.Speed = speed;
            for (int tick = 0; tick < Ticks; ++tick) {
                bool hit = false;
                try {
                    game.MoveEnemies(hit);
                } catch (const ERangeError&) {
                    digest.Add(RangeErrorMark);
                    break;
                }
                digest.Add(enemy.X);
                digest.Add(enemy.Y);
                digest.Add(enemy.Angle);
                digest.Add(hit);
            }
        }
    }
    return digest.Hex();
}

TEST(FlightSweep, EveryBuildFliesAsTheGameFlewOnX86) {
    const char* const expected[] = {
        "b13ee934eee962ec", "0b197e928e7ae72c", "d0fff286ddea9605",
        "42c66a47e027b8f2", "f976aae08b891a91",
    };
    for (std::size_t i = 0; i < std::size(starts); ++i) {
        const Start& s = starts[i];
        EXPECT_EQ(FlightsDigest(s), expected[i])
            << "from (" << s.X << ", " << s.Y << "), " << s.Width << " by " << s.Height;
    }
}

} // namespace
