// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <ctime>
#include <sys/time.h>

// Expected values worked out by hand from the generator's definition:
// seed' = seed * 134775813 + 1 (mod 2^32), value = (seed' * range) >> 32.
TEST(Random, FollowsTheLinearCongruentialSequence) {
    struct Case {
        std::uint32_t seed;
        std::int32_t range;
        std::int32_t value;
        std::uint32_t nextSeed;
    };
    const Case cases[] = {
        {0, 380, 0, 1},
        {1, 380, 11, 134775814},
        {134775814, 380, 327, 3698175007u},
        {3698175007u, 1000, 202, 870078620},
        {870078620, 2147483647, 586093958, 1172187917},
        {0xFFFFFFFFu, 380, 368, 4160191484u},
        {0xFFFFFFFFu, 2147483647, 2080095741, 4160191484u},
    };
    for (const Case& c : cases) {
        RandSeed = c.seed;
        EXPECT_EQ(Random(c.range), c.value) << "seed " << c.seed;
        EXPECT_EQ(RandSeed, c.nextSeed) << "seed " << c.seed;
        // The same draw from a seed of one's own leaves the program's seed alone.
        std::uint32_t own = c.seed;
        EXPECT_EQ(Random(own, c.range), c.value) << "seed " << c.seed;
        EXPECT_EQ(own, c.nextSeed) << "seed " << c.seed;
        EXPECT_EQ(RandSeed, c.nextSeed) << "seed " << c.seed;
    }
}

TEST(Random, SeedsFromTheMillisecondsSinceMidnightUtc) {
    const auto msSinceMidnight = [] {
        timeval now{};
        gettimeofday(&now, nullptr);
        std::tm utc{};
        gmtime_r(&now.tv_sec, &utc);
        return ((utc.tm_hour * 60 + utc.tm_min) * 60 + utc.tm_sec) * 1000L + now.tv_usec / 1000;
    };
    const long before = msSinceMidnight();
    Randomize();
    const long after = msSinceMidnight();
    const long seed = static_cast<long>(RandSeed);
    if (after >= before) { // no midnight in between
        EXPECT_GE(seed, before);
        EXPECT_LE(seed, after);
    } else {
        EXPECT_TRUE(seed >= before || seed <= after);
    }
}
