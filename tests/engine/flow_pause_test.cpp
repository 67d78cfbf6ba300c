// SPDX-FileCopyrightText: 2026 The Kryolana developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The pause on simulated time: the timers stop where they stand and go on from there, so no
// number of pauses stretches the countdown or the grace second; and the pointer of an open
// box is the box's until it closes.

#include "tests/engine/FlowFixture.h"

namespace {

class PauseTest : public FlowTest {
protected:
    // Level 1 with an enemy far from the player's start, which a hit puts on the player.
    void MakeLevel() {
        MakeGame(2, {{10, 300, 90, 0}});
        sounds.played.clear();
    }

    // Runs Milliseconds of game time in pieces, pausing and going on between them.
    void WaitWithPauses(int Pieces, int Milliseconds) {
        for (int i = 0; i < Pieces; ++i) {
            Wait(Milliseconds / Pieces);
            flow->Pause();
            Wait(5000); // the player is away; nothing ticks
            flow->GoOn();
        }
    }
};

} // namespace

TEST_F(PauseTest, TheCountdownLastsThreeSecondsOfPlayWhateverThePauses) {
    MakeLevel();
    flow->NewGameClick();
    WaitWithPauses(10, 2990);
    EXPECT_EQ(game->Phase, 1);
    Wait(10);
    EXPECT_EQ(game->Phase, 0);
    EXPECT_EQ(sounds.played, (Cues{"ding.wav", "ding.wav", "ding.wav", "notify.wav"}));
}

TEST_F(PauseTest, TheGraceLastsOneSecondOfPlayWhateverThePauses) {
    MakeLevel();
    flow->NewGameClick();
    Wait(3 * CountdownTickMs);
    ASSERT_EQ(game->Phase, phase::Play);
    Wait(7); // a game tick is partly run
    HitPlayer();
    ASSERT_EQ(game->Phase, phase::Grace);
    WaitWithPauses(4, 996);
    EXPECT_EQ(game->Phase, phase::Grace);
    Wait(4);
    EXPECT_EQ(game->Phase, phase::Play);
}

TEST_F(PauseTest, EachTimerGoesOnWithWhatWasLeftOfItsPeriod) {
    MakeLevel();
    flow->NewGameClick();
    Wait(1234);
    flow->Pause();
    EXPECT_TRUE(flow->Paused());
    EXPECT_FALSE(timer1.Enabled());
    EXPECT_FALSE(start.Enabled());
    EXPECT_EQ(window.note, "Paused - click to go on");
    flow->GoOn();
    EXPECT_FALSE(flow->Paused());
    EXPECT_EQ(window.note, "");
    EXPECT_EQ(timer1.Remaining(), 6);
    EXPECT_EQ(start.Remaining(), 766);
}

// A timer that was off stays off when the game goes on; with both off there is nothing to
// pause.
TEST_F(PauseTest, OnlyTheTimersThatRanGoOn) {
    MakeLevel();
    flow->Pause(); // the intro: the game tick alone
    flow->GoOn();
    EXPECT_TRUE(timer1.Enabled());
    EXPECT_FALSE(start.Enabled());

    timer1.SetEnabled(false);
    flow->Pause();
    EXPECT_FALSE(flow->Paused());
    EXPECT_EQ(window.note, "New Game starts a game");
}

TEST_F(PauseTest, BackFromAwayTheIntroGoesOnAndAGameWaits) {
    MakeLevel();
    flow->Pause();
    flow->PlayerBack();
    EXPECT_FALSE(flow->Paused());

    flow->NewGameClick();
    flow->Pause();
    flow->PlayerBack();
    EXPECT_TRUE(flow->Paused());
    MoveTo(20, 0); // over the food: the move waits with the game
    EXPECT_EQ(game->Points, 0);
    EXPECT_EQ(window.score, "0");
    flow->GoOn();
    MoveTo(20, 0);
    EXPECT_EQ(game->Player->X, 20);
}

// The box shows its own pointer while it is open: the pause that comes meanwhile shows the
// game's pointer only once the box has closed.
TEST_F(PauseTest, AwayAndBackWhileABoxIsOpenLeavesThePointerToTheBox) {
    MakeLevel();
    MoveTo(300, 300);
    ASSERT_TRUE(window.pointerHidden);
    const int changes = window.pointerChanges;
    onBox = [&](const ShownBox&) {
        flow->Pause(); // the intro behind "Zadany level neexistuje!!!" runs
        EXPECT_TRUE(flow->Paused());
        flow->PlayerBack();
        flow->Pause();
        EXPECT_EQ(window.pointerChanges, changes);
    };
    window.typedLevel = "7";
    flow->ChoseLevelClick();
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_FALSE(flow->PointerHidden());
    EXPECT_FALSE(window.pointerHidden);
    EXPECT_EQ(window.pointerChanges, changes + 1);
}
