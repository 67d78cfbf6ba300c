// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The bot playing the game's flow on simulated time: each way an attempt ends.

#include "engine/GameEngine.h"
#include "engine/LevelSet.h"
#include "tests/support/GameFiles.h"
#include "tests/support/TempDir.h"
#include "tools/PlaySession.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

class PlaySessionTest : public ::testing::Test {
protected:
    PlaySessionTest() {
        WritePictures(dir.Path());
        WriteLevel(Here("level0.txt"), "back0.bmp", 0, {{10, 10, 90, 5}});
        WriteLevel(Here("level1.txt"), "back1.bmp", 1, {});
        WriteLevel(Here("level2.txt"), "back1.bmp", 1, {});
    }

    // Steps until the attempt is over; the number of steps it took.
    static int PlayOut(playbot::PlaySession& Session) {
        int steps = 1;
        while (Session.Step()) {
            ++steps;
        }
        return steps;
    }

    // Puts the food where the pointer cannot reach, beyond the field's right edge, and lets
    // the bot go after it until it rests against that edge.
    static void LureToTheEdge(playbot::PlaySession& Session) {
        Session.Game().Foods.front()->X = 1000;
        Session.Game().Foods.front()->Y = 200;
        for (int i = 0; i < 300; ++i) {
            ASSERT_TRUE(Session.Step());
        }
        ASSERT_EQ(Session.Game().Player->X, 399);
    }

    std::string Here(const std::string& Name) const { return (dir.Path() / Name).string(); }

    TempDir dir{TempDir::Aside{}};
    const std::shared_ptr<const LevelSet> levels =
        std::make_shared<const LevelSet>(dir.Path().string());
};

// The food cannot be eaten during the countdown of three seconds: the bot waits on it and
// eats it on the first tick of play. The box after the first level and the one after the
// last both end the attempt as cleared.
TEST_F(PlaySessionTest, TheLevelIsClearedOnTheFirstTickAfterTheCountdown) {
    playbot::PlaySession session(nullptr, levels);
    for (const std::string level : {"1", "2"}) {
        SCOPED_TRACE(level);
        session.Begin(level, 7);
        EXPECT_EQ(PlayOut(session), 3 * 50 + 1);
        EXPECT_TRUE(session.Result().Cleared);
        EXPECT_EQ(session.Result().PlayTicks, 1);
        EXPECT_EQ(session.Result().LivesLost, 0);
    }
}

// An enemy that appears on the bot, which sees it only after its reaction time, takes the
// last life: the game goes back to the intro.
TEST_F(PlaySessionTest, AHitOnTheLastLifeLosesTheGame) {
    playbot::PlaySession session(nullptr, levels);
    session.Begin("1", 7);
    LureToTheEdge(session);
    THra& game = session.Game();
    game.LifeCount = 0;
    game.Enemies.push_back(std::make_unique<TEnemi>(390, game.Player->Y, 0, 0, Here("enemy.bmp")));
    EXPECT_FALSE(session.Step());
    EXPECT_EQ(session.Game().Phase, phase::Intro);
    EXPECT_FALSE(session.Result().Cleared);
    EXPECT_EQ(session.Result().LivesLost, 1);
}

// The game's own refusal is what the play-test reports.
TEST_F(PlaySessionTest, AMissingLevelIsReportedWithTheGamesMessage) {
    playbot::PlaySession session(nullptr, levels);
    try {
        session.Begin("9", 7);
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Zadany level neexistuje!!!");
    }
}

} // namespace
