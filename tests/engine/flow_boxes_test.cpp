// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Boxes that answer after their call has returned, as a web page shows them: the flow goes on
// where it left off when each one closes, also when a tick opens a second box over the first.

#include "tests/engine/FlowFixture.h"

class HeldBoxTest : public FlowTest {
protected:
    HeldBoxTest() {
        boxes.holdOpen = true;
        window.holdAsking = true;
    }
};

TEST_F(HeldBoxTest, TheNextLevelStartsWhenLevelCompletedIsClosed) {
    MakeGame(1, {{0, 300, 0, 0}});
    WriteLevel("level2.txt", "back0.bmp", 1, {});
    PlayFirstLevel();
    HitPlayer();
    EatFood(0);
    ASSERT_EQ(boxes.open.size(), 1u);
    EXPECT_EQ(boxes.open[0].first, (ShownBox{false, "Level Completed!!!"}));
    EXPECT_EQ(game->LevelFile, "level1.txt");
    EXPECT_FALSE(timer1.Enabled());
    Wait(CountdownTickMs); // the grace ends behind the box
    EXPECT_EQ(game->Phase, phase::Play);

    boxes.Close(0);
    EXPECT_EQ(game->LevelFile, "Level2.txt");
    EXPECT_EQ(game->Phase, 3);
    EXPECT_EQ(window.caption, "Level 2");
    EXPECT_TRUE(timer1.Enabled());
}

// An error box from a move stays open while the game's ticks run on to its end, whose asking
// for a name opens over it. Either may be closed first; each goes on with its own step.
TEST_F(HeldBoxTest, ASecondBoxOpenedByATickWorksInEitherOrderOfClosing) {
    for (const bool errorFirst : {true, false}) {
        SCOPED_TRACE(errorFirst ? "error box closed first" : "asking answered first");
        MakeGame(2, {{0, 300, 0, 0}});
        PlayFirstLevel();
        EatFood(0);
        window.threshold = "abc";
        MoveToEmptySpot();
        ASSERT_EQ(boxes.open.size(), 1u);
        for (int hit = 0; hit < 4; ++hit) {
            HitPlayer();
            flow->StartTimer();
        }
        window.RunPosted();
        ASSERT_EQ(window.ends.size(), 1u);
        ASSERT_TRUE(window.asking);
        EXPECT_EQ(game->Phase, phase::Intro);

        const auto answerAsking = [&] { std::exchange(window.asking, nullptr)(false); };
        const std::string gameOver = "Game over\nFinal score: 2";
        if (errorFirst) {
            boxes.Close(0);
            EXPECT_NE(window.note, gameOver);
            answerAsking();
        } else {
            answerAsking();
            EXPECT_EQ(window.note, gameOver);
            boxes.Close(0);
        }
        EXPECT_EQ(window.note, gameOver);
        // The error box has closed for the flow too: the next failure shows a box again.
        MoveToEmptySpot();
        EXPECT_EQ(boxes.shown,
                  (std::vector<ShownBox>(2, {true, "'abc' is not a valid integer value."})));
        boxes.open.clear();
        boxes.shown.clear();
        window.ends.clear();
        window.threshold = "300";
    }
}

TEST_F(HeldBoxTest, TheLastLevelsEndIsReportedWhenItsBoxCloses) {
    MakeGame(1);
    PlayFirstLevel();
    EatFood(0);
    ASSERT_EQ(boxes.open.size(), 1u);
    EXPECT_EQ(game->Phase, phase::Intro);
    EXPECT_TRUE(window.ends.empty());
    boxes.Close(0);
    EXPECT_EQ(window.ends.size(), 1u);
}

// What the game does to the pointer while the dialog is open waits for it to close.
TEST_F(HeldBoxTest, ADialogThatAnswersLaterHoldsThePointerUntilItCloses) {
    MakeGame(1);
    MoveToEmptySpot();
    ASSERT_TRUE(window.pointerHidden);
    GameFlow::Closer closeDialog;
    flow->OpenDialog([&](GameFlow::Closer Closed) { closeDialog = std::move(Closed); });
    flow->Pause(); // the player goes away from the intro behind the dialog
    EXPECT_TRUE(flow->Paused());
    EXPECT_TRUE(window.pointerHidden);
    closeDialog();
    EXPECT_FALSE(window.pointerHidden);
    const int changes = window.pointerChanges;
    closeDialog(); // a second close changes nothing
    flow->OpenDialog([](const GameFlow::Closer& Closed) { Closed(); });
    EXPECT_EQ(window.pointerChanges, changes);
}
