// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/GameEngine.h"
#include "platform/TCanvas.h"

#include <gtest/gtest.h>

TEST(GameRecord, StartsEmptyWithTheLivesAndPointsGiven) {
    TCanvas canvas(400, 400);
    // The first argument is the lives and the second the points, as the checks below show.
    THra game(2, 7, &canvas);
    EXPECT_EQ(game.Phase, 0);
    EXPECT_EQ(game.LifeCount, 2);
    EXPECT_EQ(game.Points, 7);
    EXPECT_EQ(game.Canvas, &canvas);
    EXPECT_FALSE(game.Player);
    EXPECT_FALSE(game.Background);
    EXPECT_TRUE(game.Enemies.empty());
    EXPECT_TRUE(game.Foods.empty());
    EXPECT_TRUE(game.LevelFile.empty());
}

TEST(GameRecord, CountDownStepsTowardsZero) {
    struct Case {
        std::int32_t from;
        bool doneBefore;
        std::int32_t to;
        bool done;
    };
    // CountDown lowers Phase by one, never below 0, and sets done when it reaches 0; from 0 or
    // below it lands on 0 with done set. The last case shows that done is also cleared when Phase
    // does not reach 0.
    const Case cases[] = {
        {3, false, 2, false}, {2, false, 1, false}, {1, false, 0, true},
        {-1, false, 0, true}, {0, false, 0, true},  {3, true, 2, false},
    };
    for (const Case& c : cases) {
        TCanvas canvas(4, 4);
        THra game(0, 0, &canvas);
        game.Phase = c.from;
        bool done = c.doneBefore;
        game.CountDown(done);
        EXPECT_EQ(game.Phase, c.to) << "from " << c.from;
        EXPECT_EQ(done, c.done) << "from " << c.from;
    }
}
