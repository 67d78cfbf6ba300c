// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The end of a game as the flow reports it to the window: how it began and ended, its points,
// the level reached and the threshold, after the game's own box; the note of the points when
// the window keeps no score; and the window's own dialogs over a game.

#include "tests/engine/FlowFixture.h"

namespace {

GameEnd End(GameBegun Begun, GameEnded Ended, std::int32_t Points, std::int32_t Level,
            std::optional<std::int32_t> Threshold) {
    GameEnd end;
    end.Begun = Begun;
    end.Ended = Ended;
    end.Points = Points;
    end.Level = Level;
    end.Threshold = Threshold;
    return end;
}

} // namespace

void PrintTo(const GameEnd& End, std::ostream* Out) {
    *Out << "{begun " << int(End.Begun) << ", ended " << int(End.Ended) << ", " << End.Points
         << " points, level " << End.Level << ", threshold "
         << (End.Threshold ? std::to_string(*End.Threshold) : "none") << "}";
}

class FlowEndTest : public FlowTest {
protected:
    // Level 1 with two food items and an enemy that waits to be put on the player.
    void MakeEndingGame() { MakeGame(2, {{0, 300, 0, 0}}); }

    // Four hits: the last life goes, and what the tick posted runs.
    void LoseEveryLife() {
        for (int hit = 0; hit < 4; ++hit) {
            HitPlayer();
            flow->StartTimer();
        }
    }
};

TEST_F(FlowEndTest, LastLifeLostIsReportedOnceTheTickIsOver) {
    MakeEndingGame();
    PlayFirstLevel();
    EatFood(0);
    LoseEveryLife();
    EXPECT_TRUE(window.ends.empty()) << "reported within the tick";
    EXPECT_EQ(game->Phase, phase::Intro);
    window.RunPosted();
    EXPECT_EQ(window.ends, (std::vector<GameEnd>{
                               End(GameBegun::WithNewGame, GameEnded::LastLifeLost, 2, 1, 300)}));
}

TEST_F(FlowEndTest, LastLevelClearedIsReportedWhenTheFinalBoxHasClosed) {
    MakeEndingGame();
    window.threshold = "250";
    PlayFirstLevel();
    EatFood(0);
    std::size_t endsDuringBox = 99;
    onBox = [&](const ShownBox&) { endsDuringBox = window.ends.size(); };
    EatFood(1);
    EXPECT_EQ(endsDuringBox, 0u);
    EXPECT_EQ(window.ends, (std::vector<GameEnd>{End(GameBegun::WithNewGame,
                                                     GameEnded::LastLevelCleared, 4, 1, 250)}));
    EXPECT_TRUE(window.posted.empty());
}

TEST_F(FlowEndTest, AChosenLevelIsPracticeAndReportsTheLevelReached) {
    MakeEndingGame();
    WriteLevel("level3.txt", "back1.bmp", 1, {{0, 300, 0, 0}});
    window.typedLevel = "3";
    flow->ChoseLevelClick();
    for (int second = 0; second < 3; ++second) {
        flow->StartTimer();
    }
    LoseEveryLife();
    window.RunPosted();
    ASSERT_EQ(window.ends.size(), 1u);
    EXPECT_EQ(window.ends[0].Begun, GameBegun::WithChosenLevel);
    EXPECT_EQ(window.ends[0].Level, 3);
}

TEST_F(FlowEndTest, ThresholdIsTheLastOneReadAsANumber) {
    MakeEndingGame();
    window.threshold = "120";
    PlayFirstLevel();
    EatFood(0);
    window.threshold = "x";
    MoveToEmptySpot(); // fails to read the threshold
    ASSERT_EQ(boxes.shown.size(), 1u);
    LoseEveryLife();
    window.RunPosted();
    ASSERT_EQ(window.ends.size(), 1u);
    EXPECT_EQ(window.ends[0].Threshold, 120);
}

TEST_F(FlowEndTest, AGameLeftForAnotherIsNotReported) {
    MakeEndingGame();
    PlayFirstLevel();
    EatFood(0);
    flow->NewGameClick();
    window.typedLevel = "8"; // no such level: the intro comes back
    flow->ChoseLevelClick();
    window.RunPosted();
    EXPECT_TRUE(window.ends.empty());
}

TEST_F(FlowEndTest, PointsNotKeptAreNotedUntilAClickOrANewGame) {
    struct Case {
        const char* name;
        bool keeps;
        std::function<void(GameFlow&)> after;
    };
    const std::vector<Case> cases = {
        {"kept", true, nullptr},
        {"click", false, [](GameFlow& Flow) { Flow.FieldClick(); }},
        {"new game", false, [](GameFlow& Flow) { Flow.NewGameClick(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeEndingGame();
        window.keepsScore = c.keeps;
        PlayFirstLevel();
        EatFood(0);
        EatFood(1);
        EXPECT_EQ(window.note, c.keeps ? "" : "Final score: 4");
        if (c.after) {
            c.after(*flow);
            EXPECT_EQ(window.note, "");
        }
        window.ends.clear();
        boxes.shown.clear();
    }
}

TEST_F(FlowEndTest, TheWindowsDialogPausesAGameButNotTheIntro) {
    MakeEndingGame();
    bool pausedDuringDialog = false;
    flow->OpenDialog([&] { pausedDuringDialog = flow->Paused(); });
    EXPECT_FALSE(pausedDuringDialog);
    EXPECT_FALSE(flow->Paused());
    PlayFirstLevel();
    flow->OpenDialog([&] { pausedDuringDialog = flow->Paused(); });
    EXPECT_TRUE(pausedDuringDialog);
    EXPECT_TRUE(flow->Paused());
    EXPECT_EQ(window.note, "Paused - click to go on");
    flow->FieldClick();
    EXPECT_FALSE(flow->Paused());
    EXPECT_TRUE(timer1.Enabled());
}

TEST_F(FlowEndTest, ThePauseKeyPausesAndGoesOn) {
    MakeEndingGame();
    PlayFirstLevel();
    flow->PauseOrGoOn();
    EXPECT_TRUE(flow->Paused());
    EXPECT_FALSE(timer1.Enabled());
    flow->PauseOrGoOn();
    EXPECT_FALSE(flow->Paused());
    EXPECT_TRUE(timer1.Enabled());
    EXPECT_EQ(window.note, "");
}
